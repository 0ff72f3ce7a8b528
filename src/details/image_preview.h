#pragma once
// The arithmetic of the image window's preview: the picture scaled to fit the control, keeping
// its aspect ratio (enlarged as well as reduced), drawn at the top left; when a resize rebuilds
// the scaled copy; and the strips beside and below it that are filled with the background.

#include <optional>
#include <vector>

#include "common/pixel_rect.h"

namespace veltrane {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

/// The size the picture is drawn at in the target: the smaller of the two scale factors
/// applied to both sides, each rounded. No value when the target or the picture is empty or
/// the result would be.
std::optional<PixelSize> ScaledPictureSize(PixelSize picture, PixelSize target);

/// Whether a resize to client rebuilds the scaled copy: when there is none, when the client is
/// narrower or lower than it, or when it is both narrower and lower than the client (growing in
/// one direction only keeps it).
bool PreviewNeedsRebuild(const std::optional<PixelSize>& scaled, PixelSize client);

/// The parts of the client not covered by the scaled picture, filled with the background: the
/// strip right of it (full height) and the strip below it (full width), each only when not
/// empty; the whole client when there is no scaled picture.
std::vector<PixelRect> PreviewBackground(const std::optional<PixelSize>& scaled, PixelSize client);

}  // namespace veltrane
