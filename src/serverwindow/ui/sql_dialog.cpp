/*
 * Lets a person edit named SQL statements in a two-column list and take one for use. The list is
 * the working copy: the constructor fills it from the file, adding, deleting and editing change
 * only the list, and Save writes its rows back. Use Command reads the list and not the file, so it
 * can take a statement that was never saved, and closing that way saves nothing.
 */
#include "serverwindow/ui/sql_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "common/list/list_helpers.h"
#include "common/messages.h"
#include "common/ui/dialog_buttons.h"
#include "common/ui/edit_list.h"
#include "common/ui/embedded_images.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

// These indexes follow the order of the AddColumn calls in the constructor and of the cells given
// to AppendRow.
constexpr int kNameColumn = 0;
constexpr int kCommandColumn = 1;

}  // namespace

SQLDialog::SQLDialog(wxWindow* parent, std::string path)
    : wxDialog(parent, ids::kSqlDialog, "SQL Commands", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_path(std::move(path)) {
  SetIcon(LoadEmbeddedIcon("icon_" + std::to_string(ids::kIconSqlCommands) + ".png"));
  m_commandList = new CEditSQLList(this, ids::kSqlCommandList, FromDIP(wxSize(640, 260)));
  m_commandList->Model().AddColumn("Command Name");
  m_commandList->Model().AddColumn("Command");
  m_commandList->SetAfterEdit([this] { m_commandList->AutoSizeColumns(-1); });

  auto* save = new wxButton(this, wxID_OK, "Save");
  auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
  wxSizer* buttons = CreateDialogButtons(
      save, cancel,
      {new wxButton(this, ids::kSqlAdd, "Add"), new wxButton(this, ids::kSqlDelete, "Delete"),
       new wxButton(this, ids::kSqlUseCommand, "Use Command")});

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_commandList, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(8)));
  sizer->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(8)));
  SetSizerAndFit(sizer);

  m_commandList->AutoSizeColumns(-1);
  LoadSqlCommands();
  m_commandList->AutoSizeColumns(-1);
  BindEvents();
  CentreOnParent();
}

void SQLDialog::BindEvents() {
  Bind(wxEVT_BUTTON, &SQLDialog::OnAdd, this, ids::kSqlAdd);
  Bind(wxEVT_BUTTON, &SQLDialog::OnDelete, this, ids::kSqlDelete);
  // By default wxDialog closes on wxID_OK; OnOK handles the event without Skip, so Save leaves the
  // dialog open.
  Bind(wxEVT_BUTTON, &SQLDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &SQLDialog::OnUseCommand, this, ids::kSqlUseCommand);
}

void SQLDialog::LoadSqlCommands() {
  ListModel& list = m_commandList->Model();
  list.DeleteAllRows();
  // The member of the same name hides the free function, hence the qualified call.
  for (SqlCommand& command : veltrane::LoadSqlCommands(m_path)) {
    list.AppendRow({std::move(command.name), std::move(command.command)});
  }
}

void SQLDialog::SaveSqlCommands() {
  const ListModel& list = m_commandList->Model();
  std::vector<SqlCommand> commands;
  // Rows are handed on as they stand, including one still called "Enter Command Name" or one with
  // an empty statement.
  for (int row = 0; row < list.RowCount(); ++row) {
    commands.push_back({std::string(list.CellText(row, kNameColumn)),
                        std::string(list.CellText(row, kCommandColumn))});
  }
  veltrane::SaveSqlCommands(m_path, commands);
}

void SQLDialog::OnAdd(wxCommandEvent&) {
  const int row = m_commandList->Model().AppendRow({"Enter Command Name", ""});
  m_commandList->AutoSizeColumns(-1);
  m_commandList->EditCell(row, kNameColumn);
}

void SQLDialog::OnDelete(wxCommandEvent&) {
  RemoveSelectedRows(m_commandList->Model());
  m_commandList->AutoSizeColumns(-1);
  m_commandList->SetFocus();
}

void SQLDialog::OnOK(wxCommandEvent&) { SaveSqlCommands(); }

// With several rows selected, the first one reported counts. A row with an empty statement, such
// as one just added, is refused like no selection, and a refused try clears a statement taken
// earlier.
bool SQLDialog::TakeSelectedCommand() {
  const ListModel& list = m_commandList->Model();
  const std::vector<int> selected = list.SelectedRows();
  m_chosenCommand =
      selected.empty() ? std::string() : list.CellText(selected.front(), kCommandColumn);
  if (m_chosenCommand.empty()) {
    ShowMessage("You must first select a command to use", true);
    return false;
  }
  return true;
}

void SQLDialog::OnUseCommand(wxCommandEvent&) {
  // Save does not end the dialog, so wxID_OK comes from here and tells the search bar that
  // ChosenCommand holds a statement.
  if (TakeSelectedCommand()) EndModal(wxID_OK);
}

}  // namespace veltrane
