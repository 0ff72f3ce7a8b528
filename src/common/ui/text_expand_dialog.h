#pragma once
// "Text Editor": a longer text in a resizable window.

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

namespace veltrane {

class TextExpand : public wxDialog {
 public:
  explicit TextExpand(wxWindow* parent);

  /// In: the text to edit (set before ShowModal). Out: the edited text after OK, empty after
  /// Cancel.
  std::string text;

  wxTextCtrl* textEdit = nullptr;

 private:
  void OnInitDialog(wxInitDialogEvent& event);
  void OnOK(wxCommandEvent& event);
};

}  // namespace veltrane
