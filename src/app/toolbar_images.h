#pragma once
// The toolbar's three button images (normal, hot, disabled) are computed pixel by pixel from
// one picture, so the resources hold a single picture per button.

#include <cstdint>
#include <span>

namespace veltrane {

/// The three image lists of a toolbar; any other kind has no list.
enum class ToolbarImageKind { Normal = 0, Hot = 1, Disabled = 2 };

/// The colour that marks transparent pixels of a 24-bit picture.
inline constexpr std::uint8_t kToolbarMaskGrey = 192;

/// Disabled look: 255 * sqrt((0.299 R + 0.587 G + 0.114 B) / 255), truncated.
std::uint8_t DisabledGrey(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

/// Hot look of one colour channel: 255 * (c / 255) ^ 1.4, truncated.
std::uint8_t HotChannel(std::uint8_t channel);

/// Colour depth of the image lists: 4 without states; with states 32 when the common controls
/// are newer than version 5, else 24.
int ToolbarColourDepth(bool withStates, int commonControlsMajorVersion);

/// Layout of a picture in memory: rows of width pixels of bytesPerPixel bytes (3: B G R,
/// 4: B G R A), each row starting stride bytes after the previous one.
struct PixelLayout {
  int width = 0;
  int height = 0;
  int bytesPerPixel = 3;
  int stride = 0;
};

/// Turns the picture into the given kind in place. Pixels are visited row by row, skipping the
/// bytes that pad a row. In 24-bit pictures the mask colour 192,192,192 stays as it is; in
/// 32-bit pictures alpha is kept. Normal leaves the picture unchanged.
void MakeToolbarImage(std::span<std::uint8_t> pixels, const PixelLayout& layout,
                      ToolbarImageKind kind);

}  // namespace veltrane
