// The windows inside the main window close as a Windows child window's close box does: from the
// close button on their tab, and from Ctrl+F4 and Ctrl+W.

#include <wx/uiaction.h>

#include <algorithm>

#include "app/ui/main_frame.h"
#include "common/ui/tab_close_button.h"
#include "common/ui/vlt_child_frame.h"
#include "details/ui/details_openers.h"
#include "details/ui/details_view.h"
#include "serverwindow/ui/veltrane_doc.h"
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

}  // namespace
}  // namespace veltrane
