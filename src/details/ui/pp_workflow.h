#pragma once
// The page that lists related objects (the workflow of a form or a guide). The window that
// creates it gives it a kind, a form and its connection, which decide what a double click on a
// row opens; it keeps its rows in ascending order of the first column unless told to keep the
// order they come in, and sorts on a header click. A right click offers Export > CSV File,
// Select All and Copy.

#include <string>

#include "arvocab/ar_types.h"
#include "common/list/list_sorting.h"
#include "details/ui/pp_list_page.h"

namespace veltrane {

class PPWorkflow : public ListPage {
 public:
  explicit PPWorkflow(wxWindow* parent);

  /// What the rows are ("Active Link", "Field", ...; empty: they open nothing), the form the
  /// page belongs to and the connection a double click opens windows with.
  void SetSubject(std::string kind, std::string formName, const arapi::ARControlStruct& control);

  /// Shows the page's rows in ascending order of their first column, or (keepOrder) in the
  /// order given.
  void ShowWorkflow(const PageList& page, bool keepOrder = false);

  /// Opens what the row of that index stands for, as a double click on it does.
  void OpenRow(int row);

  /// Writes the selected rows, every column, to a CSV file the person chooses (offered as
  /// "RelatedItems.csv"), as Export > CSV File does.
  void ExportCsv() const;

 private:
  void OnRightClick(wxMouseEvent& event);
  void OnCopy(wxCommandEvent& event);

  std::string m_kind;
  std::string m_formName;
  arapi::ARControlStruct m_control{};
  /// One last sort for every workflow page of the program.
  static SortState s_sort;
};

}  // namespace veltrane
