#pragma once
// The account list of the Accounts dialog.

#include <optional>
#include <string>

#include "common/ui/edit_list.h"

namespace veltrane {

/// The account list: an edit starts on a click, column 0 (the check box) is not edited, and a
/// row whose Server cell is empty is removed when its edit ends.
class CEditAccountList : public InPlaceEditList {
 public:
  CEditAccountList(wxWindow* parent, wxWindowID id, const wxSize& size = wxDefaultSize);

 protected:
  void EndLabelEdit(int row, int column, const std::optional<std::string>& text) override;
};

}  // namespace veltrane
