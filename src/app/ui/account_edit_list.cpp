/*
 * Hands each finished edit to EndAccountEdit and keeps the text of a refusal until TellRefusal
 * shows it, from the queued call or a direct one.
 */
#include "app/ui/account_edit_list.h"

#include <utility>

#include "app/account_list.h"
#include "common/messages.h"

namespace veltrane {

CEditAccountList::CEditAccountList(wxWindow* parent, wxWindowID id, const wxSize& size)
    : InPlaceEditList(parent, id, StartOn::Click, EditableColumns{{false}}, false, 0, size) {}

void CEditAccountList::EndLabelEdit(int row, int column, const std::optional<std::string>& text) {
  const AccountEditEnd end = EndAccountEdit(Model(), row, column, text);
  if (end.refusal.empty()) return;
  m_refusal = end.refusal;
  CallAfter([this] { TellRefusal(); });
}

bool CEditAccountList::TellRefusal() {
  if (m_refusal.empty()) return false;
  // Emptied before the box opens, so a queued call that runs meanwhile finds nothing to repeat.
  const std::string refusal = std::exchange(m_refusal, std::string());
  ShowMessage(refusal, true);
  return true;
}

}  // namespace veltrane
