#include "common/ui/window_menu.h"

#include <wx/app.h>
#include <wx/mdi.h>
#include <wx/menu.h>

#include <vector>

#include "common/command_prompts.h"
#include "common/ui/vlt_child_frame.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

wxMDIParentFrame* MainWindow() {
  return dynamic_cast<wxMDIParentFrame*>(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr);
}

// The windows inside the main window, in the order they were opened.
std::vector<wxMDIChildFrame*> OpenWindows() {
  std::vector<wxMDIChildFrame*> windows;
  wxMDIParentFrame* parent = MainWindow();
  if (parent == nullptr) return windows;
  wxWindowList children = parent->GetChildren();
  if (wxWindow* client = parent->GetClientWindow()) {
    for (wxWindow* child : client->GetChildren()) children.push_back(child);
  }
  for (wxWindow* window : children) {
    auto* child = dynamic_cast<wxMDIChildFrame*>(window);
    // A tab behind the shown one counts as hidden: every window not being closed is listed.
    if (child != nullptr && !child->IsBeingDeleted()) {
      windows.push_back(child);
    }
  }
  return windows;
}

// The label of a window's item: the title as it reads, a mnemonic digit before it.
wxString ItemLabel(std::size_t index, const wxString& title) {
  wxString text = title;
  text.Replace("&", "&&");
  text.Replace("\t", " ");
  if (index < 9) return wxString::Format("&%zu %s", index + 1, text);
  return wxString::Format("%zu %s", index + 1, text);
}

void OnWindowItem(wxCommandEvent& event) {
  const int index = event.GetId() - ids::kFirstWindowItem;
  const std::vector<wxMDIChildFrame*> windows = OpenWindows();
  if (index < 0 || index >= static_cast<int>(windows.size())) return;
  wxMDIChildFrame* child = windows[static_cast<std::size_t>(index)];
  child->Activate();
  FocusChildWindow(child);
}

}  // namespace

wxMenu* NewWindowMenu() {
  auto* menu = new wxMenu;
  menu->Append(ids::kWindowCascade, "&Cascade",
               ToWx(std::string(PromptOf(ids::kWindowCascade).prompt)));
  menu->Append(ids::kWindowTile, "&Tile", ToWx(std::string(PromptOf(ids::kWindowTile).prompt)));
  menu->Bind(wxEVT_MENU_OPEN, [menu](wxMenuEvent& event) {
    event.Skip();
    if (event.GetMenu() == menu) FillWindowMenu(menu);
  });
  menu->Bind(wxEVT_MENU, &OnWindowItem, ids::kFirstWindowItem,
             ids::kFirstWindowItem + ids::kWindowItemCount - 1);
  return menu;
}

void FillWindowMenu(wxMenu* menu) {
  // Cascade and Tile stay; what follows them is the list of the last opening.
  while (menu->GetMenuItemCount() > 2) {
    menu->Destroy(menu->FindItemByPosition(menu->GetMenuItemCount() - 1));
  }
  const std::vector<wxMDIChildFrame*> windows = OpenWindows();
  if (windows.empty()) return;
  wxMDIParentFrame* parent = MainWindow();
  const wxMDIChildFrame* active = parent != nullptr ? parent->GetActiveChild() : nullptr;
  menu->AppendSeparator();
  for (std::size_t i = 0; i < windows.size() && i < ids::kWindowItemCount; ++i) {
    const int id = ids::kFirstWindowItem + static_cast<int>(i);
    menu->AppendCheckItem(id, ItemLabel(i, windows[i]->GetTitle()), "Activate this window");
    menu->Check(id, windows[i] == active);
  }
}

}  // namespace veltrane
