// The BMP, PNG and GIF files of a picture (picture_jpeg.cpp writes JPEG). BMP is a header and
// the rows; PNG comes from libpng and GIF from giflib.

#include "arserver/picture_files.h"

#include <gif_lib.h>
#include <png.h>

#include <array>
#include <memory>
#include <string>

namespace arserver {
namespace {

using Bytes = std::vector<std::uint8_t>;

// libjpeg's own limit for a side, the smallest among the formats; the 16-bit sizes of GIF would
// reach 65,535.
constexpr int kLargestSide = 65500;

// The low byte goes first, as BMP wants it on any machine: 0x1234 becomes 34 12.
void PutLe16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutLe32(Bytes& out, std::uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}

// Checks no bounds: the picture must have passed IsWholePicture, and x and y must lie inside it.
const std::uint8_t* Pixel(const Picture& p, int x, int y) {
  return &p.rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) +
                 static_cast<std::size_t>(x)) *
                3];
}

// ---------------------------------------------------------------------------------------------
// GIF

// The palette: a 6x6x6 colour cube (indices 0 to 215) and 40 greys (216 to 255).
std::uint8_t CubeLevel(int i) { return static_cast<std::uint8_t>(i * 51); }
// Forty greys have 39 steps between them, so 0 gives 0 and 39 gives 255.
std::uint8_t GreyLevel(int i) { return static_cast<std::uint8_t>(i * 255 / 39); }

// The order of the entries is a contract with PaletteIndex, which computes r * 36 + g * 6 + b for
// the cube and 216 plus the grey. Changing one means changing the other.
std::array<GifColorType, 256> Palette() {
  std::array<GifColorType, 256> colours{};
  std::size_t i = 0;
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) colours[i++] = {CubeLevel(r), CubeLevel(g), CubeLevel(b)};
    }
  }
  for (int k = 0; k < 40; ++k) colours[i++] = {GreyLevel(k), GreyLevel(k), GreyLevel(k)};
  return colours;
}

// Finds the closest cube colour and the closest grey by arithmetic, without searching the palette,
// and takes the nearer. For 128, 128, 128 the cube offers 153 (distance 1875) and the greys 130
// (distance 12), so the index is 216 + 20 = 236.
std::uint8_t PaletteIndex(const std::uint8_t* rgb) {
  // Cube levels lie 51 apart, and adding 25 rounds to the nearest: 76 gives level 1 and 77 gives
  // level 2.
  const auto nearest = [](int v) { return (v + 25) / 51; };
  const int r = nearest(rgb[0]);
  const int g = nearest(rgb[1]);
  const int b = nearest(rgb[2]);
  const auto distance = [&](int pr, int pg, int pb) {
    return (pr - rgb[0]) * (pr - rgb[0]) + (pg - rgb[1]) * (pg - rgb[1]) +
           (pb - rgb[2]) * (pb - rgb[2]);
  };
  const int grey = ((rgb[0] + rgb[1] + rgb[2]) / 3 * 39 + 127) / 255;
  const int cubeDistance = distance(CubeLevel(r), CubeLevel(g), CubeLevel(b));
  const int greyDistance = distance(GreyLevel(grey), GreyLevel(grey), GreyLevel(grey));
  // On a tie the cube wins, so pure black is index 0 rather than 216.
  if (greyDistance < cubeDistance) return static_cast<std::uint8_t>(216 + grey);
  return static_cast<std::uint8_t>(r * 36 + g * 6 + b);
}

// The write callback of giflib, which counts a return value other than length as a failed write.
// UserData is the pointer handed to EGifOpen.
int AppendToBytes(GifFileType* gif, const GifByteType* data, int length) {
  auto* out = static_cast<Bytes*>(gif->UserData);
  out->insert(out->end(), data, data + length);
  return length;
}

// EGifCloseFile writes the trailer and frees the file's state, whether or not it was written.
struct GifCloser {
  void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
struct ColourMapFreer {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

}  // namespace

// The encoders call this first, since they index rgb without further checks. The sides are tested
// before they are cast, so a negative one never turns into a huge size.
bool IsWholePicture(const Picture& picture) {
  return picture.width >= 1 && picture.width <= kLargestSide && picture.height >= 1 &&
         picture.height <= kLargestSide &&
         picture.rgb.size() ==
             static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 3;
}

std::optional<std::vector<std::uint8_t>> EncodeBmp(const Picture& picture) {
  if (!IsWholePicture(picture)) return std::nullopt;
  // BMP rows are padded to a multiple of 4 bytes: a width of 5 makes 15 bytes of pixels and a row
  // of 16.
  const std::uint32_t rowSize = (static_cast<std::uint32_t>(picture.width) * 3 + 3) & ~3u;
  const std::uint32_t imageSize = rowSize * static_cast<std::uint32_t>(picture.height);
  Bytes out = {'B', 'M'};
  out.reserve(54 + imageSize);
  PutLe32(out, 54 + imageSize);
  PutLe32(out, 0);
  // The pixels start after the file header of 14 bytes and the information header of 40, whose own
  // size comes next.
  PutLe32(out, 54);
  PutLe32(out, 40);
  PutLe32(out, static_cast<std::uint32_t>(picture.width));
  PutLe32(out, static_cast<std::uint32_t>(picture.height));  // rows bottom up
  PutLe16(out, 1);
  PutLe16(out, 24);
  PutLe32(out, 0);
  PutLe32(out, imageSize);
  // The field counts pixels per metre: 72 / 0.0254 is about 2835.
  PutLe32(out, 2835);  // 72 dots per inch
  PutLe32(out, 2835);
  PutLe32(out, 0);
  PutLe32(out, 0);
  // A positive height in the header promises the bottom row first, so the rows are walked
  // backwards.
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const auto* p = Pixel(picture, x, y);
      // BMP stores blue, green, red.
      out.insert(out.end(), {p[2], p[1], p[0]});
    }
    out.resize(out.size() + (rowSize - static_cast<std::uint32_t>(picture.width) * 3), 0);
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> EncodePng(const Picture& picture) {
  if (!IsWholePicture(picture)) return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  // Room for the largest file the picture can make, so that it is compressed only once.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  Bytes out(size);
  // size goes in as the room available and comes back as the bytes written, hence the resize after
  // it. The row stride of 0 tells libpng that the rows follow each other without gaps.
  if (png_image_write_to_memory(&image, out.data(), &size, 0, picture.rgb.data(), 0, nullptr) ==
      0) {
    return std::nullopt;
  }
  out.resize(size);
  return out;
}

std::optional<std::vector<std::uint8_t>> EncodeGif(const Picture& picture) {
  if (!IsWholePicture(picture)) return std::nullopt;
  // Declared before gif so that it is destroyed after it: on an early return GifCloser may still
  // write the trailer into these bytes.
  Bytes out;
  int error = 0;
  std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&out, AppendToBytes, &error));
  if (!gif) return std::nullopt;
  const auto colours = Palette();
  const std::unique_ptr<ColorMapObject, ColourMapFreer> map(
      GifMakeMapObject(static_cast<int>(colours.size()), colours.data()));
  if (!map) return std::nullopt;
  // True selects GIF89a. It has to come before the screen description, which writes the version
  // into the file.
  EGifSetGifVersion(gif.get(), true);
  // The image has no palette of its own and uses the screen's. It is not interlaced, so the lines
  // below are handed over from top to bottom.
  if (EGifPutScreenDesc(gif.get(), picture.width, picture.height, 8, 0, map.get()) != GIF_OK ||
      EGifPutImageDesc(gif.get(), 0, 0, picture.width, picture.height, false, nullptr) != GIF_OK) {
    return std::nullopt;
  }
  std::vector<GifPixelType> row(static_cast<std::size_t>(picture.width));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      row[static_cast<std::size_t>(x)] = PaletteIndex(Pixel(picture, x, y));
    }
    if (EGifPutLine(gif.get(), row.data(), picture.width) != GIF_OK) return std::nullopt;
  }
  // Closing writes the trailer; the file is complete only when that worked.
  if (EGifCloseFile(gif.release(), &error) != GIF_OK) return std::nullopt;
  return out;
}

// The type must match exactly, in lower case: "PNG" gives none. JPEG gets its default quality
// here.
std::optional<std::vector<std::uint8_t>> EncodePicture(const Picture& picture,
                                                       std::string_view imageType) {
  if (imageType == "bmp") return EncodeBmp(picture);
  if (imageType == "png") return EncodePng(picture);
  if (imageType == "gif") return EncodeGif(picture);
  if (imageType == "jpg" || imageType == "jpeg") return EncodeJpeg(picture);
  return std::nullopt;
}

}  // namespace arserver
