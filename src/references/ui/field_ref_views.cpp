/*
 * Runs a search for the places that use one field and shows what it finds. The checklist pane
 * picks what to search, the document runs the search and keeps the hits, and the results pane
 * lists them. Both lists are controls over models that the document owns, so ticks and result rows
 * are kept there. A search goes from OnSearch to FieldRefDoc::Search, which refills the results
 * model, and back to OnSearch for the column widths and the count. The request must be in the
 * document before OnNewDocument, which makes the title from it.
 */
#include "references/ui/field_ref_views.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>

#include "common/list/copy_text.h"
#include "common/list/list_helpers.h"
#include "common/messages.h"
#include "common/password_wipe.h"
#include "common/ui/clipboard_text.h"
#include "common/ui/list_shortcuts.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "common/ui_port.h"
#include "details/ui/details_openers.h"
#include "exports/csv_export.h"
#include "exports/ui/export_def_dialog.h"
#include "references/field_ref_search.h"
#include "references/field_ref_subject.h"
#include "resources/ids.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(FieldRefDoc, wxDocument);
wxIMPLEMENT_DYNAMIC_CLASS(FieldRefOptionsView, wxView);

// ---- Document -----------------------------------------------------------------------------

FieldRefDoc::FieldRefDoc() {
  // The models are set up with the document because the panes are built later over pointers to
  // these two members.
  InitChecklist(m_checklist);
  InitResults(m_results);
}

FieldRefDoc::~FieldRefDoc() { WipePassword(m_request.control); }

bool FieldRefDoc::OnNewDocument() {
  if (!wxDocument::OnNewDocument()) return false;
  SetTitle(ToWx(FieldRefTitle(m_request)));
  return true;
}

void FieldRefDoc::Search() {
  // The subject is built again from the request for each search, so the field stays the one the
  // window was opened for, while the ticks are read afresh. The new hits replace the old ones
  // before the results model is filled from them.
  const FieldRefSubject subject(m_request.fieldForm, m_request.fieldName, m_request.fieldIdText);
  m_hits = SearchFieldReferences(m_request.control, subject, TickedRows(m_checklist));
  ShowResults(m_hits, m_results);
}

// ---- Results pane ---------------------------------------------------------------------------

FieldRefView::FieldRefView(wxWindow* parent, FieldRefDoc& doc) : wxPanel(parent), m_doc(doc) {
  m_list =
      new ModelListCtrl(this, ids::kFieldRefResultsList, &doc.Results(), wxLC_HRULES | wxLC_VRULES);
  // One sort kind per column, in column order. The list gets the address of the sort state, so
  // that state has to outlive the pane.
  m_list->EnableSorting({kSortText, kSortText, kSortText}, &FieldRefSortState());
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(5)));
  SetSizer(sizer);

  m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED,
               [this](wxListEvent& event) { OpenRow(static_cast<int>(event.GetIndex())); });
  // A right click below the last row counts too, so the rows' own window reports it.
  m_list->ItemArea()->Bind(wxEVT_RIGHT_UP, &FieldRefView::OnRightClick, this);
  // OnRightClick pops the menu up on this panel, so the panel receives the menu's command events
  // and the handlers are bound here, not on the list.
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnExportCSV(); }, ids::kExportCsv);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnExportDefinitions(); }, ids::kExportDefinitions);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { SelectAllRows(m_list->Model()); }, ids::kSelectAllRows);
  Bind(
      wxEVT_MENU, [](wxCommandEvent&) { PutTextOnClipboard(CopyText()); }, ids::kCopyCell);
}

wxMenu* FieldRefView::NewContextMenu(int row, int column) {
  const ListModel& model = m_list->Model();
  // An empty list returns before the kept copy text is touched, so that text stays as it was.
  if (model.RowCount() == 0) return nullptr;
  // The text is kept while the menu is built because the Copy handler is not told which cell was
  // clicked. A click outside the cells, with a row or column below 0, stores an empty string, so
  // Copy does not reuse the text of an earlier click.
  CopyText() = row >= 0 && column >= 0 ? model.CellText(row, column) : std::string();
  auto* exports = new wxMenu;
  exports->Append(ids::kExportCsv, "CSV File");
  exports->Append(ids::kExportDefinitions, "Definition File");
  auto* menu = new wxMenu;
  // The outer menu takes ownership of the submenu, so deleting the returned menu frees both.
  menu->AppendSubMenu(exports, "Export");
  menu->Append(ids::kSelectAllRows, ListMenuCaption(ids::kSelectAllRows, "Select All"));
  menu->AppendSeparator();
  menu->Append(ids::kCopyCell, ListMenuCaption(ids::kCopyCell, "Copy"));
  return menu;
}

void FieldRefView::OnRightClick(wxMouseEvent& event) {
  const ListCell cell = m_list->CellAt(event.GetPosition());
  // The menu belongs to the caller. PopupMenu returns once the menu has closed, so it can be freed
  // at the end of this method.
  const std::unique_ptr<wxMenu> menu(NewContextMenu(cell.row, cell.column));
  if (menu) PopupMenu(menu.get(), m_list->ContextMenuPosition(*this));
}

void FieldRefView::OpenRow(int row) {
  const ListModel& model = m_list->Model();
  // The index must name a row the model has now: with 3 rows, 0 to 2 pass, while -1 and 3 open
  // nothing.
  if (row < 0 || row >= model.RowCount()) return;
  const arapi::ARControlStruct& control = m_doc.Request().control;
  const std::string name(model.CellText(row, 1));
  // The kind is read back from the text shown in column 0 and the name from column 1. A change to
  // the column order or to the wording of the kinds must therefore be matched here and in
  // HitKindOf, or a double click opens the wrong window or none.
  switch (HitKindOf(std::string(model.CellText(row, 0)))) {
    case HitKind::ActiveLink:
      OpenActiveLinkDetails(control, name);
      return;
    case HitKind::Filter:
      OpenFilterDetails(control, name);
      return;
    case HitKind::Escalation:
      OpenEscalationDetails(control, name);
      return;
    case HitKind::Menu:
      OpenMenuDetails(control, name, {});
      return;
    case HitKind::None:
      return;
  }
}

void FieldRefView::OnExportCSV() { ExportListToCSV(m_list->Model(), kFieldRefCsvFile); }

void FieldRefView::OnExportDefinitions() {
  ExportDef dialog(nullptr, FieldRefDefinitionPairs(m_list->Model()), kFieldRefDefinitionFile,
                   m_doc.Request().control);
  dialog.ShowModal();
}

// ---- Checklist pane and the window ----------------------------------------------------------

FieldRefDoc& FieldRefOptionsView::Doc() const { return *static_cast<FieldRefDoc*>(GetDocument()); }

bool FieldRefOptionsView::OnCreate(wxDocument* doc, long) {
  wxDocMDIChildFrame* frame = CreateChildFrame(doc);
  auto* splitter = new wxSplitterWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxSP_3D | wxSP_LIVE_UPDATE);
  wxWindow* options = BuildOptions(splitter);
  m_results = new FieldRefView(splitter, Doc());
  // The first pane goes on top. FromDIP scales the sash position with the display, so on Windows
  // at 150 percent scaling 300 becomes 450 pixels.
  splitter->SplitHorizontally(options, m_results, splitter->FromDIP(300));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(splitter, wxSizerFlags(1).Expand());
  frame->SetSizer(sizer);
  return true;
}

wxWindow* FieldRefOptionsView::BuildOptions(wxWindow* parent) {
  auto* panel = new wxPanel(parent);
  const int gap = panel->FromDIP(5);
  m_search = new wxButton(panel, ids::kFieldRefSearchButton, "Search");
  auto* note = new wxStaticText(panel, ids::kFieldRefNote, kChecklistNote);
  // Wrapping comes before the layout so that the sizer measures the note at its wrapped height.
  note->Wrap(panel->FromDIP(400));
  m_checklist = new ModelListCtrl(panel, ids::kFieldRefChecklist, &Doc().Checklist(),
                                  wxLC_HRULES | wxLC_VRULES);
  m_checklist->ShowCheckBoxes();

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(m_search, wxSizerFlags().CentreVertical());
  top->Add(note, wxSizerFlags(1).CentreVertical().Border(wxLEFT, gap));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(top, wxSizerFlags().Expand().Border(wxALL, gap));
  sizer->Add(m_checklist, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, gap));
  panel->SetSizer(sizer);

  m_search->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSearch(); });
  // The menu pops up on the checklist control, which is why its three commands are bound to that
  // control below. The pointer frees the menu after it has closed.
  m_checklist->ItemArea()->Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent&) {
    const std::unique_ptr<wxMenu> menu(NewChecklistMenu());
    m_checklist->PopupMenu(menu.get(), m_checklist->ContextMenuPosition(*m_checklist));
  });
  m_checklist->Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { TickAll(Doc().Checklist(), true); },
      ids::kFieldRefCheckAll);
  m_checklist->Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { TickAll(Doc().Checklist(), false); },
      ids::kFieldRefCheckNone);
  m_checklist->Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnSearch(); }, ids::kFieldRefSearchMenu);
  return panel;
}

wxMenu* FieldRefOptionsView::NewChecklistMenu() {
  auto* menu = new wxMenu;
  menu->Append(ids::kFieldRefCheckAll, "Check All");
  menu->Append(ids::kFieldRefCheckNone, "Check None");
  menu->AppendSeparator();
  menu->Append(ids::kFieldRefSearchMenu, "Search");
  // This looks at highlighted rows, while OnSearch looks at ticked ones. With two rows highlighted
  // and none ticked the item is enabled, yet choosing it ends in the nothing-ticked message.
  menu->Enable(ids::kFieldRefSearchMenu, Doc().Checklist().SelectedCount() > 0);
  return menu;
}

void FieldRefOptionsView::OnInitialUpdate() {
  m_checklist->AutoSizeColumns(-1);
  m_results->List()->AutoSizeColumns(-1);
}

wxWindow* FieldRefOptionsView::InitialFocus() const { return m_checklist; }

void FieldRefOptionsView::OnSearch() {
  // The checklist opens with nothing ticked; a search then would read nothing and report that
  // the field is used nowhere.
  if (!AnyTicked(TickedRows(Doc().Checklist()))) {
    ShowMessage(kNothingTickedText, false);
    return;
  }
  // The search has to come first: the widths are then fitted to the new rows and the message
  // counts the new hits.
  Doc().Search();
  m_results->List()->AutoSizeColumns(-1);
  CurrentUi().ShowPlainMessage(ReferencesFoundText(Doc().Hits()));
}

// FieldRefDoc does not derive from AnalysisDoc, so the cast in OpenAnalysisWindow would fail and
// leave its request empty. This opener does the same work with the matching cast.
void OpenFieldReferences(const AnalysisRequest& request) {
  OpenNewDocument(FindDocTemplate(kFieldReferencesTemplate), [&request](wxDocument& doc) {
    if (auto* fieldRefs = dynamic_cast<FieldRefDoc*>(&doc)) fieldRefs->SetRequest(request);
  });
}

}  // namespace veltrane
