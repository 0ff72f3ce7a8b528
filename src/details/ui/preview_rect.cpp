/*
 * Decodes picture bytes once into m_loaded and draws from a scaled bitmap made from it. LoadImage
 * and OnSize decide when Rescale makes a new copy, always from the full-size image, so repeated
 * resizing does not add up quality loss. OnPaint only draws the current copy and the background
 * around it. All of them rely on m_scaledSize having a value only while m_scaled can be drawn.
 */
#include "details/ui/preview_rect.h"

#include <wx/dcbuffer.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/settings.h>

namespace veltrane {
namespace {

// The kinds of picture the preview decodes; the handler of each is added when the program has
// not added it already.
wxImageHandler* HandlerOf(wxBitmapType type) {
  // Looking first avoids registering a second handler for a type. wxImage takes ownership of the
  // handlers added below.
  if (wxImageHandler* handler = wxImage::FindHandler(type)) return handler;
  switch (type) {
    case wxBITMAP_TYPE_PNG:
      wxImage::AddHandler(new wxPNGHandler);
      break;
    case wxBITMAP_TYPE_JPEG:
      wxImage::AddHandler(new wxJPEGHandler);
      break;
    case wxBITMAP_TYPE_GIF:
      wxImage::AddHandler(new wxGIFHandler);
      break;
    default:
      break;  // BMP is always there
  }
  return wxImage::FindHandler(type);
}

wxImage Decode(const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return {};
  wxLogNull quiet;  // bytes that are no picture leave the preview empty, without a message
  for (wxBitmapType type :
       {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_JPEG, wxBITMAP_TYPE_GIF, wxBITMAP_TYPE_BMP}) {
    wxImageHandler* handler = HandlerOf(type);
    // Each attempt gets its own stream, so it starts at the first byte even if a failed load has
    // read part of the data.
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    if (handler == nullptr || !handler->CanRead(stream)) continue;
    wxImage image;
    if (image.LoadFile(stream, type) && image.IsOk()) return image;
  }
  return {};
}

PixelSize ClientSizeOf(const wxWindow& window) {
  const wxSize size = window.GetClientSize();
  return {size.GetWidth(), size.GetHeight()};
}

}  // namespace

CPreviewRect::CPreviewRect(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN) {
  // This style turns off the separate background erase, which wxAutoBufferedPaintDC requires;
  // OnPaint must therefore cover the whole client area.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CPreviewRect::OnPaint, this);
  Bind(wxEVT_SIZE, &CPreviewRect::OnSize, this);
}

void CPreviewRect::LoadImage(const std::vector<std::uint8_t>& bytes) {
  m_loaded = Decode(bytes);
  // The old copy is dropped before the new picture is checked, so bytes that cannot be decoded do
  // not leave the previous picture on screen.
  m_scaled = wxBitmap();
  m_scaledSize.reset();
  if (m_loaded.IsOk()) Rescale(ClientSizeOf(*this));
  Refresh();
  Update();
}

void CPreviewRect::Rescale(PixelSize target) {
  m_scaled = wxBitmap();
  m_scaledSize = ScaledPictureSize({m_loaded.GetWidth(), m_loaded.GetHeight()}, target);
  if (!m_scaledSize) return;
  ++m_scaleCount;
  const wxImage scaled =
      m_loaded.Scale(m_scaledSize->width, m_scaledSize->height, wxIMAGE_QUALITY_NORMAL);
  m_scaled = wxBitmap(scaled);
  // A bitmap that could not be created clears the size too, so OnPaint does not draw an invalid
  // bitmap.
  if (!m_scaled.IsOk()) m_scaledSize.reset();
}

void CPreviewRect::OnSize(wxSizeEvent& event) {
  // Skipping lets the default size handling run as well.
  event.Skip();
  if (!m_loaded.IsOk()) return;
  // The picture fills the client area, inside the border.
  const PixelSize client = ClientSizeOf(*this);
  if (PreviewNeedsRebuild(m_scaledSize, client)) Rescale(client);
  Refresh();
}

void CPreviewRect::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const PixelSize client = ClientSizeOf(*this);
  if (m_scaledSize) dc.DrawBitmap(m_scaled, 0, 0);
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  dc.SetBrush(wxBrush(face));
  // The pen has the brush's colour, so the strips show no outline.
  dc.SetPen(wxPen(face));
  for (const PixelRect& strip : PreviewBackground(m_scaledSize, client)) {
    dc.DrawRectangle(strip.x, strip.y, strip.width, strip.height);
  }
}

}  // namespace veltrane
