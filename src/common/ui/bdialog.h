#pragma once
// The base of the branded dialogs: draws a bitmap over the dialog's background, tiled,
// centred, stretched or centred along the top edge.

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include "common/background_bitmap.h"

namespace veltrane {

class CBDialog : public wxDialog {
 public:
  CBDialog(wxWindow* parent, wxWindowID id, const wxString& title,
           long style = wxDEFAULT_DIALOG_STYLE);

  /// Stores 0 tile, 1 centre, 2 stretch or 3 top-centre; any other value is ignored.
  void SetBitmapMode(int mode);
  /// Loads the program's bitmap of that resource number; 0 when it loaded, 1 when it did not
  /// (then no bitmap is drawn).
  int SetBitmap(int resourceId);

  BitmapMode Mode() const { return m_bitmapMode; }
  bool HasBitmap() const { return m_bitmap.IsOk(); }
  /// The room the bitmap takes at the top in top-centre mode, for the dialog's layout.
  int BannerHeight() const;
  /// The bitmap's width (0 without one), so a dialog can be laid out at least that wide.
  int BannerWidth() const { return m_bitmap.IsOk() ? m_bitmap.GetWidth() : 0; }

 private:
  void OnPaint(wxPaintEvent& event);

  wxBitmap m_bitmap;
  BitmapMode m_bitmapMode = BitmapMode::Tile;
};

}  // namespace veltrane
