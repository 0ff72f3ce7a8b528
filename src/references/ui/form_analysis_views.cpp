/*
 * Builds one window layout for two kinds of form analysis and leaves the differences to the
 * subclasses. OnCreate asks WindowShape for the list id, label, columns and names, and KindSort
 * for the sort memory, then wires the buttons. Load calls the subclass's OnLoad, which takes the
 * request from the document, runs its search and passes rows and a note to ShowResult. OnCreate
 * has to run before the other methods, since it creates the list and the note they use.
 */
#include "references/ui/form_analysis_views.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/ui/wx_string.h"
#include "exports/csv_export.h"
#include "references/directly_related.h"
#include "references/indirectly_related.h"
#include "references/ui/analysis_list.h"
#include "references/ui/analysis_windows.h"
#include "resources/ids.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(FormDirectlyRelated, wxView);
wxIMPLEMENT_DYNAMIC_CLASS(FormReferences, wxView);

bool FormAnalysisView::OnCreate(wxDocument* doc, long) {
  // WindowShape is virtual and so is asked here, not in a constructor, where the subclass's
  // version could not be reached yet.
  const Shape shape = WindowShape();
  wxDocMDIChildFrame* frame = CreateChildFrame(doc);
  auto* panel = new wxPanel(frame);
  const int gap = panel->FromDIP(10);
  auto* load = new wxButton(panel, ids::kAnalysisLoad, "Load");
  load->SetDefault();
  m_list =
      new AnalysisList(panel, shape.listId, shape.columns, SortKindsOf(shape.columns), &KindSort());
  m_note = new wxStaticText(panel, wxID_ANY, wxString());
  // A sizer gives no room to a hidden window, so the list has the space until there is a note to
  // show.
  m_note->Hide();
  auto* close = new wxButton(panel, ids::kAnalysisClose, "Close");

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  if (shape.label != nullptr) {
    top->Add(new wxStaticText(panel, ids::kDirectlyRelatedLabel, shape.label),
             wxSizerFlags().CentreVertical().Border(wxRIGHT, gap));
  }
  top->Add(load);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(top, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, gap));
  sizer->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, gap));
  sizer->Add(m_note, wxSizerFlags().Border(wxLEFT | wxRIGHT, gap));
  sizer->Add(close, wxSizerFlags().Right().Border(wxALL, gap));
  panel->SetSizer(sizer);
  auto* frameSizer = new wxBoxSizer(wxVERTICAL);
  frameSizer->Add(panel, wxSizerFlags(1).Expand());
  frame->SetSizer(frameSizer);

  // The handlers run after shape has gone out of scope, so each one captures its own copy of the
  // name it needs.
  const std::string csvFileName = shape.csvFileName;
  m_list->SetMenu(
      {[this, csvFileName] { ExportListToCSV(m_list->Model(), csvFileName); }, {}, false});
  load->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLoad(); });
  const std::string templateName = shape.templateName;
  // The close is put off until idle time because the button whose handler is running belongs to
  // one of the windows to be closed.
  close->Bind(wxEVT_BUTTON,
              [templateName](wxCommandEvent&) { CloseAnalysisWindowsLater(templateName.c_str()); });
  return true;
}

// The list stays empty until "Load".
void FormAnalysisView::OnInitialUpdate() { m_list->AutoSizeColumns(-1); }

std::string FormAnalysisView::NoteText() const {
  return m_note->IsShown() ? FromWx(m_note->GetLabel()) : std::string();
}

void FormAnalysisView::ShowResult(const std::vector<std::vector<std::string>>& rows,
                                  const std::string& note) {
  m_list->ShowRows(rows);
  m_note->SetLabel(ToWx(note));
  m_note->Show(!note.empty());
  // Showing or hiding the note does not move its neighbours by itself; the panel has to be laid
  // out again to make room for it or give the room back to the list.
  m_note->GetParent()->Layout();
}

FormAnalysisView::Shape FormDirectlyRelated::WindowShape() const {
  return {ids::kDirectlyRelatedList,
          "List all objects that are directly related to the selected form",
          DirectlyRelatedColumns(), "DirectlyRelatedObjects.csv", kFormDirectlyRelatedTemplate};
}

SortState& FormDirectlyRelated::KindSort() const {
  // The static lets windows of this class share their last sort. FormReferences has a static of
  // its own, so a sort in one kind does not carry over to the other.
  static SortState sort;
  return sort;
}

void FormDirectlyRelated::OnLoad() {
  const AnalysisRequest& request = RequestOf(*this);
  const AnalysisRows found = LoadDirectlyRelated(request.control, request.formName);
  ShowResult(found.rows, UnreadableText(found.unreadable));
}

FormAnalysisView::Shape FormReferences::WindowShape() const {
  return {ids::kFormReferencesList, nullptr, FormReferencesColumns(), "FormReferences.csv",
          kFormReferencesTemplate};
}

SortState& FormReferences::KindSort() const {
  static SortState sort;
  return sort;
}

void FormReferences::OnLoad() {
  const AnalysisRequest& request = RequestOf(*this);
  const FormReferencesResult result = SearchFormReferences(request.control, request.formName);
  // A cancelled search returns before ShowResult, so the rows and the note of an earlier load stay
  // in place.
  if (result.end == AnalysisEnd::Cancelled) return;
  std::string note = StoppedSearchText(result);
  const std::string unreadable = UnreadableText(result.found.unreadable);
  // The space is added only between two texts: "A" and "B" give "A B", while an empty first text
  // and "B" give just "B".
  if (!unreadable.empty()) note += (note.empty() ? "" : " ") + unreadable;
  ShowResult(result.found.rows, note);
}

}  // namespace veltrane
