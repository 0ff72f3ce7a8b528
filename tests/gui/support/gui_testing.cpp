/*
 * Runs the GUI tests inside the real application. main prepares a temporary data folder, the
 * application object and the hooks, and RUN_ALL_TESTS then takes the place of the application's
 * main loop, so the program gets its events when a test calls Settle or WaitUntil or shows a modal
 * dialog. The application starts at most once per process: the first start's result stays in
 * g_started and later calls return it. Files that start-up reads must therefore be written before
 * the first start.
 */
#include "gui_testing.h"

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "app/servers_file.h"
#include "app/ui/main_frame.h"
#include "common/settings/app_folders.h"
#include "common/ui/document_windows.h"
#include "common/ui/wx_string.h"
#include "serverwindow/ui/server_window_templates.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace veltrane::gui {
namespace {

// Empty until a start was tried, then its result. main also reads it to decide whether the
// application needs shutting down.
std::optional<bool> g_started;
std::string g_dataHome;
std::unique_ptr<testing::TestServerDirectory> g_servers;
// A count rather than a flag, so that AllowRealModalDialogs objects may nest.
int g_realModalDialogs = 0;

// Answers a modal dialog that no wxTEST_DIALOG expected (or that its hook let through) with
// Cancel, after failing the test: a dialog shown for real would wait for a person forever.
class UnexpectedDialogHook : public wxModalDialogHook {
 protected:
  // wxID_NONE lets the dialog be shown as usual; another value becomes the result of ShowModal
  // without the dialog appearing.
  int Enter(wxDialog* dialog) override {
    if (g_realModalDialogs > 0) return wxID_NONE;
    ADD_FAILURE() << "a modal dialog \"" << FromWx(dialog->GetTitle())
                  << "\" was shown outside wxTEST_DIALOG";
    return wxID_CANCEL;
  }
};

// Reports a wx assertion as a test failure at the place that asserted, then returns, so the test
// runs on.
void GtestAssertHandler(const wxString& file, int line, const wxString& func, const wxString& cond,
                        const wxString& msg) {
  ADD_FAILURE_AT(FromWx(file).c_str(), line)
      << "wx assertion in " << FromWx(func) << ": " << FromWx(cond) << " " << FromWx(msg);
}

// Message box answers may be style flags such as wxYES, while ShowModal returns ids such as
// wxID_YES. Values other than the four flags pass through unchanged.
int Answer(int answer) {
  switch (answer) {
    case wxYES:
      return wxID_YES;
    case wxNO:
      return wxID_NO;
    case wxCANCEL:
      return wxID_CANCEL;
    case wxOK:
      return wxID_OK;
    default:
      return answer;
  }
}

}  // namespace

void GtestModalHook::ReportFailure(const wxString& message) {
  ADD_FAILURE() << "dialog expectation: " << FromWx(message);
}

AllowRealModalDialogs::AllowRealModalDialogs() { ++g_realModalDialogs; }

AllowRealModalDialogs::~AllowRealModalDialogs() { --g_realModalDialogs; }

LoginAnswer CancelLogin() {
  return [](Login*) { return wxID_CANCEL; };
}

// The strings are captured by value because the answer runs later, when the dialog comes up. A
// login that fails ends the dialog with Cancel instead of leaving it waiting.
LoginAnswer LogInAs(const std::string& user, const std::string& password) {
  return [user, password](Login* dialog) {
    dialog->userCombo->SetValue(ToWx(user));
    dialog->passwordEdit->SetValue(ToWx(password));
    return dialog->TryLogin() ? wxID_OK : wxID_CANCEL;
  };
}

LoginAnswer LogInAsAdministrator() {
  return LogInAs(testing::kTestAdministrator, testing::kTestAdministratorPassword);
}

namespace {

void WriteDataFile(const std::string& name, const std::string& bytes) {
  const std::filesystem::path folder =
      std::filesystem::path(g_dataHome) / kVendorFolder / kProgramFolder;
  std::filesystem::create_directories(folder);
  testing::WriteFileBytes((folder / name).string(), bytes);
}

}  // namespace

void WriteServersFile(const std::string& bytes) { WriteDataFile("VLTServers.ini", bytes); }

void WriteTipSettingsFile(const std::string& bytes) { WriteDataFile("Veltrane.ini", bytes); }

void UseDemoServer(const std::string& server) {
  static std::set<std::string> built;
  if (g_servers == nullptr) g_servers = std::make_unique<testing::TestServerDirectory>();
  // insert reports true just for a new name, so a server is built once per process, while the
  // servers file is rewritten on each call to list this server alone.
  if (built.insert(server).second) g_servers->BuildDemoServer(server);
  WriteServersFile(FormatServers({{server, "", testing::kTestAdministrator, "", true}}));
}

// The answer matters for the first start only. A failed start is remembered too and not tried
// again.
bool StartApplication(const LoginAnswer& answer) {
  if (!g_started) {
    wxTEST_DIALOG(g_started = wxTheApp->CallOnInit(), ExpectLogin(answer));
  }
  return *g_started;
}

bool StartApplicationScripted(const std::function<bool()>& start) {
  if (!g_started) g_started = start();
  return *g_started;
}

bool StartWithoutLogin() { return StartApplication(CancelLogin()); }

// If the application already runs, this returns how that start went, even if it was one without a
// login.
bool StartLoggedIn() {
  UseDemoServer();
  return StartApplication(LogInAsAdministrator());
}

CVeltraneDoc* OpenServerWindow(const LoginAnswer& answer) {
  CVeltraneDoc* doc = nullptr;
  wxTEST_DIALOG(doc = veltrane::OpenServerWindow(AskForLogin), ExpectLogin(answer));
  if (doc == nullptr) return nullptr;
  wxWindow* frame = doc->GetFirstView()->GetFrame();
  // The window becomes active and gets its size through later events, which this wait handles.
  // After a timeout the document is returned all the same.
  WaitUntil([&] { return GetActiveSearchDoc() == doc && frame->GetClientSize().x > 300; });
  return doc;
}

// An empty text selects the root. Otherwise the root's direct children are searched, not deeper
// levels, and the first exact match wins; without a match the selection stays as it was.
bool SelectTreeItem(wxTreeCtrl* tree, const std::string& text) {
  const wxTreeItemId root = tree->GetRootItem();
  if (text.empty()) {
    tree->SelectItem(root);
    return true;
  }
  wxTreeItemIdValue cookie;
  for (wxTreeItemId item = tree->GetFirstChild(root, cookie); item.IsOk();
       item = tree->GetNextChild(root, cookie)) {
    if (FromWx(tree->GetItemText(item)) == text) {
      tree->SelectItem(item);
      return true;
    }
  }
  return false;
}

namespace {

// Polls for a window and runs a script on it; deletes itself when done or given up.
class ShownWatch : public wxTimer {
 public:
  // The time limit counts from here. Ticks arrive only while events are handled, be it by a modal
  // dialog's loop or by Settle.
  ShownWatch(std::function<wxWindow*()> find, std::function<void(wxWindow*)> script, int timeoutMs)
      : m_find(std::move(find)),
        m_script(std::move(script)),
        m_end(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs)) {
    Start(50);
  }

  void Notify() override {
    wxWindow* window = m_find();
    if (window != nullptr && window->IsShownOnScreen()) {
      // Stopped before the script runs, as the script may handle events itself and another tick
      // would then run it a second time.
      Stop();
      m_script(window);
      // Deleting is put off until Notify has returned, so the timer is not destroyed inside its
      // own callback.
      wxTheApp->CallAfter([this] { delete this; });
    } else if (std::chrono::steady_clock::now() > m_end) {
      Stop();
      ADD_FAILURE() << "the window to drive did not show";
      wxTheApp->CallAfter([this] { delete this; });
    }
  }

 private:
  std::function<wxWindow*()> m_find;
  std::function<void(wxWindow*)> m_script;
  std::chrono::steady_clock::time_point m_end;
};

}  // namespace

// Returns at once, so it can be called before a ShowModal that blocks. Whatever find and script
// capture by reference must live until the script has run or the time is up.
void WhenShown(std::function<wxWindow*()> find, std::function<void(wxWindow*)> script,
               int timeoutMs) {
  new ShownWatch(std::move(find), std::move(script), timeoutMs);
}

// Walks from the focused window up through its parents, so focus on a child counts as well. False
// when no window of the program has the focus.
bool HasFocusIn(const wxWindow* window) {
  for (const wxWindow* focus = wxWindow::FindFocus(); focus != nullptr;
       focus = focus->GetParent()) {
    if (focus == window) return true;
  }
  return false;
}

// Sent as real key input, so it reaches whichever window has the keyboard focus and takes effect
// once events are handled.
void PressTab(bool forward) {
  wxUIActionSimulator simulator;
  simulator.Char(WXK_TAB, forward ? wxMOD_NONE : wxMOD_SHIFT);
}

// Null when there is no top window or it is of another type.
CMainFrame* MainFrame() { return dynamic_cast<CMainFrame*>(wxTheApp->GetTopWindow()); }

void Settle(int delayMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
  do {
    // With true, a Yield inside another Yield returns quietly instead of asserting, as can happen
    // when a script run from an event calls Settle.
    wxTheApp->Yield(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < end);
  // Work the program leaves for idle time may post more events (a deferred close does): a few
  // rounds let it finish.
  for (int round = 0; round < 3; ++round) {
    wxTheApp->ProcessIdle();
    wxTheApp->Yield(true);
  }
}

// The condition is tested before the clock, so one that already holds succeeds even with a limit
// of 0. It runs many times and should bear repeating.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

bool MovePointerOnto(wxWindow* window, const wxPoint& point) {
  bool heard = false;
  const auto hear = [&](wxMouseEvent& event) {
    event.Skip();
    // The exact comparison keeps the step beside the target from counting as arrival.
    if (event.GetPosition() == point) heard = true;
  };
  window->Bind(wxEVT_MOTION, hear);
  window->Bind(wxEVT_ENTER_WINDOW, hear);
  wxUIActionSimulator simulator;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitLimitMs);
  // Until the window hears it, the pointer goes on to where the window is now: the X server
  // reports no motion for a move to where the pointer is, so each try comes from beside it.
  for (int tries = 0; !heard && std::chrono::steady_clock::now() < end; ++tries) {
    const wxPoint target = window->ClientToScreen(point);
    // For a target of (100, 50) the tries start from (101, 50), then (99, 50), then (101, 50)
    // again.
    simulator.MouseMove(target + wxPoint(tries % 2 == 0 ? 1 : -1, 0));
    simulator.MouseMove(target);
    WaitUntil([&] { return heard; }, 200);
  }
  // The handlers refer to the local variable heard, so they must be gone before it is. Unbind
  // finds them by the same hear object that was bound.
  window->Unbind(wxEVT_MOTION, hear);
  window->Unbind(wxEVT_ENTER_WINDOW, hear);
  return heard;
}

namespace {

// A freshly shown window may not have painted yet: its picture is then one flat colour.
bool IsFlat(const wxImage& image) {
  const unsigned char* data = image.GetData();
  const std::size_t size = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight() * 3;
  // Compares each byte with the same channel of the first pixel: byte 7 with byte 1, since 7 % 3
  // is 1.
  for (std::size_t i = 3; i < size; ++i) {
    if (data[i] != data[i % 3]) return false;
  }
  return true;
}

// The screen as the X server holds it now. (The toolkit's screen device context keeps handing
// back the picture it read first.)
wxImage CaptureScreen(const wxRect& rect) {
#ifdef __WXGTK__
  GdkWindow* root = gdk_get_default_root_window();
  // Parts of the rectangle off the screen are cut away, so the picture may be smaller than asked
  // for.
  const wxRect area =
      rect.Intersect(wxRect(0, 0, gdk_window_get_width(root), gdk_window_get_height(root)));
  GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(root, area.x, area.y, area.width, area.height);
  if (pixbuf == nullptr) return wxImage();
  wxImage image(area.width, area.height);
  // Rows may be padded and pixels may carry an alpha byte. With a stride of 400 and 4 channels,
  // pixel (2, 1) starts at byte 1 * 400 + 2 * 4 = 408.
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      const guchar* p = pixels + y * stride + x * channels;
      image.SetRGB(x, y, p[0], p[1], p[2]);
    }
  }
  g_object_unref(pixbuf);
  return image;
#else
  wxScreenDC screen;
  const wxSize size = screen.GetSize();
  wxBitmap bitmap(size.x, size.y, 24);
  {
    // The inner block ends the memory context, which releases the bitmap before it is converted.
    wxMemoryDC memory(bitmap);
    memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
  }
  return bitmap.ConvertToImage().GetSubImage(rect.Intersect(wxRect(size)));
#endif
}

}  // namespace

std::string SaveScreenshot(wxWindow* window, const std::string& name) {
  const char* folder = std::getenv("VELTRANE_SCREENSHOTS");
  // Without the variable no picture is taken, and the empty path tells the caller so.
  if (folder == nullptr || window == nullptr) return {};
  std::filesystem::create_directories(folder);
  WaitUntil([window] { return window->IsShownOnScreen(); });
  // Without a window manager a dialog may stay under the main frame; move it beside the frame
  // for the picture.
  const wxPoint place = window->GetPosition();
  wxWindow* main = wxTheApp->GetTopWindow();
  const bool moved = window->IsTopLevel() && main != nullptr && main != window &&
                     main->GetScreenRect().Intersects(window->GetScreenRect());
  // A frame from x = 0 with a width of 800 has its right edge at 799, so the window goes to x =
  // 809.
  if (moved) window->Move(main->GetScreenRect().GetRight() + 10, 0);
  window->Refresh();
  window->Update();
  wxImage image;
  // Up to 20 tries of at least 100 ms each. A picture that is still flat after the last one is
  // saved as it is.
  for (int attempt = 0; attempt < 20; ++attempt) {
    Settle(100);
    image = CaptureScreen(window->GetScreenRect());
    if (!IsFlat(image)) break;
  }
  if (moved) window->Move(place);
  const std::string path = std::string(folder) + "/" + name + ".png";
  image.SaveFile(ToWx(path), wxBITMAP_TYPE_PNG);
  return path;
}

std::string SaveScreenshotOfArea(const wxRect& area, const std::string& name) {
  const char* folder = std::getenv("VELTRANE_SCREENSHOTS");
  if (folder == nullptr) return {};
  std::filesystem::create_directories(folder);
  wxImage image;
  for (int attempt = 0; attempt < 20; ++attempt) {
    Settle(100);
    image = CaptureScreen(area);
    if (!IsFlat(image)) break;
  }
  const std::string path = std::string(folder) + "/" + name + ".png";
  image.SaveFile(ToWx(path), wxBITMAP_TYPE_PNG);
  return path;
}

// The inset trims that many pixels from each side, so that a border there does not pass for
// drawing.
bool DrawsOnItsBackground(wxWindow* window, int inset) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitLimitMs);
  do {
    Settle(100);
    if (!IsFlat(CaptureScreen(window->GetScreenRect().Deflate(inset)))) return true;
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

std::string TestDataHome() { return g_dataHome; }

ExpectMessageBox::ExpectMessageBox(const std::string& text, int answer, long icon)
    : m_text(text), m_answer(answer), m_icon(icon) {}

int ExpectMessageBox::OnInvoked(wxMessageDialog* dialog) const {
  EXPECT_EQ(FromWx(dialog->GetMessage()), m_text);
  // An icon of 0 means that the test does not care which one is shown.
  if (m_icon != 0) {
    EXPECT_EQ(dialog->GetMessageDialogStyle() & wxICON_MASK, m_icon) << m_text;
  }
  return Answer(m_answer);
}

wxExpectModal<wxDirDialog> PickFolder(const std::string& folder) {
  return wxExpectModal<wxDirDialog>(wxID_OK, [folder](wxDirDialog* dialog) {
    // The qualified name calls the base class's SetPath itself, not an override in the platform's
    // dialog.
    dialog->wxDirDialogBase::SetPath(ToWx(folder));
    return wxID_OK;
  });
}

}  // namespace veltrane::gui

// Leaves out the usual main, since the one below creates the application object itself.
wxIMPLEMENT_APP_NO_MAIN(veltrane::CVeltraneApp);

namespace {

// Every GUI test file is linked into one program, so a build holds one copy of the program's
// code rather than one per file. VELTRANE_GUI_TEST_FILE (a test file's name, such as
// "login_test.cpp") keeps the tests of that file alone, so that each file still runs in a
// process and on a display of its own.
bool KeepTestsOfFile(const char* fileName) {
  // Unset or empty leaves the filter from the command line in force.
  if (fileName == nullptr || *fileName == '\0') return true;
  std::string filter;
  const ::testing::UnitTest& tests = *::testing::UnitTest::GetInstance();
  for (int s = 0; s < tests.total_test_suite_count(); ++s) {
    const ::testing::TestSuite& suite = *tests.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const ::testing::TestInfo& test = *suite.GetTestInfo(t);
      if (std::filesystem::path(test.file()).filename() != fileName) continue;
      // Colons separate the names in a gtest filter, as in StartUpTest.A:StartUpTest.B.
      if (!filter.empty()) filter += ':';
      filter += std::string(suite.name()) + "." + test.name();
    }
  }
  // A misspelt file name must fail the run, which would otherwise pass without having run a test.
  if (filter.empty()) {
    std::fprintf(stderr, "no GUI tests in a file named %s\n", fileName);
    return false;
  }
  ::testing::GTEST_FLAG(filter) = filter;
  return true;
}

}  // namespace

// Every GUI test program starts here: a fresh data folder, the real application object, the
// tests, then the application's own shutdown.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Comes after InitGoogleTest, so that the file's filter replaces one from the command line.
  if (!KeepTestsOfFile(std::getenv("VELTRANE_GUI_TEST_FILE"))) return 2;
  veltrane::testing::TempFolder dataHome;
  veltrane::gui::g_dataHome = dataHome.Path().string();
  // Both variables are set before wxEntryStart, so the toolkit and the program find them from the
  // beginning.
  setenv("XDG_DATA_HOME", veltrane::gui::g_dataHome.c_str(), 1);
  setenv("TZ", "UTC", 1);
  // No tip of the day at start-up unless a test asks for it (WriteTipSettingsFile).
  veltrane::gui::WriteTipSettingsFile("[TIPOFTHEDAY]NO\r\n[TIPNUMBER]1");

  // wxEntryStart uses an instance that is already set instead of creating one.
  wxApp::SetInstance(new veltrane::CVeltraneApp);
  if (!wxEntryStart(argc, argv)) return 2;
  wxSetAssertHandler(veltrane::gui::GtestAssertHandler);
  veltrane::gui::UnexpectedDialogHook unexpectedDialogs;
  // wx asks the hook registered last first, so a wxTEST_DIALOG in a test comes before this one.
  unexpectedDialogs.Register();
  const int result = RUN_ALL_TESTS();
  if (veltrane::gui::g_started.value_or(false)) {
    if (wxWindow* top = wxTheApp->GetTopWindow()) top->Destroy();
    // A top-level window's Destroy is carried out later, at idle time; this lets it happen before
    // OnExit.
    veltrane::gui::Settle(50);
    wxTheApp->OnExit();
  }
  // The servers outlast the application that may still use them while it shuts down.
  veltrane::gui::g_servers.reset();
  wxEntryCleanup();
  return result;
}
