#pragma once
// A rectangle of a window in pixels, for layout rules computed in core.

namespace veltrane {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

}  // namespace veltrane
