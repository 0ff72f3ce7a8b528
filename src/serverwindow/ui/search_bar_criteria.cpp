// The search bar's criteria: the criteria menu, its commands and the keeping of typed texts.

#include <wx/textctrl.h>

#include <memory>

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
