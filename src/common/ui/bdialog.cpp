/*
 * Paints an optional bitmap behind a dialog's controls. The setters store the mode or the bitmap
 * and ask for a repaint; OnPaint then clears the client area and draws the pieces that
 * BackgroundBlits works out from the mode and the two sizes.
 */
#include "common/ui/bdialog.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include <string>

#include "common/ui/embedded_images.h"

namespace veltrane {

CBDialog::CBDialog(wxWindow* parent, wxWindowID id, const wxString& title, long style)
    : wxDialog(parent, id, title, wxDefaultPosition, wxDefaultSize, style) {
  // wxAutoBufferedPaintDC in OnPaint requires this style and asserts without it.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CBDialog::OnPaint, this);
}

void CBDialog::SetBitmapMode(int mode) {
  BitmapModeFromInt(mode, m_bitmapMode);
  Refresh();
}

int CBDialog::SetBitmap(int resourceId) {
  m_bitmap = LoadEmbeddedBitmap("bitmap_" + std::to_string(resourceId) + ".png");
  Refresh();
  return m_bitmap.IsOk() ? 0 : 1;
}

// Other modes reserve no room: a bitmap 60 pixels high gives 60 in top-centre mode and 0 when
// tiled.
int CBDialog::BannerHeight() const {
  return m_bitmap.IsOk() && m_bitmapMode == BitmapMode::TopCentre ? m_bitmap.GetHeight() : 0;
}

void CBDialog::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  dc.Clear();
  if (!m_bitmap.IsOk()) return;
  const wxSize client = GetClientSize();
  for (const BitmapBlit& blit : BackgroundBlits(m_bitmapMode, client.x, client.y,
                                                m_bitmap.GetWidth(), m_bitmap.GetHeight())) {
    if (blit.stretch) {
      // Scaled from the stored bitmap at each paint, so repeated resizing does not blur it
      // further.
      const wxImage scaled = m_bitmap.ConvertToImage().Scale(blit.width, blit.height);
      dc.DrawBitmap(wxBitmap(scaled), blit.x, blit.y);
    } else {
      dc.DrawBitmap(m_bitmap, blit.x, blit.y);
    }
  }
}

}  // namespace veltrane
