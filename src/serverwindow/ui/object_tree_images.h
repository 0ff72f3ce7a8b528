#pragma once
// The pictures of the object types (bitmap 261): a strip of 20 x 20 images, silver
// (192, 192, 192) transparent. The server window's tree and the Column Preferences tree show
// them.

#include <wx/imaglist.h>

namespace veltrane {

/// A new image list of the strip; the caller (a tree that assigns it) owns it.
wxImageList* NewObjectTreeImages();

}  // namespace veltrane
