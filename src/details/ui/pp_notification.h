#pragma once
// The General page of the notification window: the notification's text.

#include <wx/panel.h>

#include <string>

class wxTextCtrl;

namespace veltrane {

class PPNotification : public wxPanel {
 public:
  explicit PPNotification(wxWindow* parent);

  /// Shows the text (CR LF lines).
  void ShowNotification(const std::string& text);
  std::string Text() const;

 private:
  wxTextCtrl* m_text;
};

}  // namespace veltrane
