/*
 * Lets the user move forms between an available and a chosen list and turns the chosen ones into a
 * search restriction. m_lists holds the real state, and the two list controls are only copies of
 * it. Each move, by button or by activating a row, changes m_lists and then calls Refill. Selected
 * row numbers are used directly as indexes into the vectors of m_lists, so no change may skip
 * Refill. OK passes the chosen forms to ChooseViewBy and closes the dialog only when that gives a
 * choice.
 */
#include "serverwindow/ui/view_by_dialog.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "common/messages.h"
#include "common/ui/dialog_buttons.h"
#include "common/ui/list_type_ahead.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

// Starting from -1 includes row 0, and each call continues after the row found before, so the rows
// come out ascending. No selection gives an empty vector, with which MoveFormRows moves nothing.
std::vector<int> SelectedRows(const wxListCtrl* list) {
  std::vector<int> rows;
  for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
       row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
    rows.push_back(static_cast<int>(row));
  }
  return rows;
}

// Rows are appended in vector order and the control does not sort, so row n shows rows[n].
// Deleting the old rows also drops the selection.
void Fill(wxListCtrl* list, const std::vector<FormRow>& rows) {
  list->Freeze();
  list->DeleteAllItems();
  for (const FormRow& row : rows) {
    const long index = list->InsertItem(list->GetItemCount(), ToWx(row.name));
    list->SetItem(index, 1, ToWx(row.id));
  }
  for (int column = 0; column < 2; ++column)
    list->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
  list->Thaw();
}

}  // namespace

// m_lists is split before the body runs, so Refill at the end finds it ready. Both list controls
// must exist before the sizers, Refill and BindEvents use them.
ViewBy::ViewBy(wxWindow* parent, const ViewByInput& input)
    : wxDialog(parent, ids::kViewByDialog, "View By", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_lists(SplitViewByForms(input.serverForms, input.chosenNames)) {
  availableList = NewList(ids::kViewByAvailableList);
  viewByList = NewList(ids::kViewByChosenList);

  const int gap = FromDIP(6);
  auto* moves = new wxBoxSizer(wxVERTICAL);
  // Only the first entry names std::pair; the others take their type from it. BindEvents connects
  // the same four ids.
  for (const auto& [id, caption] : {std::pair{ids::kViewByAddSelected, ">"},
                                    {ids::kViewByAddAll, ">>>"},
                                    {ids::kViewByRemoveSelected, "<"},
                                    {ids::kViewByRemoveAll, "<<<"}}) {
    moves->Add(new wxButton(this, id, caption), wxSizerFlags().Border(wxBOTTOM, gap));
  }
  auto column = [&](const char* caption, wxListCtrl* list) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(new wxStaticText(this, wxID_ANY, caption), wxSizerFlags().Border(wxBOTTOM, gap));
    box->Add(list, wxSizerFlags(1).Expand());
    return box;
  };
  auto* lists = new wxBoxSizer(wxHORIZONTAL);
  lists->Add(column("Available", availableList), wxSizerFlags(1).Expand());
  lists->Add(moves, wxSizerFlags().CenterVertical().Border(wxLEFT | wxRIGHT, 2 * gap));
  lists->Add(column("View By", viewByList), wxSizerFlags(1).Expand());

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, kViewByExplanation),
             wxSizerFlags().Border(wxALL, 2 * gap));
  sizer->Add(lists, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, 2 * gap));
  sizer->Add(CreateDialogButtons(this, {"OK", "Cancel"}),
             wxSizerFlags().Expand().Border(wxALL, 2 * gap));
  // The fitted size also becomes the minimum size. Space gained by resizing goes to the two lists,
  // and centring has to wait until the size is known.
  SetSizerAndFit(sizer);
  CentreOnParent();
  Refill();
  BindEvents();
}

// Fill writes to these columns by number, name in 0 and id in 1, so their order must stay. Without
// wxLC_SINGLE_SEL several rows can be selected at once.
wxListCtrl* ViewBy::NewList(int id) {
  auto* list = new wxListCtrl(this, id, wxDefaultPosition, FromDIP(wxSize(260, 300)),
                              wxLC_REPORT | wxLC_HRULES | wxLC_VRULES);
  list->AppendColumn("Form Name");
  list->AppendColumn("ID");
  EnableTypeAhead(list);
  return list;
}

void ViewBy::BindEvents() {
  Bind(wxEVT_BUTTON, &ViewBy::OnAddSelected, this, ids::kViewByAddSelected);
  Bind(wxEVT_BUTTON, &ViewBy::OnAddAll, this, ids::kViewByAddAll);
  Bind(wxEVT_BUTTON, &ViewBy::OnRemoveSelected, this, ids::kViewByRemoveSelected);
  Bind(wxEVT_BUTTON, &ViewBy::OnRemoveAll, this, ids::kViewByRemoveAll);
  Bind(wxEVT_BUTTON, &ViewBy::OnOK, this, wxID_OK);
  // The keyboard starts in the forms to pick from, so that a name typed at once finds its form.
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
    // Skipping lets the dialog's standard initialisation run as well.
    event.Skip();
    availableList->SetFocus();
  });
  // Activating a row moves the whole selection, not just that row: with rows 1 and 3 selected,
  // both go. The empty event only satisfies the handler's signature.
  availableList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
    wxCommandEvent none;
    OnAddSelected(none);
  });
  viewByList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
    wxCommandEvent none;
    OnRemoveSelected(none);
  });
}

// Both controls are refilled because a move changes both vectors.
void ViewBy::Refill() {
  Fill(availableList, m_lists.available);
  Fill(viewByList, m_lists.chosen);
}

void ViewBy::OnAddSelected(wxCommandEvent&) {
  MoveFormRows(m_lists.available, m_lists.chosen, SelectedRows(availableList));
  Refill();
}

void ViewBy::OnAddAll(wxCommandEvent&) {
  MoveAllFormRows(m_lists.available, m_lists.chosen);
  Refill();
}

void ViewBy::OnRemoveSelected(wxCommandEvent&) {
  MoveFormRows(m_lists.chosen, m_lists.available, SelectedRows(viewByList));
  Refill();
}

void ViewBy::OnRemoveAll(wxCommandEvent&) {
  MoveAllFormRows(m_lists.chosen, m_lists.available);
  Refill();
}

// On failure m_choice keeps its earlier value.
bool ViewBy::AcceptChoice() {
  ViewByOutcome outcome = ChooseViewBy(m_lists.chosen);
  if (!outcome.choice) {
    ShowMessage(outcome.error, true);
    return false;
  }
  m_choice = std::move(*outcome.choice);
  return true;
}

// The event is not skipped, so the standard handling of wxID_OK, which would close the dialog,
// does not run after a refusal.
void ViewBy::OnOK(wxCommandEvent&) {
  if (AcceptChoice()) EndModal(wxID_OK);
}

}  // namespace veltrane
