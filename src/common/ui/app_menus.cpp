/*
 * Builds a new menu bar on each call: the menus are filled first, then appended in the order they
 * show. Captions are written here, while each item's help string is looked up by command id in the
 * prompt table. wxWidgets takes over each menu as it is appended, so nothing is deleted here.
 */
#include "common/ui/app_menus.h"

#include "common/command_prompts.h"
#include "common/ui/window_menu.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

void AppendCommand(wxMenu* menu, int command, const char* caption,
                   wxItemKind kind = wxITEM_NORMAL) {
  menu->Append(command, caption, ToWx(std::string(PromptOf(command).prompt)), kind);
}

}  // namespace

wxMenuBar* CreateAppMenuBar(bool withWindowMenu) {
  auto* file = new wxMenu;
  // Ctrl+Q quits, as it does in every GTK program.
  AppendCommand(file, ids::kAppExit, "E&xit\tCtrl+Q");

  auto* view = new wxMenu;
  // A check item starts cleared, so whoever uses the bar has to set the marks to match what is
  // showing.
  AppendCommand(view, ids::kViewToolbar, "&Toolbar", wxITEM_CHECK);
  AppendCommand(view, ids::kViewStatusBar, "&Status Bar", wxITEM_CHECK);

  auto* tools = new wxMenu;
  AppendCommand(tools, ids::kFileNew, "Veltrane &Search");
  AppendCommand(tools, ids::kDateConversion, "&Date Conversion");
  tools->AppendSeparator();
  AppendCommand(tools, ids::kQuickExport, "&Export Definitions");
  AppendCommand(tools, ids::kColumnPreferences, "&Column Preferences");

  auto* help = new wxMenu;
  AppendCommand(help, ids::kTips, "&Tips");
  help->AppendSeparator();
  AppendCommand(help, ids::kAppAbout, "&About Veltrane...");

  auto* bar = new wxMenuBar;
  bar->Append(file, "&File");
  bar->Append(view, "&View");
  bar->Append(tools, "&Tools");
  if (withWindowMenu) bar->Append(NewWindowMenu(), "&Window");
  bar->Append(help, "&Help");
  return bar;
}

}  // namespace veltrane
