#include "app/ui/account_edit_list.h"

#include "app/account_list.h"

namespace veltrane {

CEditAccountList::CEditAccountList(wxWindow* parent, wxWindowID id, const wxSize& size)
    : InPlaceEditList(parent, id, StartOn::Click, EditableColumns{{false}}, false, 0, size) {}

void CEditAccountList::EndLabelEdit(int row, int column, const std::optional<std::string>& text) {
  EndAccountEdit(Model(), row, column, text);
}

}  // namespace veltrane
