#pragma once
// The server window's result lists: one list per object type, of which the tree shows one.

#include <wx/panel.h>

namespace veltrane {

class CChildFrame;
class CVeltraneDoc;

class CVeltraneView : public wxPanel {
 public:
  CVeltraneView(wxWindow* parent, CVeltraneDoc* doc);

  /// Writes the server name into the window's server pane.
  void OnInitialUpdate();

  void ShowList(int objectType);
  void HideList(int objectType);
  /// The number of rows of the type's list.
  int RowCount(int objectType) const;
  /// Sizes the columns of the type's list and hides those the column preferences switch off.
  void ApplyColumnPreferences(int objectType);

 private:
  CChildFrame* Frame() const;

  CVeltraneDoc* m_doc;
};

}  // namespace veltrane
