/*
 * Shows two lists for one guide, the workflow it holds and the workflow that calls it, both filled
 * from a single LoadGuideWorkflow call as the window opens. Whether it is a filter guide is worked
 * out from the request where it matters: for the columns, the load and the definition export. The
 * request must therefore be in the document before OnCreate runs, or the columns could be those of
 * the wrong kind. The exports work on the upper list alone.
 */
#include "references/ui/related_workflow_view.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/ui/wx_string.h"
#include "exports/csv_export.h"
#include "exports/definition_export.h"
#include "references/guide_workflow.h"
#include "references/ui/analysis_list.h"
#include "references/ui/analysis_windows.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

constexpr std::uint32_t kFilterItem = 5;
constexpr std::uint32_t kActiveLinkItem = 6;

SortState& KindSort() {
  static SortState sort;
  return sort;
}

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(RelatedWorkflow, wxView);

bool RelatedWorkflow::OnCreate(wxDocument* doc, long) {
  wxDocMDIChildFrame* frame = CreateChildFrame(doc);
  const bool filterGuide = IsFilterGuideRequest(RequestOf(*this));
  auto* frameSizer = new wxBoxSizer(wxVERTICAL);
  frameSizer->Add(BuildPanel(frame, filterGuide), wxSizerFlags(1).Expand());
  frame->SetSizer(frameSizer);
  return true;
}

wxPanel* RelatedWorkflow::BuildPanel(wxWindow* frame, bool filterGuide) {
  auto* panel = new wxPanel(frame);
  const int gap = panel->FromDIP(10);
  const std::vector<std::string> columns = GuideWorkflowColumns(filterGuide);
  m_inGuide = new AnalysisList(panel, ids::kWorkflowInGuideList, columns, GuideWorkflowSortKinds(),
                               &KindSort());
  m_inGuide->SetMenu({[this] { ExportListToCSV(m_inGuide->Model(), "RelatedWorkflow.csv"); },
                      [this] { OnExportDefinitions(); }, true});
  // This list gets no sort kinds, no sort memory and no SetMenu call, since it is there for
  // display only.
  m_calling = new AnalysisList(panel, ids::kWorkflowCallingGuideList, columns, {}, nullptr);
  m_note = new wxStaticText(panel, wxID_ANY, wxString());
  m_note->Hide();

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // Labels keep their own height, while the lists, each with proportion 1, split what is left
  // evenly: 400 pixels give 200 to each.
  const wxSizerFlags label = wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, gap);
  const wxSizerFlags list = wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, gap);
  sizer->Add(new wxStaticText(panel, ids::kWorkflowInGuideLabel, "Workflow In Guide"), label);
  sizer->Add(m_inGuide, list);
  sizer->Add(new wxStaticText(panel, ids::kWorkflowCallingGuideLabel, "Workflow Calling Guide"),
             label);
  sizer->Add(m_calling, list);
  sizer->Add(m_note, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, gap));
  sizer->AddSpacer(gap);
  panel->SetSizer(sizer);
  return panel;
}

void RelatedWorkflow::OnInitialUpdate() {
  const AnalysisRequest& request = RequestOf(*this);
  const GuideWorkflow workflow =
      LoadGuideWorkflow(request.control, IsFilterGuideRequest(request), request.guideName);
  m_inGuide->ShowRows(workflow.inGuide.rows);
  m_calling->ShowRows(workflow.calling.rows);
  const std::string note = UnreadableText(workflow.inGuide.unreadable);
  m_note->SetLabel(ToWx(note));
  m_note->Show(!note.empty());
  // The layout comes last because the label and its visibility decide how much height the two
  // lists get.
  m_note->GetParent()->Layout();
}

std::string RelatedWorkflow::NoteText() const {
  return m_note->IsShown() ? FromWx(m_note->GetLabel()) : std::string();
}

void RelatedWorkflow::OnExportDefinitions() {
  // One item type goes with the whole selection, as it follows from the guide and not from the
  // row: a filter guide request exports with kFilterItem, any other with kActiveLinkItem.
  const AnalysisRequest& request = RequestOf(*this);
  ExportSelectedDefinitions(m_inGuide->Model(), "RelatedWorkflow.def",
                            IsFilterGuideRequest(request) ? kFilterItem : kActiveLinkItem,
                            request.control);
}

}  // namespace veltrane
