/*
 * Recolours toolbar pictures in place, pixel by pixel, and keeps no state between calls.
 * MakeToolbarImage walks the buffer and passes colours to DisabledGrey or HotChannel, depending on
 * the kind.
 */
#include "app/toolbar_images.h"

#include <cmath>

namespace veltrane {

std::uint8_t DisabledGrey(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // The square root lifts dark tones: pure red has luminance 76.245 and becomes grey 139.
  const double luminance = 0.299 * red + 0.587 * green + 0.114 * blue;
  return static_cast<std::uint8_t>(255.0 * std::sqrt(luminance / 255.0));
}

std::uint8_t HotChannel(std::uint8_t channel) {
  // The exponent darkens middle values and keeps 0 and 255 fixed: 128 becomes 97.
  return static_cast<std::uint8_t>(255.0 * std::pow(channel / 255.0, 1.4));
}

int ToolbarColourDepth(bool withStates, int commonControlsMajorVersion) {
  if (!withStates) return 4;
  return commonControlsMajorVersion > 5 ? 32 : 24;
}

void MakeToolbarImage(std::span<std::uint8_t> pixels, const PixelLayout& layout,
                      ToolbarImageKind kind) {
  if (kind == ToolbarImageKind::Normal) return;
  const bool keepMask = layout.bytesPerPixel == 3;
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * layout.stride +
                             static_cast<std::size_t>(x) * layout.bytesPerPixel;
      // Stops at the first pixel that would overrun the span; pixels already converted stay
      // converted.
      if (at + 3 > pixels.size()) return;
      std::uint8_t& blue = pixels[at];
      std::uint8_t& green = pixels[at + 1];
      std::uint8_t& red = pixels[at + 2];
      if (keepMask && blue == kToolbarMaskGrey && green == kToolbarMaskGrey &&
          red == kToolbarMaskGrey) {
        continue;
      }
      if (kind == ToolbarImageKind::Disabled) {
        // The grey is computed from all three channels before the first one is overwritten.
        blue = green = red = DisabledGrey(red, green, blue);
      } else {
        blue = HotChannel(blue);
        green = HotChannel(green);
        red = HotChannel(red);
      }
    }
  }
}

}  // namespace veltrane
