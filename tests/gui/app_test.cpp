// Start-up, the main frame, its menus, toolbar and status bar, and the About box.

#include <gtest/gtest-spi.h>
#include <gtk/gtk.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

#include "app/ui/about_dialog.h"
#include "app/ui/alpha_toolbar.h"
#include "app/ui/assertion_handler.h"
#include "app/ui/main_frame.h"
#include "common/messages.h"
#include "common/settings/app_folders.h"
#include "common/ui/document_windows.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "support/gui_testing.h"

VELTRANE_EXPECT_MODAL(veltrane::CAboutDlg);

namespace veltrane {
namespace {

using gui::MainFrame;

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gui::StartLoggedIn());
    gui::Settle();
  }

  static void CloseAllWindows() {
    wxDocManager::GetDocumentManager()->CloseDocuments(true);
    gui::Settle();
  }

  static bool Enabled(int command) {
    MainFrame()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    wxMenuBar* bar = MainFrame()->GetActiveChild() != nullptr &&
                             MainFrame()->GetActiveChild()->GetMenuBar() != nullptr
                         ? MainFrame()->GetActiveChild()->GetMenuBar()
                         : MainFrame()->GetMenuBar();
    bar->UpdateMenus();
    const bool menuEnabled = bar->IsEnabled(command);
    wxToolBar* tools = MainFrame()->GetToolBar();
    if (tools->FindById(command) != nullptr) {
      EXPECT_EQ(tools->GetToolEnabled(command), menuEnabled) << command;
    }
    return menuEnabled;
  }
};

// Runs first: without a window manager a dialog shown after other windows came and went may
// stay unmapped for the screenshot.
TEST_F(AppTest, AboutBoxTexts) {
  CAboutDlg about(MainFrame());
  auto text = [&](int id) { return FromWx(about.FindWindow(id)->GetLabel()); };
  EXPECT_EQ(FromWx(about.GetTitle()), "About Veltrane");
  EXPECT_EQ(text(ids::kAboutArsVersionText), "ARS 7.x");
  EXPECT_EQ(text(ids::kAboutProduct), "Veltrane 8.0");
  EXPECT_EQ(text(ids::kAboutBuildText), "Build - 120510-8");
  EXPECT_EQ(text(ids::kAboutNotice), CAboutDlg::MakerNotice());
  EXPECT_EQ(text(ids::kAboutWebLink), CAboutDlg::WebAddress());
  EXPECT_TRUE(about.HasBitmap());
  EXPECT_EQ(about.Mode(), BitmapMode::TopCentre);
  about.Show();
  gui::SaveScreenshot(&about, "about_box");

  // The command runs the box modally.
  wxTEST_DIALOG(MainFrame()->ProcessCommand(ids::kAppAbout), wxExpectModal<CAboutDlg>(wxID_OK));
}

TEST_F(AppTest, DataFolderIsBuiltUnderTheLocalDataFolder) {
  const std::filesystem::path expected =
      std::filesystem::path(gui::TestDataHome()) / "Veltrane" / "Veltrane8";
  EXPECT_TRUE(std::filesystem::is_directory(expected));
  EXPECT_EQ(UserDataFolder(), expected.string() + "/");
  EXPECT_FALSE(StartFolder().empty());
  EXPECT_EQ(StartFolder().back(), '/');
}

// The frame opens at its default size (the window's own, as GTK sizes windows: a window
// manager adds its frame around it) wherever the window manager puts it, and keeps the size
// and place the person gives it when it is shown again.
TEST_F(AppTest, MainFrameTitleAndSize) {
  CloseAllWindows();
  EXPECT_EQ(FromWx(MainFrame()->GetTitle()), "Veltrane 8.0");
  EXPECT_TRUE(MainFrame()->IsShown());
  int width = 0, height = 0;
  gtk_window_get_size(GTK_WINDOW(MainFrame()->GetHandle()), &width, &height);
  EXPECT_EQ(wxSize(width, height), wxSize(CMainFrame::kWidth, CMainFrame::kHeight));
  MainFrame()->SetSize(40, 30, 600, 500);
  ASSERT_TRUE(gui::WaitUntil([] { return MainFrame()->GetSize() == wxSize(600, 500); }));
  MainFrame()->Hide();
  MainFrame()->Show();
  gui::Settle(300);
  EXPECT_EQ(MainFrame()->GetSize(), wxSize(600, 500));
  EXPECT_EQ(MainFrame()->GetPosition(), wxPoint(40, 30));
  MainFrame()->SetSize(CMainFrame::kWidth, CMainFrame::kHeight);
  gui::Settle();
}

TEST_F(AppTest, MenusOfTheMainFrame) {
  CloseAllWindows();
  wxMenuBar* bar = MainFrame()->GetMenuBar();
  ASSERT_EQ(bar->GetMenuCount(), 4u);
  const char* titles[] = {"&File", "&View", "&Tools", "&Help"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(FromWx(bar->GetMenuLabel(i)), titles[i]);
  EXPECT_EQ(FromWx(wxStripMenuCodes(bar->GetLabel(ids::kFileNew))), "Veltrane Search");
  EXPECT_EQ(FromWx(wxStripMenuCodes(bar->GetLabel(ids::kQuickExport))), "Export Definitions");
  EXPECT_EQ(FromWx(bar->GetLabel(ids::kAppAbout)), "&About Veltrane...");
  EXPECT_EQ(FromWx(bar->GetHelpString(ids::kFileNew)), "Open a new server window");
  // Every menu and every item has a mnemonic of its own within its menu.
  for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
    std::set<wxChar> letters;
    for (const wxMenuItem* item : bar->GetMenu(i)->GetMenuItems()) {
      if (item->IsSeparator()) continue;
      const wxString label = item->GetItemLabel().BeforeFirst('\t');
      const int amp = label.Find('&');
      ASSERT_NE(amp, wxNOT_FOUND) << FromWx(label);
      EXPECT_TRUE(letters.insert(wxToupper(label[static_cast<size_t>(amp) + 1])).second)
          << FromWx(label);
    }
  }
}

// Ctrl+Q quits, from wherever the keyboard is in the main window.
TEST_F(AppTest, CtrlQQuits) {
  const wxMenuItem* exit = MainFrame()->GetMenuBar()->FindItem(ids::kAppExit);
  ASSERT_NE(exit, nullptr);
  const std::unique_ptr<wxAcceleratorEntry> accel(exit->GetAccel());
  ASSERT_NE(accel, nullptr);
  EXPECT_EQ(accel->GetFlags(), wxACCEL_CTRL);
  EXPECT_EQ(accel->GetKeyCode(), 'Q');
  // The key reaches the Exit command (which would end the test program: it is caught here).
  int exits = 0;
  const auto catchExit = [&exits](wxCommandEvent&) { ++exits; };
  MainFrame()->Bind(wxEVT_MENU, catchExit, ids::kAppExit);
  MainFrame()->Raise();
  MainFrame()->SetFocus();
  gui::Settle(200);
  wxUIActionSimulator input;
  input.Char('q', wxMOD_CONTROL);
  EXPECT_TRUE(gui::WaitUntil([&] { return exits == 1; }));
  MainFrame()->Unbind(wxEVT_MENU, catchExit, ids::kAppExit);
}

TEST_F(AppTest, ToolbarButtonsTooltipsAndPrompts) {
  wxToolBar* tools = MainFrame()->GetToolBar();
  ASSERT_NE(tools, nullptr);
  const int expected[] = {ids::kFileNew,        ids::kQuickExport, ids::kColumnPreferences, -1,
                          ids::kDateConversion, ids::kAppAbout};
  ASSERT_EQ(tools->GetToolsCount(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(i));
    if (expected[i] < 0) {
      EXPECT_TRUE(tool->IsSeparator());
    } else {
      EXPECT_EQ(tool->GetId(), expected[i]);
      EXPECT_TRUE(tool->GetDisabledBitmap().IsOk());
    }
  }
  EXPECT_EQ(FromWx(tools->GetToolShortHelp(ids::kQuickExport)), "Quick Export");
  EXPECT_EQ(FromWx(tools->GetToolLongHelp(ids::kColumnPreferences)),
            "Edit the columns that are returned during a search");
}

bool SamePixels(const wxBitmap& a, const wxBitmap& b) {
  const wxImage x = a.ConvertToImage();
  const wxImage y = b.ConvertToImage();
  if (x.GetSize() != y.GetSize() || x.HasAlpha() != y.HasAlpha()) return false;
  const std::size_t pixels = static_cast<std::size_t>(x.GetWidth()) * x.GetHeight();
  if (std::memcmp(x.GetData(), y.GetData(), pixels * 3) != 0) return false;
  return !x.HasAlpha() || std::memcmp(x.GetAlpha(), y.GetAlpha(), pixels) == 0;
}

// The toolbar picture is 32-bit: its three kinds keep their alpha, and the tool under the mouse
// shows its hot picture until the mouse leaves it.
TEST_F(AppTest, ToolbarPicturesHaveAlphaAndTheToolUnderTheMouseShowsItsHotPicture) {
  auto* tools = dynamic_cast<CAlphaToolBar*>(MainFrame()->GetToolBar());
  ASSERT_NE(tools, nullptr);
  const CAlphaImageList& images = tools->Images();
  EXPECT_EQ(images.ColourDepth(), 32);
  for (ToolbarImageKind kind :
       {ToolbarImageKind::Normal, ToolbarImageKind::Hot, ToolbarImageKind::Disabled}) {
    ASSERT_NE(images.GetImageList(kind), nullptr);
    ASSERT_EQ(images.GetImageList(kind)->size(), 5u);
    for (const wxBitmap& image : *images.GetImageList(kind)) {
      const wxImage pixels = image.ConvertToImage();
      ASSERT_TRUE(pixels.HasAlpha());
      EXPECT_EQ(pixels.GetAlpha(0, 0), 0);  // a transparent corner
    }
  }
  const auto& normal = *images.GetImageList(ToolbarImageKind::Normal);
  const auto& hot = *images.GetImageList(ToolbarImageKind::Hot);
  EXPECT_FALSE(SamePixels(normal[0], hot[0]));
  tools->OnMouseEnter(ids::kFileNew);
  EXPECT_TRUE(SamePixels(tools->FindById(ids::kFileNew)->GetNormalBitmap(), hot[0]));
  tools->OnMouseEnter(ids::kAppAbout);
  EXPECT_TRUE(SamePixels(tools->FindById(ids::kFileNew)->GetNormalBitmap(), normal[0]));
  EXPECT_TRUE(SamePixels(tools->FindById(ids::kAppAbout)->GetNormalBitmap(), hot[4]));
  tools->OnMouseEnter(wxID_ANY);
  EXPECT_TRUE(SamePixels(tools->FindById(ids::kAppAbout)->GetNormalBitmap(), normal[4]));
}

// Counts the timer events that reach a window.
class TimerEventCount : public wxEventFilter {
 public:
  explicit TimerEventCount(wxEvtHandler* owner) : m_owner(owner) { wxEvtHandler::AddFilter(this); }
  ~TimerEventCount() override { wxEvtHandler::RemoveFilter(this); }
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() == wxEVT_TIMER &&
        static_cast<wxTimerEvent&>(event).GetTimer().GetOwner() == m_owner) {
      ++count;
    }
    return Event_Skip;
  }
  int count = 0;

 private:
  wxEvtHandler* m_owner;
};

// The middle of a tool on the screen, where GTK laid the tool out.
wxPoint ToolCentre(wxToolBar* tools, int id) {
  GtkWidget* item =
      GTK_WIDGET(gtk_toolbar_get_nth_item(tools->GTKGetToolbar(), tools->GetToolPos(id)));
  GtkAllocation place;
  gtk_widget_get_allocation(item, &place);
  int x = 0;
  int y = 0;
  gtk_widget_translate_coordinates(item, tools->GetHandle(), place.width / 2, place.height / 2, &x,
                                   &y);
  return tools->GetScreenPosition() + wxPoint(x, y);
}

// While the pointer rests on a tool, the check that lets go of the hot tool runs again and
// again and finds the pointer still there; once the pointer leaves, the tool lets go. The first
// tool and the last, after the separator.
TEST_F(AppTest, AToolKeepsItsHotPictureWhileThePointerRestsOnIt) {
  auto* tools = dynamic_cast<CAlphaToolBar*>(MainFrame()->GetToolBar());
  ASSERT_NE(tools, nullptr);
  MainFrame()->Raise();
  ASSERT_TRUE(gui::WaitUntil([] { return MainFrame()->IsActive(); }));
  wxStatusBar* status = MainFrame()->GetStatusBar();
  const auto& normal = *tools->Images().GetImageList(ToolbarImageKind::Normal);
  const auto& hot = *tools->Images().GetImageList(ToolbarImageKind::Hot);
  const struct {
    int tool;
    std::size_t image;
    const char* prompt;
  } cases[] = {{ids::kFileNew, 0, "Open a new server window"},
               {ids::kAppAbout, 4, "Display program information, version number and copyright"}};
  wxUIActionSimulator simulator;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    simulator.MouseMove(ToolCentre(tools, c.tool));
    ASSERT_TRUE(gui::WaitUntil([&] { return tools->HotTool() == c.tool; }));

    TimerEventCount checks(tools);
    ASSERT_TRUE(gui::WaitUntil([&] { return checks.count >= 5; }));
    EXPECT_EQ(tools->HotTool(), c.tool);
    EXPECT_EQ(FromWx(status->GetStatusText(0)), c.prompt);
    EXPECT_TRUE(SamePixels(tools->FindById(c.tool)->GetNormalBitmap(), hot[c.image]));

    simulator.MouseMove(tools->GetScreenPosition() +
                        wxPoint(tools->GetSize().x / 2, tools->GetSize().y + 60));
    ASSERT_TRUE(gui::WaitUntil([&] { return tools->HotTool() == wxID_ANY; }));
    EXPECT_EQ(FromWx(status->GetStatusText(0)), "Ready");
    EXPECT_TRUE(SamePixels(tools->FindById(c.tool)->GetNormalBitmap(), normal[c.image]));
  }
}

// The login of a new server window holds the pointer while it shows, so the toolbar never hears
// that the pointer left the button it came from: "Ready" and the plain picture come back all
// the same, once the pointer is on the login and after it closed.
TEST_F(AppTest, TheNewSearchButtonLetsGoOnceTheLoginHasThePointer) {
  auto* tools = dynamic_cast<CAlphaToolBar*>(MainFrame()->GetToolBar());
  ASSERT_NE(tools, nullptr);
  wxStatusBar* status = MainFrame()->GetStatusBar();
  const wxPoint button =
      tools->GetScreenPosition() + wxPoint(tools->GetToolSize().x / 2 + 2, tools->GetSize().y / 2);
  wxUIActionSimulator simulator;
  simulator.MouseMove(button);
  ASSERT_TRUE(gui::WaitUntil([&] { return tools->HotTool() == ids::kFileNew; }));
  EXPECT_EQ(FromWx(status->GetStatusText(0)), "Open a new server window");

  gui::AllowRealModalDialogs realLogin;
  std::string statusWhileLogin;
  int hotWhileLogin = 0;
  gui::WhenShown(
      [] {
        for (wxWindow* window : wxTopLevelWindows) {
          if (auto* login = dynamic_cast<Login*>(window)) return static_cast<wxWindow*>(login);
        }
        return static_cast<wxWindow*>(nullptr);
      },
      [&](wxWindow* login) {
        wxUIActionSimulator().MouseMove(login->GetScreenRect().GetPosition() +
                                        wxPoint(login->GetSize().x / 2, 10));
        gui::Settle(500);
        statusWhileLogin = FromWx(status->GetStatusText(0));
        hotWhileLogin = tools->HotTool();
        static_cast<wxDialog*>(login)->EndModal(wxID_CANCEL);
      });
  simulator.MouseClick();
  ASSERT_TRUE(gui::WaitUntil([&] { return !statusWhileLogin.empty(); }));
  EXPECT_EQ(statusWhileLogin, "Ready");
  EXPECT_EQ(hotWhileLogin, wxID_ANY);
  gui::Settle(300);
  EXPECT_EQ(FromWx(status->GetStatusText(0)), "Ready");
  EXPECT_EQ(tools->HotTool(), wxID_ANY);
  const auto& normal = *tools->Images().GetImageList(ToolbarImageKind::Normal);
  EXPECT_TRUE(SamePixels(tools->FindById(ids::kFileNew)->GetNormalBitmap(), normal[0]));
}

TEST_F(AppTest, ServerWindowCommandsGreyWithoutServerWindow) {
  CloseAllWindows();
  EXPECT_FALSE(Enabled(ids::kQuickExport));
  EXPECT_FALSE(Enabled(ids::kColumnPreferences));
  EXPECT_TRUE(Enabled(ids::kFileNew));
  EXPECT_TRUE(Enabled(ids::kAppAbout));

  wxTEST_DIALOG(MainFrame()->ProcessCommand(ids::kFileNew),
                gui::ExpectLogin(gui::LogInAsAdministrator()));
  ASSERT_TRUE(gui::WaitUntil([] { return MainFrame()->GetActiveChild() != nullptr; }));
  EXPECT_TRUE(Enabled(ids::kQuickExport));
  EXPECT_TRUE(Enabled(ids::kColumnPreferences));
  EXPECT_EQ(FromWx(MainFrame()->GetActiveChild()->GetMenuBar()->GetMenuLabel(3)), "&Window");
  gui::SaveScreenshot(MainFrame(), "main_frame");
  CloseAllWindows();
  EXPECT_FALSE(Enabled(ids::kColumnPreferences));
}

TEST_F(AppTest, StatusBarPanes) {
  wxStatusBar* status = MainFrame()->GetStatusBar();
  ASSERT_NE(status, nullptr);
  ASSERT_EQ(status->GetFieldsCount(), 4);
  EXPECT_EQ(FromWx(status->GetStatusText(0)), "Ready");
  for (int pane = 1; pane < 4; ++pane) {
    const std::string text = FromWx(status->GetStatusText(pane));
    EXPECT_TRUE(text.empty() || text == (pane == 1 ? "CAP" : pane == 2 ? "NUM" : "SCRL")) << text;
  }
}

TEST_F(AppTest, ActivateOpenDocumentMatchesExactTitleOnly) {
  CloseAllWindows();
  wxTEST_DIALOG(MainFrame()->ProcessCommand(ids::kFileNew),
                gui::ExpectLogin(gui::LogInAsAdministrator()));
  ASSERT_TRUE(gui::WaitUntil([] { return MainFrame()->GetActiveChild() != nullptr; }));
  const std::string title = FromWx(MainFrame()->GetActiveChild()->GetTitle());
  EXPECT_TRUE(ActivateOpenDocument(title));
  std::string other = title;
  other[0] = static_cast<char>(std::tolower(other[0]));
  EXPECT_FALSE(ActivateOpenDocument(other));
  CloseAllWindows();
}

void FailAnAssertion(const char* message) { wxFAIL_MSG(message); }
constexpr int kFailAnAssertionLine = __LINE__ - 1;

// A build for users writes a failed assertion to standard error, once for each place that
// fails, and goes on without a box; the tests' own handler makes every assertion a failure.
TEST_F(AppTest, AFailedAssertionIsLoggedOnceInABuildForUsersAndFailsATest) {
  const wxAssertHandler_t tests = wxSetAssertHandler(LogAssertionOnce);
  ::testing::internal::CaptureStderr();
  for (int time = 0; time < 3; ++time) FailAnAssertion("the first place");
  wxFAIL_MSG("a second place");
  FailAnAssertion("the first place, again");
  const std::string logged = ::testing::internal::GetCapturedStderr();
  wxSetAssertHandler(tests);
  const std::string first = std::string("veltrane: assertion \"Assert failure\" failed in ") +
                            "FailAnAssertion() at " + __FILE__ + ":" +
                            std::to_string(kFailAnAssertionLine) + ": the first place\n";
  EXPECT_EQ(logged.substr(0, first.size()), first);
  EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 2) << logged;
  EXPECT_NE(logged.find(": a second place\n"), std::string::npos) << logged;
  EXPECT_TRUE(MainFrame()->IsShown());

  EXPECT_NONFATAL_FAILURE(FailAnAssertion("in a test"), "wx assertion in FailAnAssertion");
}

// An exception that escapes a command handler (a library's: memory, the file system) is shown
// with its reason, and the program and its windows go on.
TEST_F(AppTest, AnExceptionFromAHandlerIsShownAndTheProgramGoesOn) {
  const int command = wxWindow::NewControlId();
  MainFrame()->Bind(
      wxEVT_MENU, [](wxCommandEvent&) { throw std::runtime_error("disk full"); }, command);
  wxCommandEvent event(wxEVT_MENU, command);
  bool handled = true;
  wxTEST_DIALOG(handled = MainFrame()->HandleWindowEvent(event),
                gui::ExpectMessageBox(UnexpectedErrorText("disk full"), wxOK, wxICON_ERROR));
  EXPECT_FALSE(handled);
  EXPECT_TRUE(MainFrame()->IsShown());
  wxTEST_DIALOG(MainFrame()->ProcessCommand(ids::kAppAbout), wxExpectModal<CAboutDlg>(wxID_OK));
}

}  // namespace
}  // namespace veltrane
