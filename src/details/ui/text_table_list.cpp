/*
 * Runs a virtual list control: m_table holds the text, and the control asks OnGetItemText for the
 * cells it needs to draw. SetTable replaces columns and rows and measures the widths again, while
 * SetRows swaps the rows alone and leaves the widths as they are.
 */
#include "details/ui/text_table_list.h"

#include <algorithm>

#include "app/ui/wx_string.h"

namespace veltrane {

TextTableList::TextTableList(wxWindow* parent, wxWindowID id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES | wxLC_VRULES | wxBORDER_SUNKEN) {}

void TextTableList::SetTable(TextTable table) {
  // The table is stored before the item count is set, because the control may ask for cells as
  // soon as it has rows.
  m_table = std::move(table);
  ClearAll();
  for (std::size_t c = 0; c < m_table.columns.size(); ++c) {
    InsertColumn(static_cast<long>(c), ToWx(m_table.columns[c]), wxLIST_FORMAT_LEFT);
  }
  SetItemCount(static_cast<long>(m_table.rows.size()));
  SizeColumns();
  Refresh();
}

void TextTableList::SetRows(std::vector<std::vector<std::string>> rows) {
  m_table.rows = std::move(rows);
  SetItemCount(static_cast<long>(m_table.rows.size()));
  // After a sort the count is the same as before, so a redraw is requested to show the new order.
  Refresh();
}

wxString TextTableList::OnGetItemText(long item, long column) const {
  const auto row = static_cast<std::size_t>(item);
  const auto col = static_cast<std::size_t>(column);
  // A row may have fewer cells than there are columns; the missing ones show as empty.
  if (row >= m_table.rows.size() || col >= m_table.rows[row].size()) return wxString();
  return ToWx(m_table.rows[row][col]);
}

// Every column fits its header and its cells; those after the first get some room besides.
void TextTableList::SizeColumns() {
  for (std::size_t c = 0; c < m_table.columns.size(); ++c) {
    int width = GetTextExtent(ToWx(m_table.columns[c])).x;
    for (const auto& row : m_table.rows) {
      if (c < row.size()) width = std::max(width, GetTextExtent(ToWx(row[c])).x);
    }
    // At 100% scaling, a widest text of 100 pixels gives 116 for the first column and 146 for a
    // later one.
    width += FromDIP(16) + (c > 0 ? FromDIP(30) : 0);
    SetColumnWidth(static_cast<int>(c), width);
  }
}

}  // namespace veltrane
