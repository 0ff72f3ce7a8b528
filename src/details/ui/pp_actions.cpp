/*
 * Shows two lists of names side by side, each fed from a one-column table built out of a vector of
 * strings. The constructor fills both with no names, so the captions stand before any data
 * arrives, and a later call replaces the rows. A size handler on each list then keeps the single
 * column as wide as the client area.
 */
#include "details/ui/pp_actions.h"

#include <wx/sizer.h>

#include <algorithm>

#include "common/ui/model_list_ctrl.h"
#include "details/text_table.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

TextTable OneColumn(const char* caption, const std::vector<std::string>& names) {
  TextTable table{{caption}, {}};
  for (const std::string& name : names) table.rows.push_back({name});
  return table;
}

// The single column fills its list's width.
void FillWidth(ModelListCtrl* list) {
  // The handler is bound before the first fill, so the column count is tested before column 0 is
  // touched. Skip lets the list's own size handling run as well.
  list->Bind(wxEVT_SIZE, [list](wxSizeEvent& event) {
    if (list->Model().ColumnCount() == 1) list->Model().SetColumnWidth(0, list->GetClientSize().x);
    event.Skip();
  });
}

}  // namespace

PPActions::PPActions(wxWindow* parent) : wxPanel(parent) {
  m_ifList = new ModelListCtrl(this, ids::kActionsIfList, nullptr, wxLC_HRULES | wxLC_VRULES);
  m_elseList = new ModelListCtrl(this, ids::kActionsElseList, nullptr, wxLC_HRULES | wxLC_VRULES);
  FillWidth(m_ifList);
  FillWidth(m_elseList);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(m_ifList, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(5)));
  sizer->Add(m_elseList, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(5)));
  SetSizer(sizer);
  ShowActions({}, {});
}

void PPActions::ShowActions(const std::vector<std::string>& ifActions,
                            const std::vector<std::string>& elseActions) {
  FillListModel(m_ifList->Model(), OneColumn("If Actions", ifActions));
  FillListModel(m_elseList->Model(), OneColumn("Else Actions", elseActions));
  for (ModelListCtrl* list : {m_ifList, m_elseList}) {
    // A column already wider than the list keeps its width: 300 in a client area of 200 stays 300,
    // while in one of 400 it becomes 400.
    list->Model().SetColumnWidth(0,
                                 std::max(list->Model().Column(0).width, list->GetClientSize().x));
  }
}

}  // namespace veltrane
