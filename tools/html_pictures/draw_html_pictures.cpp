// Draws the two pictures of the HTML documentation's style sheet into a folder: "logo.jpg", the
// program's emblem on the colour of the page banner, and "bg.jpg", the strip that shades the top
// of every page. Usage: draw_html_pictures <folder>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "arserver/picture_files.h"

namespace {

struct Colour {
  double r, g, b;
};

constexpr Colour kBanner{0x1f, 0x4e, 0x79};  // #1f4e79, the banner of veltrane.css
constexpr Colour kEmblem{0xff, 0xff, 0xff};
constexpr Colour kAccent{0xf0, 0xa0, 0x30};  // #f0a030
constexpr Colour kPageTop{0xd6, 0xe2, 0xee};
constexpr Colour kPage{0xf4, 0xf7, 0xfa};  // #f4f7fa, the page of veltrane.css

Colour Mix(const Colour& under, const Colour& over, double cover) {
  return {under.r + (over.r - under.r) * cover, under.g + (over.g - under.g) * cover,
          under.b + (over.b - under.b) * cover};
}

// The distance of point p from the segment a-b.
double SegmentDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax;
  const double dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

class Picture {
 public:
  Picture(int width, int height) : m_width(width), m_height(height), m_pixels(width * height) {}

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Colour& At(int x, int y) { return m_pixels[static_cast<std::size_t>(y * m_width + x)]; }

  // Paints colour where inside(x, y) holds, each pixel by the share of 4 x 4 samples inside.
  template <class Inside>
  void Paint(const Colour& colour, Inside inside) {
    for (int y = 0; y < m_height; ++y) {
      for (int x = 0; x < m_width; ++x) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy) {
          for (int sx = 0; sx < 4; ++sx) {
            if (inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0)) ++hits;
          }
        }
        if (hits > 0) At(x, y) = Mix(At(x, y), colour, hits / 16.0);
      }
    }
  }

  bool SaveJpeg(const std::string& path, int quality) {
    arserver::Picture picture{m_width, m_height, {}};
    picture.rgb.reserve(m_pixels.size() * 3);
    for (const Colour& c : m_pixels) {
      for (const double channel : {c.r, c.g, c.b}) {
        picture.rgb.push_back(static_cast<std::uint8_t>(std::lround(channel)));
      }
    }
    const auto bytes = arserver::EncodeJpeg(picture, quality);
    if (!bytes) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes->data()),
               static_cast<std::streamsize>(bytes->size()));
    file.close();
    return static_cast<bool>(file);
  }

 private:
  int m_width;
  int m_height;
  std::vector<Colour> m_pixels;
};

// A white disc on the banner colour with a "V" cut into it and an amber dot under the V.
Picture Logo() {
  constexpr int kSize = 72;
  Picture logo(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) logo.At(x, y) = kBanner;
  }
  const double centre = kSize / 2.0;
  logo.Paint(kEmblem, [&](double x, double y) { return std::hypot(x - centre, y - centre) < 31; });
  const auto vee = [&](double x, double y) {
    return SegmentDistance(x, y, 20, 19, 36, 50) < 5.2 ||
           SegmentDistance(x, y, 52, 19, 36, 50) < 5.2;
  };
  logo.Paint(kBanner, vee);
  logo.Paint(kAccent, [&](double x, double y) { return std::hypot(x - centre, y - 58) < 4.2; });
  return logo;
}

// A strip 16 pixels wide that fades from a light blue at the top into the page colour.
Picture Background() {
  constexpr int kWidth = 16;
  constexpr int kHeight = 320;
  Picture background(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    const double t = static_cast<double>(y) / (kHeight - 1);
    const Colour colour = Mix(kPageTop, kPage, t * t * (3 - 2 * t));
    for (int x = 0; x < kWidth; ++x) background.At(x, y) = colour;
  }
  return background;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_html_pictures <folder>\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  Picture logo = Logo();
  Picture background = Background();
  if (!logo.SaveJpeg(folder + "logo.jpg", 92) || !background.SaveJpeg(folder + "bg.jpg", 90)) {
    std::fprintf(stderr, "draw_html_pictures: cannot write the pictures into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
