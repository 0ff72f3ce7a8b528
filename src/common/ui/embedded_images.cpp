#include "common/ui/embedded_images.h"

#include <wx/mstream.h>

#include "resources/embedded.h"

namespace veltrane {

wxImage LoadEmbeddedImage(const std::string& name) {
  const auto bytes = resources::Find(name);
  if (bytes.empty()) return wxImage();
  wxMemoryInputStream stream(bytes.data(), bytes.size());
  wxImage image;
  if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG)) return wxImage();
  return image;
}

wxBitmap LoadEmbeddedBitmap(const std::string& name) {
  const wxImage image = LoadEmbeddedImage(name);
  return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxIconBundle ProgramIcons() {
  wxIconBundle icons;
  for (const char* name :
       {"veltrane_icon_16.png", "veltrane_icon_32.png", "veltrane_icon_48.png"}) {
    const wxBitmap bitmap = LoadEmbeddedBitmap(name);
    if (!bitmap.IsOk()) continue;
    wxIcon icon;
    icon.CopyFromBitmap(bitmap);
    icons.AddIcon(icon);
  }
  return icons;
}

}  // namespace veltrane
