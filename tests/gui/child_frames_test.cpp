// The windows inside the main window close as a Windows child window's close box does: from the
// close button on their tab, and from Ctrl+F4 and Ctrl+W. The keyboard goes on working in them:
// Tab walks each window's controls and round, and the window that comes forward when another
// closes has the focus. Each keeps the Window menu, which lists the open windows.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ui/main_frame.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/tab_close_button.h"
#include "common/ui/vlt_child_frame.h"
#include "common/ui/wx_string.h"
#include "details/ui/details_openers.h"
#include "details/ui/details_view.h"
#include "resources/ids.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "support/details_windows.h"
#include "support/gui_testing.h"
#include "support/test_server.h"

namespace veltrane {
namespace {

using ChildFramesTest = gui::WindowsClosedTest;

bool IsOpen(wxDocument* doc) {
  const wxDocVector open = wxDocManager::GetDocumentManager()->GetDocumentsVector();
  return std::find(open.begin(), open.end(), doc) != open.end();
}

void ClickTabCloseButton(wxWindow* frame) {
  auto* child = dynamic_cast<wxMDIChildFrame*>(frame);
  ASSERT_NE(child, nullptr);
  const wxRect button = TabCloseButtonScreenRect(child);
  ASSERT_FALSE(button.IsEmpty());
  wxUIActionSimulator simulator;
  simulator.MouseMove(button.GetPosition() + wxPoint(button.width / 2, button.height / 2));
  gui::Settle(30);
  simulator.MouseClick();
}

TEST_F(ChildFramesTest, TheTabCloseButtonClosesAServerWindow) {
  gui::UseDemoServer();
  CVeltraneDoc* doc = gui::OpenServerWindow();
  ASSERT_NE(doc, nullptr);
  gui::Settle(200);
  gui::SaveScreenshot(gui::MainFrame(), "server_window_tab");
  ClickTabCloseButton(doc->GetFirstView()->GetFrame());
  EXPECT_TRUE(gui::WaitUntil([&] { return !IsOpen(doc); }));
}

TEST_F(ChildFramesTest, CtrlF4AndCtrlWCloseTheActiveWindow) {
  gui::UseDemoServer();
  for (int key : {int(WXK_F4), int('W')}) {
    CVeltraneDoc* doc = gui::OpenServerWindow();
    ASSERT_NE(doc, nullptr);
    gui::Settle(200);
    wxUIActionSimulator simulator;
    simulator.Char(key, wxMOD_CONTROL);
    EXPECT_TRUE(gui::WaitUntil([&] { return !IsOpen(doc); })) << key;
  }
}

// The close box closes its own window; "Close" on the page closes every window of the kind.
TEST_F(ChildFramesTest, TheTabCloseButtonClosesOneDetailsWindow) {
  gui::UseDemoServer();
  OpenFilterDetails(testing::AdministratorControl("demo"), "HD:Incident Goto");
  OpenFilterDetails(testing::AdministratorControl("demo"), "HD:Incident Warn Due");
  std::vector<wxDocument*> docs = gui::DetailsDocumentsOf(DetailsKind::Filter);
  ASSERT_EQ(docs.size(), 2u);
  gui::Settle(200);
  ClickTabCloseButton(docs.back()->GetFirstView()->GetFrame());
  EXPECT_TRUE(gui::WaitUntil([&] { return !IsOpen(docs.back()); }));
  EXPECT_TRUE(IsOpen(docs.front()));
}

TEST_F(ChildFramesTest, TheTabShowsTheTitleBesideItsCloseButton) {
  gui::UseDemoServer();
  OpenFilterDetails(testing::AdministratorControl("demo"), "HD:Incident Goto");
  std::vector<wxDocument*> docs = gui::DetailsDocumentsOf(DetailsKind::Filter);
  ASSERT_EQ(docs.size(), 1u);
  auto* frame = dynamic_cast<VltChildFrame*>(docs.front()->GetFirstView()->GetFrame());
  ASSERT_NE(frame, nullptr);
  gui::Settle(100);
  EXPECT_FALSE(TabCloseButtonScreenRect(frame).IsEmpty());
  frame->SetTitle("Another title");  // a new title keeps the button
  gui::Settle(100);
  EXPECT_FALSE(TabCloseButtonScreenRect(frame).IsEmpty());
}

CLeftView* TreeView(CVeltraneDoc* doc) { return dynamic_cast<CLeftView*>(doc->GetFirstView()); }

// The focused window and its parents, for a failure's message.
std::string FocusChain() {
  std::string chain;
  for (wxWindow* window = wxWindow::FindFocus(); window != nullptr; window = window->GetParent()) {
    chain += FromWx(window->GetClassInfo()->GetClassName()) + " ";
  }
  return chain.empty() ? "no focus" : chain;
}

// Only Tab, as a person who does not use the mouse: from the tree through the search bar's
// controls in the order they stand (the View By check box, the criterion, its menu button, the
// search text, the search button) to the list and round to the tree, and Shift+Tab back. The
// frame itself and its tab never take the focus on the way.
TEST_F(ChildFramesTest, TabWalksTheServerWindowAndRound) {
  gui::UseDemoServer();
  CVeltraneDoc* doc = gui::OpenServerWindow();
  ASSERT_NE(doc, nullptr);
  CLeftView* view = TreeView(doc);
  CChildFrame* frame = view->Frame();
  VeltraneSearch* bar = frame->SearchBar();
  ASSERT_TRUE(gui::SelectTreeItem(view->Tree(), "Active Links"));
  gui::Settle(200);
  view->Tree()->SetFocus();
  ASSERT_TRUE(gui::WaitUntil([&] { return gui::HasFocusIn(view->Tree()); }));
  const std::vector<wxWindow*> walk = {view->Tree(),
                                       bar->viewByCheck,
                                       bar->criterionEdit,
                                       bar->criteriaButton,
                                       bar->searchEdit,
                                       bar->searchButton,
                                       frame->ResultsView()->List(ObjectType::ActiveLinks),
                                       view->Tree()};
  for (std::size_t step = 1; step < walk.size(); ++step) {
    gui::PressTab();
    EXPECT_TRUE(gui::WaitUntil([&] { return gui::HasFocusIn(walk[step]); }))
        << "Tab " << step << ": " << FocusChain();
  }
  for (std::size_t step = walk.size() - 1; step-- > 0;) {
    gui::PressTab(false);
    EXPECT_TRUE(gui::WaitUntil([&] { return gui::HasFocusIn(walk[step]); }))
        << "Shift+Tab to " << step << ": " << FocusChain();
  }
  gui::SaveScreenshot(gui::MainFrame(), "server_window_tab_walk");
}

// A details window's Tab walk reaches "Close" and goes round to the tree.
TEST_F(ChildFramesTest, TabReachesCloseInADetailsWindow) {
  gui::UseDemoServer();
  OpenFilterDetails(testing::AdministratorControl("demo"), "HD:Incident Goto");
  std::vector<wxDocument*> docs = gui::DetailsDocumentsOf(DetailsKind::Filter);
  ASSERT_EQ(docs.size(), 1u);
  auto* view = dynamic_cast<DetailsView*>(docs.front()->GetFirstView());
  wxWindow* close = view->GetFrame()->FindWindow(ids::kDetailsClose);
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(gui::WaitUntil([&] { return gui::HasFocusIn(view->InitialFocus()); }));
  bool reached = false;
  for (int step = 0; step < 40 && !reached; ++step) {
    gui::PressTab();
    gui::Settle(50);
    ASSERT_TRUE(gui::HasFocusIn(view->GetFrame())) << "Tab " << step << ": " << FocusChain();
    reached = gui::HasFocusIn(close);
  }
  EXPECT_TRUE(reached);
  gui::PressTab();
  EXPECT_TRUE(gui::WaitUntil([&] { return gui::HasFocusIn(view->InitialFocus()); }))
      << FocusChain();
}

// After Ctrl+W the window that comes forward has the focus in its tree: Down moves there, and
// the next Ctrl+W closes it. A details window keeps the Window menu while it is active.
TEST_F(ChildFramesTest, TheWindowThatComesForwardHasTheFocus) {
  gui::UseDemoServer();
  CVeltraneDoc* doc = gui::OpenServerWindow();
  ASSERT_NE(doc, nullptr);
  wxTreeCtrl* tree = TreeView(doc)->Tree();
  OpenFilterDetails(testing::AdministratorControl("demo"), "HD:Incident Goto");
  std::vector<wxDocument*> docs = gui::DetailsDocumentsOf(DetailsKind::Filter);
  ASSERT_EQ(docs.size(), 1u);
  wxWindow* details = docs.front()->GetFirstView()->GetFrame();
  ASSERT_TRUE(gui::WaitUntil([&] { return gui::MainFrame()->GetActiveChild() == details; }));
  ASSERT_NE(gui::MainFrame()->GetActiveChild()->GetMenuBar(), nullptr);
  EXPECT_EQ(FromWx(gui::MainFrame()->GetActiveChild()->GetMenuBar()->GetMenuLabel(3)), "&Window");
  gui::Settle(200);

  wxUIActionSimulator simulator;
  simulator.Char('W', wxMOD_CONTROL);
  ASSERT_TRUE(gui::WaitUntil([&] { return !IsOpen(docs.front()); }));
  EXPECT_TRUE(gui::WaitUntil([&] { return gui::HasFocusIn(tree); })) << FocusChain();
  const wxString before = tree->GetItemText(tree->GetSelection());
  simulator.Char(WXK_DOWN);
  EXPECT_TRUE(gui::WaitUntil([&] { return tree->GetItemText(tree->GetSelection()) != before; }));
  simulator.Char('W', wxMOD_CONTROL);
  EXPECT_TRUE(gui::WaitUntil([&] { return !IsOpen(doc); }));
}

// The Window menu of any window lists the open windows in the order they opened, the active
// one ticked; choosing the server window brings it forward with the focus in it.
TEST_F(ChildFramesTest, TheWindowMenuListsTheWindowsAndBringsOneForward) {
  gui::UseDemoServer();
  CVeltraneDoc* doc = gui::OpenServerWindow();
  ASSERT_NE(doc, nullptr);
  OpenFilterDetails(testing::AdministratorControl("demo"), "HD:Incident Goto");
  std::vector<wxDocument*> docs = gui::DetailsDocumentsOf(DetailsKind::Filter);
  ASSERT_EQ(docs.size(), 1u);
  auto* details = dynamic_cast<wxMDIChildFrame*>(docs.front()->GetFirstView()->GetFrame());
  ASSERT_TRUE(gui::WaitUntil([&] { return gui::MainFrame()->GetActiveChild() == details; }));
  gui::Settle(200);  // the main window shows a new tab at its next idle time
  wxMenuBar* bar = details->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  wxMenu* window = bar->GetMenu(bar->FindMenu("Window"));
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->GetMenuItemCount(), 5u);
  const wxMenuItem* first = window->FindItemByPosition(3);
  const wxMenuItem* second = window->FindItemByPosition(4);
  EXPECT_EQ(FromWx(first->GetItemLabel()), "&1 " + FromWx(doc->GetTitle()));
  EXPECT_EQ(FromWx(second->GetItemLabel()), "&2 " + FromWx(details->GetTitle()));
  EXPECT_FALSE(first->IsChecked());
  EXPECT_TRUE(second->IsChecked());

  wxCommandEvent choose(wxEVT_MENU, first->GetId());
  choose.SetEventObject(window);
  window->ProcessEvent(choose);
  wxWindow* server = doc->GetFirstView()->GetFrame();
  EXPECT_TRUE(gui::WaitUntil([&] { return gui::MainFrame()->GetActiveChild() == server; }));
  // The focus goes back to the control that had it there (the toolkit's way with tabs).
  EXPECT_TRUE(gui::WaitUntil([&] { return gui::HasFocusIn(server); })) << FocusChain();
  EXPECT_NE(wxWindow::FindFocus(), server);
}

// The items after Cascade, Tile and the separator of a window's Window menu, "*" after the
// ticked one.
std::vector<std::string> WindowItems(wxMDIChildFrame* frame) {
  std::vector<std::string> items;
  wxMenuBar* bar = frame->GetMenuBar();
  wxMenu* menu = bar != nullptr ? bar->GetMenu(bar->FindMenu("Window")) : nullptr;
  if (menu == nullptr) return {"no Window menu"};
  for (std::size_t i = 3; i < menu->GetMenuItemCount(); ++i) {
    const wxMenuItem* item = menu->FindItemByPosition(i);
    items.push_back(FromWx(item->GetItemLabel()) + (item->IsChecked() ? " *" : ""));
  }
  return items;
}

wxMDIChildFrame* FrameOf(wxDocument* doc) {
  return dynamic_cast<wxMDIChildFrame*>(doc->GetFirstView()->GetFrame());
}

// GTK sizes a menu before the program hears that it opens, so the Window menu of every window
// reads right before it opens: as windows open, take a new title, come forward and close. The
// open event itself changes nothing.
TEST_F(ChildFramesTest, TheWindowMenuIsMadeAsTheWindowsChangeNotAsItOpens) {
  gui::UseDemoServer();
  CVeltraneDoc* doc = gui::OpenServerWindow();
  ASSERT_NE(doc, nullptr);
  wxMDIChildFrame* server = FrameOf(doc);
  const std::string serverTitle = FromWx(server->GetTitle());
  EXPECT_EQ(WindowItems(server), std::vector<std::string>{"&1 " + serverTitle + " *"});

  OpenFilterDetails(testing::AdministratorControl("demo"), "HD:Incident Goto");
  std::vector<wxDocument*> docs = gui::DetailsDocumentsOf(DetailsKind::Filter);
  ASSERT_EQ(docs.size(), 1u);
  auto* details = dynamic_cast<VltChildFrame*>(FrameOf(docs.front()));
  ASSERT_TRUE(gui::WaitUntil([&] { return gui::MainFrame()->GetActiveChild() == details; }));
  const std::string detailsTitle = FromWx(details->GetTitle());
  const std::vector<std::string> both = {"&1 " + serverTitle, "&2 " + detailsTitle + " *"};
  EXPECT_EQ(WindowItems(details), both);
  EXPECT_EQ(WindowItems(server), both);

  wxMenuBar* bar = details->GetMenuBar();
  wxMenu* menu = bar->GetMenu(bar->FindMenu("Window"));
  const wxMenuItem* item = menu->FindItemByPosition(3);
  wxMenuEvent open(wxEVT_MENU_OPEN, 0, menu);
  open.SetEventObject(menu);
  menu->ProcessEvent(open);
  details->HandleWindowEvent(open);
  EXPECT_EQ(menu->FindItemByPosition(3), item);

  details->SetTitle("Another & title");
  EXPECT_EQ(WindowItems(server),
            (std::vector<std::string>{"&1 " + serverTitle, "&2 Another && title *"}));

  server->Activate();
  ASSERT_TRUE(gui::WaitUntil([&] { return gui::MainFrame()->GetActiveChild() == server; }));
  EXPECT_EQ(WindowItems(details),
            (std::vector<std::string>{"&1 " + serverTitle + " *", "&2 Another && title"}));

  ASSERT_TRUE(docs.front()->Close());
  docs.front()->DeleteAllViews();
  EXPECT_EQ(WindowItems(server), std::vector<std::string>{"&1 " + serverTitle + " *"});
}

// Ctrl+W brings forward the window the closing one was opened from, not the tab beside it (a
// second server window stands between them): a details window goes back to its server
// window; one opened from a details window that closed first goes back to where that one came
// from; windows opened from one server window go back to it in any order. The keyboard works
// there at once.
TEST_F(ChildFramesTest, CtrlWBringsForwardTheWindowItWasOpenedFrom) {
  gui::UseDemoServer();
  CVeltraneDoc* firstDoc = gui::OpenServerWindow();
  ASSERT_NE(firstDoc, nullptr);
  ASSERT_NE(gui::OpenServerWindow(), nullptr);
  wxMDIChildFrame* first = FrameOf(firstDoc);
  const auto active = [] { return gui::MainFrame()->GetActiveChild(); };
  const auto bringForward = [&](wxMDIChildFrame* frame) {
    frame->Activate();
    return gui::WaitUntil([&] { return active() == frame; });
  };
  // Opens the filter's window from the active one; its frame once it is the active window.
  const auto open = [&](const char* filter) -> wxMDIChildFrame* {
    const std::size_t before = gui::DetailsDocumentsOf(DetailsKind::Filter).size();
    OpenFilterDetails(testing::AdministratorControl("demo"), filter);
    const std::vector<wxDocument*> docs = gui::DetailsDocumentsOf(DetailsKind::Filter);
    if (docs.size() != before + 1) return nullptr;
    wxMDIChildFrame* frame = FrameOf(docs.back());
    return gui::WaitUntil([&] { return active() == frame; }) ? frame : nullptr;
  };
  ASSERT_TRUE(bringForward(first));
  wxMDIChildFrame* goTo = open("HD:Incident Goto");
  ASSERT_NE(goTo, nullptr);
  wxMDIChildFrame* fromGoTo = open("HD:Incident Warn Due");  // opened from the details window
  ASSERT_NE(fromGoTo, nullptr);
  ASSERT_TRUE(bringForward(first));
  wxMDIChildFrame* third = open("HD:Incident Distribute");
  ASSERT_NE(third, nullptr);
  gui::Settle(200);

  // Tabs: first server, second server, then the three details windows in that order.
  for (wxMDIChildFrame* closing : {goTo, third, fromGoTo}) {
    ASSERT_TRUE(bringForward(closing));
    gui::Settle(100);
    wxWeakRef<wxMDIChildFrame> alive(closing);
    wxUIActionSimulator simulator;
    simulator.Char('W', wxMOD_CONTROL);
    ASSERT_TRUE(gui::WaitUntil([&] { return !alive; }));
    EXPECT_EQ(active(), first);
    EXPECT_TRUE(gui::WaitUntil([&] { return gui::HasFocusIn(first); })) << FocusChain();
  }
}

}  // namespace
}  // namespace veltrane
