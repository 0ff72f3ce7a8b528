#pragma once
// The image window's preview: a bordered control that draws a picture scaled to fit, keeping
// its shape, at its top left, and fills the rest with the background colour. The picture is
// decoded from the bytes in memory; a resize rebuilds the scaled copy only when it no longer
// fits (image_preview.h holds the rules).

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/window.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "details/image_preview.h"

namespace veltrane {

class CPreviewRect : public wxWindow {
 public:
  CPreviewRect(wxWindow* parent, wxWindowID id);

  /// Shows the picture the bytes hold (PNG, JPEG, GIF or BMP); any other bytes leave the
  /// preview empty. No message is shown either way.
  void LoadImage(const std::vector<std::uint8_t>& bytes);

  /// Whether a picture was decoded.
  bool HasPicture() const { return m_loaded.IsOk(); }
  /// The size the picture is drawn at now; none while nothing is drawn.
  std::optional<PixelSize> ScaledSize() const { return m_scaledSize; }
  /// How often the scaled copy was made, for the tests of the resize rule.
  int ScaleCount() const { return m_scaleCount; }

 private:
  void Rescale(PixelSize target);
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);

  wxImage m_loaded;
  wxBitmap m_scaled;
  std::optional<PixelSize> m_scaledSize;
  int m_scaleCount = 0;
};

}  // namespace veltrane
