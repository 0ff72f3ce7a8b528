#pragma once
// Where the branded dialogs draw their background bitmap: tiled, centred, stretched or centred
// along the top edge.

#include <vector>

namespace veltrane {

/// 0 tile, 1 centre, 2 stretch, 3 top-centre.
enum class BitmapMode { Tile = 0, Centre = 1, Stretch = 2, TopCentre = 3 };

/// One copy of the bitmap: drawn from its top-left corner at (x, y); when stretched, the whole
/// bitmap is scaled onto width x height.
struct BitmapBlit {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool stretch = false;
  bool operator==(const BitmapBlit&) const = default;
};

/// The mode for a stored number; any number outside 0..3 gives no mode (the mode stays).
bool BitmapModeFromInt(int value, BitmapMode& mode);

/// The copies that paint a client area of clientWidth x clientHeight with a bitmap of
/// bitmapWidth x bitmapHeight. A copy covers clientWidth x clientHeight from its origin
/// (later copies cover earlier ones); offsets are never negative.
std::vector<BitmapBlit> BackgroundBlits(BitmapMode mode, int clientWidth, int clientHeight,
                                        int bitmapWidth, int bitmapHeight);

}  // namespace veltrane
