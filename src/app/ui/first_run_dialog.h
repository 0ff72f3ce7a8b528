#pragma once
// The message after an installed program's first run: with whom to log in to the demo server
// and, when it was made up, the password in a read-only box where it can be selected and
// copied, since the person must type it at the next start.

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

namespace veltrane {

class FirstRunMessage : public wxDialog {
 public:
  /// The message text and, when not empty, the password below it (selected, with the focus).
  FirstRunMessage(wxWindow* parent, const std::string& text, const std::string& password);

  /// The password box; null when there is no password.
  wxTextCtrl* PasswordBox() const { return m_password; }

 private:
  wxTextCtrl* m_password = nullptr;
};

}  // namespace veltrane
