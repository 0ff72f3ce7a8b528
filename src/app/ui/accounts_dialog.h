#pragma once
// "Account Information": the person's server accounts, edited in place, one of them checked as
// the default. OK saves them to "VLTServers.ini"; Cancel leaves the file as it was.

#include <wx/dialog.h>
#include <wx/listctrl.h>

#include <string>

#include "app/servers_file.h"

namespace veltrane {

class CEditAccountList;

class Accounts : public wxDialog {
 public:
  /// The dialog over parent, filled from the accounts file at path.
  explicit Accounts(wxWindow* parent, std::string path = ServersFilePath());

  /// Fills the list from the file (a missing or unreadable file gives an empty list; one that
  /// could not be read is reported, and is then never written over).
  void LoadServers();
  /// Writes the list to the file, unless it could not be read; false, after an error box, when
  /// the list was changed and not saved.
  bool SaveServers();

  CEditAccountList* List() const { return m_list; }
  /// The checked row, -1 when none. Read from the check marks, so it never goes stale when
  /// rows are deleted.
  int DefaultRow() const;

 private:
  void BindEvents();
  void OnAdd(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnCheckChanged(wxListEvent& event);
  void OnOK(wxCommandEvent& event);
  void SizeColumns();

  std::string m_path;
  ServersFileRead m_opened;  // what the file held when the list was filled from it
  CEditAccountList* m_list = nullptr;
};

}  // namespace veltrane
