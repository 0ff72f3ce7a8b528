/*
 * Decodes PNG data built into the program, each loader building on the one before: image, then
 * bitmap, then icon. A failed load travels on as an invalid object, so callers test IsOk().
 */
#include "common/ui/embedded_images.h"

#include <wx/mstream.h>

#include "resources/embedded.h"

namespace veltrane {

wxImage LoadEmbeddedImage(const std::string& name) {
  const auto bytes = resources::Find(name);
  if (bytes.empty()) return wxImage();
  wxMemoryInputStream stream(bytes.data(), bytes.size());
  wxImage image;
  // Needs wxImage's PNG handler registered beforehand; without it the load fails.
  if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG)) return wxImage();
  return image;
}

wxBitmap LoadEmbeddedBitmap(const std::string& name) {
  const wxImage image = LoadEmbeddedImage(name);
  return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxIcon LoadEmbeddedIcon(const std::string& name) {
  const wxBitmap bitmap = LoadEmbeddedBitmap(name);
  wxIcon icon;
  if (bitmap.IsOk()) icon.CopyFromBitmap(bitmap);
  return icon;
}

wxIconBundle ProgramIcons() {
  wxIconBundle icons;
  for (const char* name :
       {"veltrane_icon_16.png", "veltrane_icon_32.png", "veltrane_icon_48.png"}) {
    const wxIcon icon = LoadEmbeddedIcon(name);
    // A size that fails to load is left out, so the bundle may be empty.
    if (icon.IsOk()) icons.AddIcon(icon);
  }
  return icons;
}

}  // namespace veltrane
