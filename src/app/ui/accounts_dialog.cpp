/*
 * Edits the server accounts in a list whose model is the working copy until OK. LoadServers fills
 * it and keeps what was read in m_opened, which SaveServers later passes on together with the rows
 * now in the list. Adding, deleting and checking change only the model, and KeepOneDefault runs
 * after a deletion or a check change. OnOK closes the dialog only if no refused edit is waiting
 * and the save allows it.
 */
#include "app/ui/accounts_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "app/account_list.h"
#include "app/ui/account_edit_list.h"
#include "common/list/list_helpers.h"
#include "common/list/list_model.h"
#include "common/messages.h"
#include "common/ui/dialog_buttons.h"
#include "resources/ids.h"

namespace veltrane {

Accounts::Accounts(wxWindow* parent, std::string path)
    : wxDialog(parent, ids::kAccountsDialog, "Account Information"), m_path(std::move(path)) {
  m_list = new CEditAccountList(this, ids::kAccountsList, FromDIP(wxSize(460, 200)));
  AddAccountColumns(m_list->Model());
  m_list->ShowCheckBoxes();
  m_list->SetAfterEdit([this] { SizeColumns(); });

  wxSizer* buttons = CreateDialogButtons(this, {"OK", "Cancel"},
                                         {new wxButton(this, ids::kAccountsAdd, "Add"),
                                          new wxButton(this, ids::kAccountsDelete, "Delete")});

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(8)));
  sizer->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8)));
  SetSizerAndFit(sizer);

  LoadServers();
  SizeColumns();
  // Bound after the list is filled, so check events handled during the fill do not reach
  // OnCheckChanged.
  BindEvents();
  CentreOnParent();
}

void Accounts::BindEvents() {
  Bind(wxEVT_BUTTON, &Accounts::OnAdd, this, ids::kAccountsAdd);
  Bind(wxEVT_BUTTON, &Accounts::OnDelete, this, ids::kAccountsDelete);
  Bind(wxEVT_BUTTON, &Accounts::OnOK, this, wxID_OK);
  Bind(wxEVT_LIST_ITEM_CHECKED, &Accounts::OnCheckChanged, this, ids::kAccountsList);
  Bind(wxEVT_LIST_ITEM_UNCHECKED, &Accounts::OnCheckChanged, this, ids::kAccountsList);
}

void Accounts::LoadServers() {
  ListModel& list = m_list->Model();
  list.DeleteAllRows();
  m_opened = ReadServersFile(m_path);
  FillAccountList(list, m_opened.accounts);
  if (!m_opened.readable) ShowMessage(ServersFileUnreadableText(m_path, m_opened.reason), true);
}

int Accounts::DefaultRow() const {
  const ListModel& list = m_list->Model();
  // The first checked row wins: with rows 1 and 3 checked the result is 1.
  for (int row = 0; row < list.RowCount(); ++row) {
    if (list.IsChecked(row)) return row;
  }
  return -1;
}

bool Accounts::SaveServers() {
  const ServersSave saved = SaveServersOnOk(m_path, m_opened, AccountsFromList(m_list->Model()));
  // The error text decides whether a box appears, and the close flag alone decides whether OnOK
  // may end the dialog.
  if (!saved.error.empty()) ShowMessage(saved.error, true);
  return saved.close;
}

void Accounts::SizeColumns() { m_list->AutoSizeColumns(-1); }

void Accounts::OnAdd(wxCommandEvent&) {
  const int row = m_list->Model().AppendRow({"", "", "", "", ""});
  SizeColumns();
  // Editing starts in the Server cell because a row that still has no server when its edit ends is
  // removed.
  m_list->EditCell(row, kAccountServer);
}

void Accounts::OnDelete(wxCommandEvent&) {
  RemoveSelectedRows(m_list->Model());
  // The checked row may be among those deleted. No row was clicked here, so -1 stands in for the
  // index.
  KeepOneDefault(m_list->Model(), -1);
  SizeColumns();
  m_list->SetFocus();
}

void Accounts::OnCheckChanged(wxListEvent& event) {
  KeepOneDefault(m_list->Model(), static_cast<int>(event.GetIndex()));
  SizeColumns();
}

// A port refused as the click on OK ended its edit is told first, and the dialog stays, so
// that the person sees what was not taken.
void Accounts::OnOK(wxCommandEvent&) {
  // TellRefusal also clears the refusal, so a second OK goes on to save.
  if (m_list->TellRefusal()) return;
  if (SaveServers()) EndDialog(wxID_OK);
}

}  // namespace veltrane
