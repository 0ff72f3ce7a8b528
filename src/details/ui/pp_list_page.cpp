/*
 * Stacks an optional caption, a normally hidden note and a list on one panel. ShowList passes a
 * PageList to all three: its caption to the label, its table to the list's model and its
 * unreadable flag to the note's visibility. The note's visibility is the only record of that flag,
 * and SaysUnreadable reads it back.
 */
#include "details/ui/pp_list_page.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "details/load_failures.h"

namespace veltrane {

ListPage::ListPage(wxWindow* parent, int listId, int captionId, long listStyle) : wxPanel(parent) {
  const int gap = FromDIP(5);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // Without a caption id m_caption stays null, which ShowList and CaptionText test before using
  // it.
  if (captionId != wxID_NONE) {
    m_caption = new wxStaticText(this, captionId, wxString());
    sizer->Add(m_caption, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, gap));
  }
  m_unreadable = new wxStaticText(this, wxID_ANY, kUnreadablePageText);
  m_unreadable->Hide();
  sizer->Add(m_unreadable, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, gap));
  m_list = new ModelListCtrl(this, listId, nullptr, wxLC_HRULES | wxLC_VRULES | listStyle);
  sizer->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, gap));
  SetSizer(sizer);
}

void ListPage::ShowList(const PageList& page, bool sorted) {
  if (m_caption != nullptr) m_caption->SetLabel(ToWx(page.caption));
  if (sorted) {
    FillListModelSorted(m_list->Model(), page.table);
  } else {
    FillListModel(m_list->Model(), page.table);
  }
  m_list->AutoSizeColumns(-1);
  m_unreadable->Show(page.unreadable);
  // Showing or hiding the note does not move its neighbours by itself; Layout gives the list the
  // space that is left.
  Layout();
}

std::string ListPage::CaptionText() const {
  return m_caption != nullptr ? FromWx(m_caption->GetLabel()) : std::string();
}

bool ListPage::SaysUnreadable() const { return m_unreadable->IsShown(); }

}  // namespace veltrane
