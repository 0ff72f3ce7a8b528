// The search bar's criteria: the criteria menu, its commands and the keeping of typed texts.

#include <wx/button.h>
#include <wx/textctrl.h>

#include <memory>

#include "common/ui/focus_later.h"
#include "serverwindow/criteria_menus.h"
#include "serverwindow/ui/menu_builder.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/veltrane_doc.h"

namespace veltrane {

void VeltraneSearch::OnCriteriaMenu(wxCommandEvent&) {
  const MenuItems& items = CriteriaMenu(m_doc->currentType);
  if (items.empty()) return;
  const std::unique_ptr<wxMenu> menu(BuildMenu(items));
  PopupMenu(menu.get());
  // A menu closed with Escape gives the focus back to the bar itself, where no control shows
  // it: the button that opened the menu takes it again.
  wxWindow* focus = FindFocus();
  if (focus == nullptr || focus == this || !IsDescendant(focus)) FocusLater(criteriaButton);
}

void VeltraneSearch::OnCriterionCommand(wxCommandEvent& event) {
  const ObjectType type = m_doc->currentType;
  if (!HasCriteria(type)) return;
  StoreSearchText();
  if (ApplyCriterionCommand(event.GetId(), type, m_criteria[type])) LayoutCurrentType();
}

void VeltraneSearch::OnKillFocusSearchText(wxFocusEvent& event) {
  event.Skip();
  StoreSearchText();
}

}  // namespace veltrane
