#include "details/ui/pp_actions.h"

#include <wx/sizer.h>

#include <algorithm>

#include "details/ui/text_table_list.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

TextTable OneColumn(const char* caption, const std::vector<std::string>& names) {
  TextTable table{{caption}, {}};
  for (const std::string& name : names) table.rows.push_back({name});
  return table;
}

// The single column fills its list's width.
void FillWidth(TextTableList* list) {
  list->Bind(wxEVT_SIZE, [list](wxSizeEvent& event) {
    if (list->GetColumnCount() == 1) list->SetColumnWidth(0, list->GetClientSize().x);
    event.Skip();
  });
}

}  // namespace

PPActions::PPActions(wxWindow* parent) : wxPanel(parent) {
  m_ifList = new TextTableList(this, ids::kActionsIfList);
  m_elseList = new TextTableList(this, ids::kActionsElseList);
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
  m_ifList->SetTable(OneColumn("If Actions", ifActions));
  m_elseList->SetTable(OneColumn("Else Actions", elseActions));
  for (TextTableList* list : {m_ifList, m_elseList}) {
    list->SetColumnWidth(0, std::max(list->GetColumnWidth(0), list->GetClientSize().x));
  }
}

}  // namespace veltrane
