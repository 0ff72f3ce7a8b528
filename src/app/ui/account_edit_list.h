#pragma once
// The account list of the Accounts dialog.

#include <optional>
#include <string>

#include "common/ui/edit_list.h"

namespace veltrane {

/// The account list: an edit starts on a click, column 0 (the check box) is not edited, a
/// TCP port that is no port is refused with a message, and a row whose Server cell is empty is
/// removed when its edit ends.
class CEditAccountList : public InPlaceEditList {
 public:
  CEditAccountList(wxWindow* parent, wxWindowID id, const wxSize& size = wxDefaultSize);

  /// Shows the message of a refused edit that has not been shown yet; returns whether there was
  /// one. An edit may end as the focus moves, where no message box may open: its message then
  /// shows once the events of the move are handled, or at once when OK asks first.
  bool TellRefusal();

 protected:
  void EndLabelEdit(int row, int column, const std::optional<std::string>& text) override;

 private:
  std::string m_refusal;
};

}  // namespace veltrane
