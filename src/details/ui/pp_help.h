#pragma once
// The Help Text page.

#include <wx/panel.h>

#include <string>

class wxTextCtrl;

namespace veltrane {

class PPHelp : public wxPanel {
 public:
  explicit PPHelp(wxWindow* parent);

  /// Shows the help text (CR LF lines).
  void ShowHelp(const std::string& text);

 private:
  wxTextCtrl* m_help;
};

}  // namespace veltrane
