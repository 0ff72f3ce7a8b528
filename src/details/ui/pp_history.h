#pragma once
// The Change History page: owner, last change and the change diary.

#include <wx/panel.h>

#include "details/history_text.h"

class wxTextCtrl;

namespace veltrane {

class PPHistory : public wxPanel {
 public:
  explicit PPHistory(wxWindow* parent);

  void ShowHistory(const HistoryTexts& texts);

 private:
  wxTextCtrl* m_owner;
  wxTextCtrl* m_lastChangedBy;
  wxTextCtrl* m_lastChangedTime;
  wxTextCtrl* m_diary;
};

}  // namespace veltrane
