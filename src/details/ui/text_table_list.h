#pragma once
// A read-only report list that shows a TextTable: the control asks the table for each cell.

#include <wx/listctrl.h>

#include "details/text_table.h"

namespace veltrane {

class TextTableList : public wxListCtrl {
 public:
  TextTableList(wxWindow* parent, wxWindowID id);

  /// Shows the table (columns and rows) and sizes every column to its header and cells.
  void SetTable(TextTable table);
  const TextTable& Table() const { return m_table; }
  /// Re-orders the rows (after sorting) without changing the columns.
  void SetRows(std::vector<std::vector<std::string>> rows);

 private:
  wxString OnGetItemText(long item, long column) const override;
  void SizeColumns();

  TextTable m_table;
};

}  // namespace veltrane
