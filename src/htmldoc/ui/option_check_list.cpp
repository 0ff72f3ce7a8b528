/*
 * Shows one list of the shared HtmlOptionsChoices as check rows and passes clicks back to it. The
 * choices have the last word: OnCheck offers a new mark to SetChecked and puts the box back when
 * it is refused, and ShowRows copies captions, marks and colours from the choices to the control.
 */
#include "htmldoc/ui/option_check_list.h"

#include <wx/settings.h>

#include "common/ui/check_list_keys.h"
#include "common/ui/wx_string.h"

namespace veltrane {

OptionCheckList::OptionCheckList(wxWindow* parent, wxWindowID id, HtmlOptionsChoices& choices,
                                 OptionList list)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_SUNKEN),
      m_choices(choices),
      m_list(list) {
  EnableCheckBoxes(true);
  ToggleChecksWithSpace(this);
  AppendColumn(wxString());
  // Filled before the handlers are bound, so the first marks don't reach OnCheck.
  ShowRows();
  Bind(wxEVT_LIST_ITEM_CHECKED, &OptionCheckList::OnCheck, this);
  Bind(wxEVT_LIST_ITEM_UNCHECKED, &OptionCheckList::OnCheck, this);
  Bind(wxEVT_LIST_ITEM_SELECTED, &OptionCheckList::OnSelected, this);
  // The single column follows the control's width; Skip lets the list's own size handling run too.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    SetColumnWidth(0, GetClientSize().x);
    event.Skip();
  });
}

void OptionCheckList::ShowRows() {
  const std::vector<OptionRow>& rows = m_choices.Rows(m_list);
  // Rows are rebuilt only when their number changes, so a plain refresh keeps the selection and
  // scroll position.
  if (GetItemCount() != static_cast<int>(rows.size())) {
    DeleteAllItems();
    for (const OptionRow& row : rows) InsertItem(GetItemCount(), ToWx(row.caption));
  }
  const wxColour grey = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
  const wxColour normal = wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT);
  for (long i = 0; i < static_cast<long>(rows.size()); ++i) {
    const OptionRow& row = rows[static_cast<std::size_t>(i)];
    SetItemText(i, ToWx(row.caption));
    if (IsItemChecked(i) != row.checked) CheckItem(i, row.checked);
    SetItemTextColour(i, row.greyed ? grey : normal);
  }
}

void OptionCheckList::OnCheck(wxListEvent& event) {
  const int row = static_cast<int>(event.GetIndex());
  const std::vector<OptionRow>& rows = m_choices.Rows(m_list);
  if (row < 0 || row >= static_cast<int>(rows.size())) return;
  const bool checked = IsItemChecked(row);
  // The echo of a mark put back below, or of ShowRows, changes nothing.
  if (checked == rows[static_cast<std::size_t>(row)].checked) return;
  // If a row is unchecked and SetChecked refuses a new mark, CheckItem(row, false) raises another
  // event; by then the box equals the stored state, and the test above ends it.
  if (!m_choices.SetChecked(m_list, row, checked)) CheckItem(row, !checked);
  // A check change in the object list shows the row's help as its selection does.
  if (m_list == OptionList::Objects && m_showHelp) m_showHelp(m_choices.HelpText(m_list, row));
}

void OptionCheckList::OnSelected(wxListEvent& event) {
  if (m_showHelp) m_showHelp(m_choices.HelpText(m_list, static_cast<int>(event.GetIndex())));
}

}  // namespace veltrane
