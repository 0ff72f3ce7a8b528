/*
 * Lists the fields that use one menu, searching a single time as the window opens. OnCreate builds
 * an empty list and a hidden note; OnInitialUpdate comes after it, takes the request from the
 * document, runs the search and fills both. The last sort is held in a function's static, so
 * windows of this kind share it.
 */
#include "references/ui/menu_fields_view.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/ui/wx_string.h"
#include "exports/csv_export.h"
#include "references/menu_fields.h"
#include "references/ui/analysis_list.h"
#include "references/ui/analysis_windows.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

SortState& KindSort() {
  static SortState sort;
  return sort;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(MenuFields, wxView);

bool MenuFields::OnCreate(wxDocument* doc, long) {
  wxDocMDIChildFrame* frame = CreateChildFrame(doc);
  auto* panel = new wxPanel(frame);
  const int gap = panel->FromDIP(10);
  // The sort kinds go by position and must be kept in step with MenuFieldsColumns. The second
  // column compares as integers, so 9 comes before 10, where text order would put 10 first.
  m_list = new AnalysisList(panel, ids::kMenuFieldsList, MenuFieldsColumns(),
                            {kSortText, kSortInteger, kSortText, kSortText}, &KindSort());
  m_list->SetMenu({[this] { ExportListToCSV(m_list->Model(), "MenuFields.csv"); }, {}, true});
  m_note = new wxStaticText(panel, wxID_ANY, wxString());
  m_note->Hide();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, gap));
  sizer->Add(m_note, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, gap));
  panel->SetSizer(sizer);
  auto* frameSizer = new wxBoxSizer(wxVERTICAL);
  frameSizer->Add(panel, wxSizerFlags(1).Expand());
  frame->SetSizer(frameSizer);
  return true;
}

void MenuFields::OnInitialUpdate() {
  const AnalysisRequest& request = RequestOf(*this);
  const MenuFieldsResult result = FindMenuFields(request.control, request.menuName);
  // After a cancelled search no rows are shown, but the note below is still set from the result's
  // unreadable part.
  if (result.end != AnalysisEnd::Cancelled) m_list->ShowRows(result.found.rows);
  const std::string note = UnreadableText(result.found.unreadable);
  m_note->SetLabel(ToWx(note));
  m_note->Show(!note.empty());
  m_note->GetParent()->Layout();
}

std::string MenuFields::NoteText() const {
  return m_note->IsShown() ? FromWx(m_note->GetLabel()) : std::string();
}

}  // namespace veltrane
