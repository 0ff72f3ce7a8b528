/*
 * Connects the widgets of the data browser to a BrowseData object, whose list model the entry list
 * is built on. OnCreate builds the widgets while the list still has no columns; OnInitialUpdate
 * then loads them from the document's request. A search hands the typed text to BrowseData and
 * afterwards refreshes the column widths and the count line. A right click stores the cell's text
 * in CopyText(), where the Copy command of the context menu picks it up later.
 */
#include "serverwindow/ui/browse_data.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "common/list/copy_text.h"
#include "common/list/list_helpers.h"
#include "common/ui/clipboard_text.h"
#include "common/ui/list_shortcuts.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "details/details_request.h"
#include "exports/csv_export.h"
#include "resources/ids.h"
#include "serverwindow/browse_data.h"
#include "serverwindow/ui/qual_advanced.h"

namespace veltrane {

// Run-time class creation builds these objects without arguments, so both classes need a default
// constructor.
wxIMPLEMENT_DYNAMIC_CLASS(BrowseDataDoc, DetailsDoc);
wxIMPLEMENT_DYNAMIC_CLASS(BrowseDataView, VltView);

// The data object must exist before OnCreate, because BuildView passes the address of its list to
// the entry list.
BrowseDataView::BrowseDataView() : m_data(std::make_unique<BrowseData>()) {}

// Defined here, where BrowseData is a complete type; the header only declares it, and the
// unique_ptr cannot delete an incomplete type.
BrowseDataView::~BrowseDataView() = default;

bool BrowseDataView::OnCreate(wxDocument* doc, long) {
  wxDocMDIChildFrame* frame = CreateChildFrame(doc);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(BuildView(frame), wxSizerFlags(1).Expand());
  frame->SetSizer(sizer);
  return true;
}

// The criteria (the qualification edit, "Edit" and "Search") over the entry list and the count
// line.
wxPanel* BrowseDataView::BuildView(wxWindow* frame) {
  auto* view = new wxPanel(frame);
  m_panel = view;
  const int gap = view->FromDIP(10);
  auto* criteria = new wxStaticBoxSizer(wxHORIZONTAL, view, "Search Criteria :");
  // The edit and the buttons are children of the static box itself, not of the panel beside it.
  // Their command events still travel up to the panel, where BindEvents catches them.
  wxStaticBox* box = criteria->GetStaticBox();
  box->SetId(ids::kBrowseCriteriaGroup);
  qualificationEdit =
      new wxTextCtrl(box, ids::kBrowseQualificationEdit, wxString(), wxDefaultPosition,
                     view->FromDIP(wxSize(-1, 55)), wxTE_MULTILINE);
  auto* edit = new wxButton(box, ids::kBrowseEditQualification, "Edit");
  auto* search = new wxButton(box, ids::kBrowseSearch, "Search");
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  buttons->Add(edit, wxSizerFlags().Expand().Border(wxBOTTOM, gap / 2));
  buttons->Add(search, wxSizerFlags().Expand());
  criteria->Add(qualificationEdit, wxSizerFlags(1).Expand().Border(wxALL, gap / 2));
  criteria->Add(buttons, wxSizerFlags().Border(wxALL, gap / 2));
  search->SetDefault();

  entryList =
      new ModelListCtrl(view, ids::kBrowseEntryList, &m_data->List(), wxLC_HRULES | wxLC_VRULES);
  // No sort kinds can be given yet, as the columns are not loaded; OnInitialUpdate calls this
  // again with the real ones and the same shared sort state.
  entryList->EnableSorting({}, &BrowseDataSortState());
  countLine = new wxTextCtrl(view, ids::kBrowseCountLine, wxString(), wxDefaultPosition,
                             wxDefaultSize, wxTE_READONLY);

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(criteria, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, gap));
  sizer->Add(entryList, wxSizerFlags(1).Expand().Border(wxALL, gap));
  sizer->Add(countLine, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, gap));
  view->SetSizer(sizer);
  BindEvents(view);
  return view;
}

// The menu handlers sit on the panel because OnRClickList opens the context menu from it.
void BrowseDataView::BindEvents(wxWindow* view) {
  view->Bind(wxEVT_BUTTON, &BrowseDataView::OnEditQualification, this,
             ids::kBrowseEditQualification);
  view->Bind(wxEVT_BUTTON, &BrowseDataView::OnSearch, this, ids::kBrowseSearch);
  view->Bind(wxEVT_MENU, &BrowseDataView::OnExportCsv, this, ids::kExportCsv);
  view->Bind(wxEVT_MENU, &BrowseDataView::OnSelectAll, this, ids::kSelectAllRows);
  view->Bind(wxEVT_MENU, &BrowseDataView::OnCopyCell, this, ids::kCopyCell);
  // A right click below the last row counts too, so the rows' own window reports it.
  entryList->ItemArea()->Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& event) {
    const ListCell cell = entryList->CellAt(event.GetPosition());
    OnRClickList(cell.row, cell.column);
  });
}

// The columns must be loaded before their sort kinds are read and their widths set. A document of
// another type gives an empty request instead of a null access.
void BrowseDataView::OnInitialUpdate() {
  const auto* doc = dynamic_cast<BrowseDataDoc*>(GetDocument());
  m_data->LoadColumns(doc != nullptr ? doc->Request() : DetailsRequest{});
  entryList->EnableSorting(m_data->SortKinds(), &BrowseDataSortState());
  entryList->AutoSizeColumns(-1);
  GetFrame()->Layout();
}

wxWindow* BrowseDataView::InitialFocus() const { return qualificationEdit; }

void BrowseDataView::OnEditQualification(wxCommandEvent&) {
  QualAdvanced dialog(nullptr, {m_data->Control(), m_data->FormName(), "'", "",
                                FromWx(qualificationEdit->GetValue())});
  if (dialog.ShowModal() != wxID_OK) return;
  // ChangeValue replaces the text without sending a text event, unlike SetValue. After Cancel this
  // line is not reached and the typed text stays.
  qualificationEdit->ChangeValue(ToWx(dialog.Qualification()));
}

void BrowseDataView::OnSearch(wxCommandEvent&) {
  // The search runs first, since the widths and the count line are taken from its result.
  m_data->Search(FromWx(qualificationEdit->GetValue()));
  entryList->AutoSizeColumns(-1);
  countLine->ChangeValue(ToWx(m_data->CountLine()));
}

void BrowseDataView::OnExportCsv(wxCommandEvent&) {
  ExportListToCSV(m_data->List(), kBrowseDataCsvFileName);
}

void BrowseDataView::OnSelectAll(wxCommandEvent&) { SelectAllRows(m_data->List()); }

void BrowseDataView::OnCopyCell(wxCommandEvent&) { PutTextOnClipboard(CopyText()); }

void BrowseDataView::OnRClickList(int row, int column) {
  // A click below the last row has a negative row and clears the text, so that Copy does not put
  // the text of an earlier cell on the clipboard.
  CopyText() = row >= 0 ? m_data->List().CellText(row, column) : std::string();
  // PopupMenu returns only once the menu is dismissed, so the menu can be freed at the end of this
  // method.
  std::unique_ptr<wxMenu> menu(NewContextMenu());
  m_panel->PopupMenu(menu.get(), entryList->ContextMenuPosition(*m_panel));
}

// The caller owns the returned menu. The export submenu belongs to it once appended, so deleting
// the outer menu frees both.
wxMenu* BrowseDataView::NewContextMenu() {
  auto* menu = new wxMenu;
  auto* exportMenu = new wxMenu;
  exportMenu->Append(ids::kExportCsv, "CSV File");
  menu->AppendSubMenu(exportMenu, "Export");
  menu->Append(ids::kSelectAllRows, ListMenuCaption(ids::kSelectAllRows, "Select All"));
  menu->AppendSeparator();
  menu->Append(ids::kCopyCell, ListMenuCaption(ids::kCopyCell, "Copy"));
  return menu;
}

}  // namespace veltrane
