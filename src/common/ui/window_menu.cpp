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

// The windows inside the main window, in the order they were opened, without closing.
std::vector<wxMDIChildFrame*> OpenWindows(const wxMDIChildFrame* closing = nullptr) {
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
    if (child != nullptr && child != closing && !child->IsBeingDeleted()) {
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

// Whether the items after Cascade, Tile and the separator have these labels already.
bool ListsAlready(const wxMenu* menu, const std::vector<wxString>& labels) {
  const std::size_t count = menu->GetMenuItemCount();
  if (labels.empty()) return count == 2;
  if (count != labels.size() + 3) return false;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (menu->FindItemByPosition(i + 3)->GetItemLabel() != labels[i]) return false;
  }
  return true;
}

}  // namespace

wxMenu* NewWindowMenu() {
  auto* menu = new wxMenu;
  menu->Append(ids::kWindowCascade, "&Cascade",
               ToWx(std::string(PromptOf(ids::kWindowCascade).prompt)));
  menu->Append(ids::kWindowTile, "&Tile", ToWx(std::string(PromptOf(ids::kWindowTile).prompt)));
  menu->Bind(wxEVT_MENU, &OnWindowItem, ids::kFirstWindowItem,
             ids::kFirstWindowItem + ids::kWindowItemCount - 1);
  return menu;
}

void FillWindowMenu(wxMenu* menu, const wxMDIChildFrame* active, const wxMDIChildFrame* closing) {
  const std::vector<wxMDIChildFrame*> windows = OpenWindows(closing);
  std::vector<wxString> labels;
  int checked = -1;
  for (std::size_t i = 0; i < windows.size() && i < ids::kWindowItemCount; ++i) {
    labels.push_back(ItemLabel(i, windows[i]->GetTitle()));
    if (windows[i] == active) checked = static_cast<int>(i);
  }
  // A window coming forward moves the tick only; the items stay.
  if (!ListsAlready(menu, labels)) {
    // Cascade and Tile stay; what follows them is the list made last time.
    while (menu->GetMenuItemCount() > 2) {
      menu->Destroy(menu->FindItemByPosition(menu->GetMenuItemCount() - 1));
    }
    if (labels.empty()) return;
    menu->AppendSeparator();
    for (std::size_t i = 0; i < labels.size(); ++i) {
      menu->AppendCheckItem(ids::kFirstWindowItem + static_cast<int>(i), labels[i],
                            "Activate this window");
    }
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int id = ids::kFirstWindowItem + static_cast<int>(i);
    const bool tick = static_cast<int>(i) == checked;
    if (menu->IsChecked(id) != tick) menu->Check(id, tick);
  }
}

void UpdateWindowMenus(const wxMDIChildFrame* active, const wxMDIChildFrame* closing) {
  wxMDIParentFrame* parent = MainWindow();
  if (parent == nullptr || parent->IsBeingDeleted()) return;
  if (active == nullptr) active = parent->GetActiveChild();
  // The window that comes forward in place of a closing one says so when it does.
  if (active == closing) active = nullptr;
  for (wxMDIChildFrame* window : OpenWindows(closing)) {
    wxMenuBar* bar = window->GetMenuBar();
    wxMenu* menu = nullptr;
    if (bar != nullptr && bar->FindItem(ids::kWindowCascade, &menu) != nullptr && menu != nullptr) {
      FillWindowMenu(menu, active, closing);
    }
  }
}

}  // namespace veltrane
