#pragma once
// A page that shows one list of a details window, with a caption line above it where the page
// has one, and a note in place of the rows when the server did not give them.

#include <wx/panel.h>

#include <string>

#include "details/page_list.h"

class wxStaticText;

namespace veltrane {

class ModelListCtrl;

class ListPage : public wxPanel {
 public:
  /// A page with the list of that id (listStyle added to the list's own); captionId
  /// wxID_NONE: no caption line.
  ListPage(wxWindow* parent, int listId, int captionId, long listStyle = 0);

  /// Shows the caption, the columns and the rows (sorted: each row in ascending order of its
  /// first column, as the list keeps itself), sized to fit; an unreadable page says so.
  void ShowList(const PageList& page, bool sorted = false);

  ModelListCtrl* List() const { return m_list; }
  /// The caption line's text (empty without one).
  std::string CaptionText() const;
  /// Whether the page says that it could not be read.
  bool SaysUnreadable() const;

 private:
  ModelListCtrl* m_list;
  wxStaticText* m_caption = nullptr;
  wxStaticText* m_unreadable;
};

}  // namespace veltrane
