/*
 * Computes the geometry of a picture preview placed at the top left: its scaled size, whether a
 * new client size calls for rebuilding it, and which areas beside it need background.
 */
#include "details/image_preview.h"

#include <algorithm>

namespace veltrane {

std::optional<PixelSize> ScaledPictureSize(PixelSize picture, PixelSize target) {
  if (target.width <= 0 || target.height <= 0 || picture.width <= 0 || picture.height <= 0) {
    return std::nullopt;
  }
  // The smaller ratio keeps the whole picture inside: 400x200 in 100x100 gives min(0.5, 0.25), so
  // 100x50.
  const double factor = std::min(static_cast<double>(target.height) / picture.height,
                                 static_cast<double>(target.width) / picture.width);
  const PixelSize scaled{static_cast<int>(picture.width * factor + 0.5),
                         static_cast<int>(picture.height * factor + 0.5)};
  // A very thin picture can round away: 1000x1 in 100x100 has the height 0.1 + 0.5, cut to 0.
  if (scaled.width <= 0 || scaled.height <= 0) return std::nullopt;
  return scaled;
}

bool PreviewNeedsRebuild(const std::optional<PixelSize>& scaled, PixelSize client) {
  if (!scaled) return true;
  if (client.width < scaled->width || client.height < scaled->height) return true;
  // Only room on both sides lets the picture grow; one side that fits exactly already limits it.
  return scaled->width < client.width && scaled->height < client.height;
}

std::vector<PixelRect> PreviewBackground(const std::optional<PixelSize>& scaled, PixelSize client) {
  if (!scaled) return {PixelRect{0, 0, client.width, client.height}};
  std::vector<PixelRect> strips;
  const PixelRect right{scaled->width, 0, client.width - scaled->width, client.height};
  const PixelRect below{0, scaled->height, client.width, client.height - scaled->height};
  for (const PixelRect& strip : {right, below}) {
    if (strip.width > 0 && strip.height > 0) strips.push_back(strip);
  }
  return strips;
}

}  // namespace veltrane
