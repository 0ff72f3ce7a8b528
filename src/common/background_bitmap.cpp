/*
 * Computes where copies of a background bitmap go in a client area, without drawing anything. A
 * stored number first becomes a mode, and the mode then selects the list of copies.
 */
#include "common/background_bitmap.h"

namespace veltrane {

bool BitmapModeFromInt(int value, BitmapMode& mode) {
  if (value < 0 || value > 3) return false;
  mode = static_cast<BitmapMode>(value);
  return true;
}

std::vector<BitmapBlit> BackgroundBlits(BitmapMode mode, int clientWidth, int clientHeight,
                                        int bitmapWidth, int bitmapHeight) {
  std::vector<BitmapBlit> blits;
  // An empty bitmap paints nothing, and a zero size would keep the tiling loops from advancing.
  if (bitmapWidth <= 0 || bitmapHeight <= 0) return blits;
  // A 40-pixel bitmap in a 100-pixel area starts at 30; one as wide as the area or wider starts at
  // 0.
  const int centredX = bitmapWidth < clientWidth ? (clientWidth - bitmapWidth) / 2 : 0;
  const int centredY = bitmapHeight < clientHeight ? (clientHeight - bitmapHeight) / 2 : 0;
  switch (mode) {
    case BitmapMode::Tile:
      for (int y = 0; y < clientHeight; y += bitmapHeight) {
        for (int x = 0; x < clientWidth; x += bitmapWidth) {
          blits.push_back({x, y, clientWidth, clientHeight, false});
        }
      }
      break;
    case BitmapMode::Centre:
      blits.push_back({centredX, centredY, clientWidth, clientHeight, false});
      break;
    case BitmapMode::Stretch:
      blits.push_back({0, 0, clientWidth, clientHeight, true});
      break;
    case BitmapMode::TopCentre:
      blits.push_back({centredX, 0, clientWidth, clientHeight, false});
      break;
  }
  return blits;
}

}  // namespace veltrane
