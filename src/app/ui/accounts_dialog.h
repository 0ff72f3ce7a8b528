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

  /// Fills the list from the file (a missing or unreadable file gives an empty list).
  void LoadServers();
  /// Writes the list to the file; a file that cannot be written is skipped without a word.
  void SaveServers();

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
  CEditAccountList* m_list = nullptr;
};

}  // namespace veltrane
