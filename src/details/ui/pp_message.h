#pragma once
// The General page of the message window: the message's text, type, number and, for active
// links, whether it shows in the prompt bar.

#include <wx/panel.h>

#include "details/message_details.h"

class wxCheckBox;
class wxChoice;
class wxTextCtrl;

namespace veltrane {

class PPMessage : public wxPanel {
 public:
  explicit PPMessage(wxWindow* parent);

  void ShowMessage(const MessageDetails& details);

  std::string Text() const;
  std::string Number() const;
  /// The Type box's shown entry; empty when none is chosen.
  std::string TypeText() const;
  wxCheckBox* PromptBar() const { return m_promptBar; }

 private:
  wxTextCtrl* m_text;
  wxChoice* m_type;
  wxCheckBox* m_promptBar;
  wxTextCtrl* m_number;
};

}  // namespace veltrane
