// The pictures: a vertical gradient between two colours, then a few shapes, each in a colour
// of its own.

#include <algorithm>

#include "arserver/picture_files.h"
#include "arserver/seeded_random.h"

namespace arserver {
namespace {

struct Colour {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
};

// Values in braces are evaluated from left to right, so red, green and blue take their numbers
// from the sequence in that order.
Colour RandomColour(SeededRandom& random) {
  return {static_cast<std::uint8_t>(random.Below(256)),
          static_cast<std::uint8_t>(random.Below(256)),
          static_cast<std::uint8_t>(random.Below(256))};
}

// Step 0 gives a and step steps gives b; steps must not be 0. The sum is made in int and rounded
// down: from 10 to 20, step 1 of 4 gives (30 + 20) / 4 = 12.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, int step, int steps) {
  return static_cast<std::uint8_t>((a * (steps - step) + b * step) / steps);
}

// Draws into a picture it does not own, whose rgb must already have its full size of width x
// height x 3 bytes.
class Canvas {
 public:
  explicit Canvas(Picture& picture) : m_picture(picture) {}

  void Put(int x, int y, Colour c) {
    // Shapes may reach past the edges; this cut lets the drawing methods ignore the picture's
    // bounds.
    if (x < 0 || y < 0 || x >= m_picture.width || y >= m_picture.height) return;
    // In a picture 10 wide, the pixel at x 3, y 2 starts at byte (2 * 10 + 3) * 3 = 69.
    auto* pixel = &m_picture.rgb[(static_cast<std::size_t>(y) * m_picture.width + x) * 3];
    pixel[0] = c.r;
    pixel[1] = c.g;
    pixel[2] = c.b;
  }

  void Gradient(Colour top, Colour bottom) {
    // A picture one row high would otherwise divide by 0 in Mix; its single row gets the top
    // colour.
    const int steps = std::max(1, m_picture.height - 1);
    for (int y = 0; y < m_picture.height; ++y) {
      const Colour c{Mix(top.r, bottom.r, y, steps), Mix(top.g, bottom.g, y, steps),
                     Mix(top.b, bottom.b, y, steps)};
      for (int x = 0; x < m_picture.width; ++x) Put(x, y, c);
    }
  }

  // The pixels whose centres lie between the inner and the outer radius (half a pixel out, so
  // that the edge has no single pixels sticking out).
  void Ring(int cx, int cy, int outer, int inner, Colour c) {
    // Lengths are doubled to keep the half pixel in whole numbers, hence the factor 4 on the
    // squares below. An outer radius of 2 gives the limit 25: the offset (2, 1) gives 20 and is
    // drawn, (2, 2) gives 32 and is not.
    const int outerLimit = (2 * outer + 1) * (2 * outer + 1);
    // An inner radius of 0 makes a full disc.
    const int innerLimit = inner > 0 ? (2 * inner - 1) * (2 * inner - 1) : 0;
    for (int y = cy - outer; y <= cy + outer; ++y) {
      for (int x = cx - outer; x <= cx + outer; ++x) {
        const int d = 4 * ((x - cx) * (x - cx) + (y - cy) * (y - cy));
        if (d <= outerLimit && d >= innerLimit) Put(x, y, c);
      }
    }
  }

  // The far edges x1 and y1 are not drawn.
  void Bar(int x0, int y0, int x1, int y1, Colour c) {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) Put(x, y, c);
    }
  }

 private:
  Picture& m_picture;
};

}  // namespace

Picture DrawPicture(std::uint64_t seed, int width, int height) {
  Picture picture;
  // The buffer is sized from the clamped sides, not from the arguments, as Put computes its
  // offsets from them.
  picture.width = std::clamp(width, 1, 1024);
  picture.height = std::clamp(height, 1, 1024);
  picture.rgb.assign(static_cast<std::size_t>(picture.width) * picture.height * 3, 0);
  SeededRandom random(seed);
  Canvas canvas(picture);
  canvas.Gradient(RandomColour(random), RandomColour(random));
  const int size = std::min(picture.width, picture.height);
  const int shapes = 2 + static_cast<int>(random.Below(3));
  // Every draw takes from the one sequence, so adding or moving a draw changes all that follows
  // for the same seed.
  for (int i = 0; i < shapes; ++i) {
    const Colour colour = RandomColour(random);
    const int cx = static_cast<int>(random.Below(static_cast<std::uint32_t>(picture.width)));
    const int cy = static_cast<int>(random.Below(static_cast<std::uint32_t>(picture.height)));
    // The + 1 inside keeps the bound above 0 for the smallest picture: a size of 1 gives 1 / 2 + 1
    // = 1.
    const int radius = 1 + static_cast<int>(random.Below(static_cast<std::uint32_t>(size / 2 + 1)));
    switch (random.Below(3)) {
      case 0:
        canvas.Ring(cx, cy, radius, 0, colour);
        break;
      case 1:
        canvas.Ring(cx, cy, radius, radius * 2 / 3, colour);
        break;
      default:
        canvas.Bar(cx - radius, cy - radius / 3, cx + radius, cy + radius / 3, colour);
        break;
    }
  }
  return picture;
}

}  // namespace arserver
