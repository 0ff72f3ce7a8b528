#pragma once
// "Veltrane Tips and Tricks": one of the fifteen usage tips at a time, stepped with Previous
// Tip and Next Tip; the shown tip and "Show Tips at Startup" are kept in "Veltrane.ini" when
// the dialog closes.

#include <wx/dialog.h>

#include <string>
#include <vector>

#include "app/tip_settings.h"

class wxCheckBox;
class wxTextCtrl;

namespace veltrane {

class Tips : public wxDialog {
 public:
  /// The dialog over parent, keeping its settings in the file at settingsPath.
  explicit Tips(wxWindow* parent, std::string settingsPath = TipSettingsPath());

  /// The number of the tip on screen, 1 to 15.
  int TipNumber() const { return tipNumber; }

  std::vector<std::string> tipTexts;
  wxTextCtrl* tipTextCtrl = nullptr;
  wxCheckBox* showAtStartupCheck = nullptr;

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnShow(wxShowEvent& event);
  void OnOK(wxCommandEvent& event);
  void OnPreviousTip(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);
  void LoadTips();
  void ShowTip();

  std::string m_settingsPath;
  int tipNumber = 1;
};

}  // namespace veltrane
