#pragma once
// "SQL Commands": the statements the person keeps by name in "VLTSQL.ini", edited in place.
// Save writes the file and keeps the dialog open; Use Command ends it with the selected row's
// statement; Cancel ends it and saves nothing.

#include <wx/dialog.h>

#include <string>

#include "serverwindow/sql_commands_file.h"

namespace veltrane {

class CEditSQLList;

class SQLDialog : public wxDialog {
 public:
  /// The dialog over parent (none: the main window), filled from the file at path.
  explicit SQLDialog(wxWindow* parent, std::string path = SqlCommandsFilePath());

  /// Fills the list from the file (a missing or unreadable file gives an empty list).
  void LoadSqlCommands();
  /// Writes the list to the file; a file that cannot be written is skipped without a word.
  void SaveSqlCommands();

  CEditSQLList* CommandList() const { return m_commandList; }
  /// The statement Use Command took; empty until then.
  const std::string& ChosenCommand() const { return m_chosenCommand; }
  /// What Use Command does before it closes the dialog: takes the selected row's statement;
  /// false, after "You must first select a command to use", when there is none.
  bool TakeSelectedCommand();

 private:
  void BindEvents();
  void OnAdd(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);
  void OnUseCommand(wxCommandEvent& event);

  std::string m_path;
  CEditSQLList* m_commandList = nullptr;
  std::string m_chosenCommand;
};

}  // namespace veltrane
