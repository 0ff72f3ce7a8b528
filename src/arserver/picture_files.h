#pragma once
// Small pictures of the server's own drawing, for the images of the demo and of generated
// servers, and their files: BMP, PNG, GIF and JPEG, each a complete file of its format that
// any picture viewer opens.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace arserver {

/// A picture: width x height pixels, three bytes (red, green, blue) a pixel, rows top down.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

/// A picture drawn from a seed: a gradient with a few discs, rings and bars, the same for the
/// same seed and size on every machine. Width and height are 1 to 1024.
Picture DrawPicture(std::uint64_t seed, int width, int height);

/// Whether the picture can be written: width and height 1 to 65,500 (what every format holds)
/// and three bytes a pixel.
bool IsWholePicture(const Picture& picture);

/// A 24-bit uncompressed BMP file; none for a picture that is not whole.
std::optional<std::vector<std::uint8_t>> EncodeBmp(const Picture& picture);
/// An 8-bit RGB PNG file (libpng, deflate compressed); none for a picture that is not whole or
/// when libpng fails.
std::optional<std::vector<std::uint8_t>> EncodePng(const Picture& picture);
/// A GIF89a file of 256 colours (a 6x6x6 colour cube and 40 greys), LZW compressed by giflib;
/// none for a picture that is not whole or when giflib fails.
std::optional<std::vector<std::uint8_t>> EncodeGif(const Picture& picture);
/// A baseline JPEG (JFIF) file of the given quality (1 to 100), colour at full resolution
/// (libjpeg); none for a picture that is not whole or when libjpeg fails.
std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Picture& picture, int quality = 85);

/// The file of the picture for an image type ("bmp", "png", "gif", "jpg" or "jpeg"); none for
/// any other type, or when the picture cannot be written.
std::optional<std::vector<std::uint8_t>> EncodePicture(const Picture& picture,
                                                       std::string_view imageType);

}  // namespace arserver
