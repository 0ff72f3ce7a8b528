/*
 * Cuts one embedded strip into 20-pixel-wide tree pictures; if the strip does not load, the list
 * comes back empty, not null.
 */
#include "serverwindow/ui/object_tree_images.h"

#include <string>

#include "common/ui/embedded_images.h"
#include "resources/ids.h"

namespace veltrane {

wxImageList* NewObjectTreeImages() {
  constexpr int kSize = 20;
  auto* images = new wxImageList(kSize, kSize, true);
  const wxBitmap strip = LoadEmbeddedBitmap("bitmap_" + std::to_string(ids::kTreeImages) + ".png");
  if (strip.IsOk()) images->Add(strip, wxColour(192, 192, 192));
  return images;
}

}  // namespace veltrane
