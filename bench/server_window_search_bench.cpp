// The server window on the generated server, as a person waits for it, each goal beside its
// core work in the same round:
// - Return in the Login dialog of the program's start to the server window on screen: the
//   program started as a person starts it (the Login dialog really shows, the main window not
//   yet), the password typed and Return pressed through the X server; timed from the program's
//   Return key event until the main window is mapped and the server window's tree and list
//   have painted.
//   Beside it the login alone (the server opened afresh, the password checked at libsodium's
//   interactive cost, the proving statement). A program starts once, so every round is a
//   program of its own: this one runs itself again for each round.
// - The "All" fields search of a real server window with the default column preferences
//   (which show every column): the time the window adds to the core search, timed in the
//   window itself: the calls of its progress window, and from the progress window's end until
//   the list is filled, its columns sized to their texts and painted (the list's delivery of
//   rows and selection, the text measuring). The same watch over the core search alone (the
//   same loader into a list model of its own, without a window) counts the loader's work after
//   its progress window and the watch's own cost, which are taken off. Beside it the whole
//   search less the core search, the same figure as the difference of two timings.
// - The "All" active link search of a real server window, costly columns switched off, from the
//   search button until the count pane shows the count and the window has painted it, beside
//   the core search.
//
// It needs a display: run it under tests/gui/run-under-xvfb.sh, for example
//   tests/gui/run-under-xvfb.sh build-rel/bench/server_window_search_bench
// The GUI tests' harness brings the application up (its main runs this file's tests), so
// the program is built only with the tests. The servers' size: see generated_server.h.
// Rounds: VELTRANE_BENCH_ROUNDS (5).

#include <spawn.h>
#include <sys/wait.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/docview.h>
#include <wx/eventfilter.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "active_link_columns.h"
#include "app/servers_file.h"
#include "app/ui/main_frame.h"
#include "arapi/server_session.h"
#include "common/list/list_model.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "core_login.h"
#include "generated_server.h"
#include "goal_table.h"
#include "loaders/active_link_loaders.h"
#include "loaders/field_loaders.h"
#include "quiet_ui.h"
#include "resources/ids.h"
#include "serverwindow/column_preferences.h"
#include "serverwindow/object_types.h"
#include "serverwindow/result_columns.h"
#include "serverwindow/search_routes.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/child_status_bar.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/server_window_templates.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "support/gui_testing.h"
#include "timed_ui.h"

extern char** environ;

namespace {

using namespace veltrane;

// Set for a program that measures one start: the file its figures go to.
constexpr const char* kStartFigures = "VELTRANE_BENCH_START_FIGURES";
constexpr const char* kStartTest = "ServerWindowSearchBench.OneStart";

// The windows that have painted since the last Reset: every paint event of the program passes
// by it.
class PaintWatch : public wxEventFilter {
 public:
  PaintWatch() { wxEvtHandler::AddFilter(this); }
  ~PaintWatch() override { wxEvtHandler::RemoveFilter(this); }
  PaintWatch(const PaintWatch&) = delete;
  PaintWatch& operator=(const PaintWatch&) = delete;

  int FilterEvent(wxEvent& event) override {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_PAINT) {
      m_painted.insert(event.GetEventObject());
    } else if (m_keyArmed && (type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN) &&
               static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_RETURN) {
      m_keyArmed = false;
      m_key.emplace();
    }
    return Event_Skip;
  }
  void Reset() { m_painted.clear(); }
  bool Painted(const wxWindow* window) const { return m_painted.contains(window); }
  /// From now on the first Return key event the program gets starts the key's stopwatch.
  void ArmReturnKey() {
    m_keyArmed = true;
    m_key.reset();
  }
  /// Started when the program got the Return key; none before.
  const std::optional<bench::Stopwatch>& SinceReturnKey() const { return m_key; }

 private:
  std::set<const wxObject*> m_painted;
  bool m_keyArmed = false;
  std::optional<bench::Stopwatch> m_key;
};

// Handles events, without the harness's pauses between its checks, until condition holds:
// a paint handler has run to its end once Yield returns. Aborts after ten seconds.
void HandleEventsUntil(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) {
      std::fprintf(stderr, "the window did not paint in time\n");
      std::abort();
    }
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
  }
}

// Whether the X server has mapped the window (the toolkit hears of it once the window manager
// has framed it).
bool IsMapped(wxWindow* window) {
#ifdef __WXGTK__
  GtkWidget* widget = window->GetHandle();
  GdkWindow* gdk = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
  return window->IsShown() && gdk != nullptr &&
         (gdk_window_get_state(gdk) & GDK_WINDOW_STATE_WITHDRAWN) == 0;
#else
  return window->IsShownOnScreen();
#endif
}

Login* ShownLogin() {
  for (wxWindow* window : wxTopLevelWindows) {
    if (auto* login = dynamic_cast<Login*>(window)) return login;
  }
  return nullptr;
}

CVeltraneDoc* FirstServerWindow() {
  for (wxDocument* doc : wxDocManager::GetDocumentManager()->GetDocumentsVector()) {
    if (auto* server = wxDynamicCast(doc, CVeltraneDoc)) return server;
  }
  return nullptr;
}

// ---- Return to the server window ---------------------------------------------------------------

// What one start measured, in ms.
struct StartFigures {
  double window = -1;
  double login = -1;
};

// Runs this program once more for one start, on the same display and servers; its figures, or
// none when it failed.
std::optional<StartFigures> MeasureStartInProgram(const std::filesystem::path& figures) {
  std::filesystem::remove(figures);
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (text.starts_with(std::string(kStartFigures) + "=") ||
        text.starts_with("VELTRANE_BENCH_KEEP=")) {
      continue;
    }
    environment.push_back(text);
  }
  environment.push_back(std::string(kStartFigures) + "=" + figures.string());
  // The servers this program generated are the start's to read.
  environment.push_back("VELTRANE_BENCH_KEEP=" + bench::ServerFolder().string());
  std::vector<char*> envp;
  for (std::string& text : environment) envp.push_back(text.data());
  envp.push_back(nullptr);
  std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string filter = std::string("--gtest_filter=") + kStartTest;
  char* argv[] = {program.data(), filter.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
    return std::nullopt;
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return std::nullopt;
  }
  StartFigures read;
  std::ifstream in(figures);
  if (!(in >> read.window >> read.login)) return std::nullopt;
  return read;
}

TEST(ServerWindowSearchBench, ReturnToServerWindow) {
  if (std::getenv(kStartFigures) != nullptr) GTEST_SKIP();
  bench::SharedServer();
  bench::GoalTable table;
  const int goal =
      table.Add(bench::Goal{"Return in the Login dialog at start to the server window on screen",
                            "ms", bench::Limit::FigureAtMost, 500, "login"});
  const std::filesystem::path figures = bench::ServerFolder() / "start-figures.txt";
  // A first start warms the files and the toolkit's caches; it is not counted.
  if (!MeasureStartInProgram(figures)) FAIL() << "the program's start failed";
  for (int round = 0; round < bench::Rounds(); ++round) {
    const std::optional<StartFigures> start = MeasureStartInProgram(figures);
    ASSERT_TRUE(start) << "the program's start failed";
    table.Record(goal, start->window, start->login);
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  std::filesystem::remove(figures);
  table.Print(stdout);
}

// One start, in a program of its own (see MeasureStartInProgram): the login alone first, then
// the program's start with the Login dialog on the screen.
TEST(ServerWindowSearchBench, OneStart) {
  const char* figuresPath = std::getenv(kStartFigures);
  if (figuresPath == nullptr) GTEST_SKIP();
  const std::string server = bench::SharedServer();
  gui::WriteServersFile(FormatServers({{server, "", "Bench", "", true}}));
  StartFigures figures;
  {
    bench::QuietUi quiet;
    ScopedUi installed(quiet);
    figures.login = bench::CoreLoginMs();
  }
  arapi::ResetServerSessions();

  gui::AllowRealModalDialogs realLogin;
  PaintWatch paints;
  bool pressed = false;
  gui::WhenShown([] { return static_cast<wxWindow*>(ShownLogin()); },
                 [&](wxWindow* window) {
                   auto* login = static_cast<Login*>(window);
                   // The keys go where the window manager put the focus.
                   if (!gui::WaitUntil([&] {
                         return IsMapped(login) && gui::HasFocusIn(login->passwordEdit);
                       })) {
                     std::abort();
                   }
                   // Typed as a person types it, key by key.
                   wxUIActionSimulator().Text(bench::kPassword);
                   if (!gui::WaitUntil([&] {
                         return FromWx(login->passwordEdit->GetValue()) == bench::kPassword;
                       })) {
                     std::abort();
                   }
                   paints.Reset();
                   paints.ArmReturnKey();
                   pressed = true;
                   wxUIActionSimulator().Char(WXK_RETURN);
                 });
  ASSERT_TRUE(gui::StartApplicationScripted([] { return wxTheApp->CallOnInit(); }));
  CVeltraneDoc* doc = FirstServerWindow();
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(pressed && paints.SinceReturnKey());
  auto* tree = dynamic_cast<CLeftView*>(doc->GetFirstView());
  ModelListCtrl* list = tree->Frame()->ResultsView()->List(doc->currentType);
  HandleEventsUntil([&] {
    return IsMapped(gui::MainFrame()) && paints.Painted(tree->Tree()) &&
           paints.Painted(list->ItemArea());
  });
  figures.window = paints.SinceReturnKey()->WallMs();
  std::ofstream(figuresPath) << figures.window << ' ' << figures.login << '\n';
}

// ---- Searches ----------------------------------------------------------------------------------

// The window's own switch for the costly columns, as the Column Preferences dialog sets it.
void SwitchOffCostlyActiveLinkColumns(bool off) {
  for (CVeltraneColumns& entry : ColumnTable()) {
    if (entry.objectType != TypeNumber(ObjectType::ActiveLinks)) continue;
    for (int column : bench::kCostlyActiveLinkColumns) {
      if (entry.columnId == column) entry.visible = off ? 0 : 1;
    }
  }
}

double MsBetween(bench::TimedUi::Clock::time_point from, bench::TimedUi::Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The core search: the window's loader into a list of its own, with nobody to show progress
// to, reading the columns the column preferences show.
struct CoreSearch {
  explicit CoreSearch(ObjectType objectType) : type(objectType) {
    for (const std::string& header : ResultListHeaders(type)) list.AddColumn(header);
  }

  double Ms() {
    bench::QuietUi quiet;
    bench::TimedUi timed(quiet);
    ScopedUi installed(timed);
    LoaderTarget target;
    target.control = bench::SharedControl();
    target.list = &list;
    for (int column : HiddenColumnsOf(type)) target.shown.Hide(column);
    const bench::Stopwatch watch;
    const LoadOutcome outcome = type == ObjectType::Fields ? LoadFields(target, "All", "")
                                                           : LoadActiveLinks(target, "All", "");
    // The rows take their sorted places when first read, as the window's first look at the
    // list makes them.
    if (list.CellText(0, 0).empty()) std::abort();
    const auto end = bench::TimedUi::Clock::now();
    const double ms = watch.WallMs();
    if (outcome.end != LoadEnd::Listed || !timed.ProgressGone()) std::abort();
    ownMs = timed.ProgressMs() + MsBetween(*timed.ProgressGone(), end);
    return ms;
  }

  ObjectType type;
  ListModel list;
  /// Of the last search: the time the timing itself, the quiet progress calls and the loader's
  /// work after its progress window (with the sorting of the rows) took, in ms; a window's own
  /// part is counted the same way.
  double ownMs = 0;
};

// The "All" search of a server window's list, timed from the search button's command until the
// count pane shows the count and the list has painted.
struct WindowSearch {
  WindowSearch(CVeltraneDoc* document, ObjectType objectType) : doc(document), type(objectType) {
    auto* tree = dynamic_cast<CLeftView*>(doc->GetFirstView());
    frame = tree->Frame();
    bar = frame->SearchBar();
    if (!gui::SelectTreeItem(tree->Tree(), std::string(PluralTypeName(type))) ||
        !gui::WaitUntil([this] { return doc->currentType == type; })) {
      std::abort();
    }
    wxCommandEvent all(wxEVT_MENU, ids::kCriterionAll);
    all.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(all);
  }

  std::string CountPane() const { return FromWx(frame->StatusPanes()->GetPaneText(1)); }

  /// The wall time in ms; cpuMs gets the processor time of this process.
  double Ms(const std::string& expectedCount, double* cpuMs = nullptr) {
    frame->SetStatusText(std::string());
    gui::Settle(50);
    wxWindow* rows = frame->ResultsView()->List(type)->ItemArea();
    wxCommandEvent click(wxEVT_BUTTON, ids::kSearchButton);
    click.SetEventObject(bar->searchButton);
    bench::TimedUi timed(CurrentUi());
    ScopedUi installed(timed);
    const bench::Stopwatch watch;
    bar->searchButton->GetEventHandler()->ProcessEvent(click);
    // The search ran within the command; what it left to paint paints now.
    paints.Reset();
    HandleEventsUntil([&] { return paints.Painted(rows); });
    const auto painted = bench::TimedUi::Clock::now();
    const double ms = watch.WallMs();
    if (cpuMs != nullptr) *cpuMs = watch.CpuMs();
    if (!timed.ProgressGone()) std::abort();
    progressMs = timed.ProgressMs();
    afterMs = MsBetween(*timed.ProgressGone(), painted);
    if (CountPane() != expectedCount) {
      std::fprintf(stderr, "the count pane reads \"%s\", not \"%s\"\n", CountPane().c_str(),
                   expectedCount.c_str());
      std::abort();
    }
    return ms;
  }

  CVeltraneDoc* doc;
  ObjectType type;
  CChildFrame* frame = nullptr;
  VeltraneSearch* bar = nullptr;
  PaintWatch paints;
  /// Of the last search, in ms: the time in the progress window's calls, and from the progress
  /// window's end (the loader's rows read and completed) until the list had painted.
  double progressMs = 0;
  double afterMs = 0;
};

CVeltraneDoc* StartWithServerWindow() {
  const std::string server = bench::SharedServer();
  gui::WriteServersFile(FormatServers({{server, "", "Bench", "", true}}));
  if (!gui::StartWithoutLogin()) return nullptr;
  return gui::OpenServerWindow(gui::LogInAs("Bench", bench::kPassword));
}

void CloseServerWindows() {
  // The window holds the server open; it closes before the server folder goes.
  wxDocManager::GetDocumentManager()->CloseDocuments(true);
  gui::Settle(50);
}

TEST(ServerWindowSearchBench, AllFieldsEveryColumn) {
  if (std::getenv(kStartFigures) != nullptr) GTEST_SKIP();
  CVeltraneDoc* doc = StartWithServerWindow();
  ASSERT_NE(doc, nullptr);
  ASSERT_TRUE(HiddenColumnsOf(ObjectType::Fields).empty());
  WindowSearch window(doc, ObjectType::Fields);
  CoreSearch core(ObjectType::Fields);
  core.Ms();
  const int rows = core.list.RowCount();
  const std::string count = CountPaneText(ObjectType::Fields, rows, 0);
  std::printf("Fields listed: %d\n", rows);

  bench::GoalTable table;
  const int fill = table.Add(bench::Goal{
      "In the window, \"All\" fields, every column: the window's part of it", "ms",
      bench::Limit::FigureAtMost, 300, "core search"});
  const int progress = table.Add(
      bench::Goal{"  the progress window", "ms", bench::Limit::None, 0, "core search"});
  const int after = table.Add(bench::Goal{"  the list filled, sized and painted", "ms",
                                          bench::Limit::None, 0, "core search"});
  const int own = table.Add(bench::Goal{"  counted the same way in the core search, taken off",
                                        "ms", bench::Limit::None, 0, "core search"});
  const int difference = table.Add(bench::Goal{"  the whole less the core search", "ms",
                                               bench::Limit::None, 0, "core search"});
  const int whole = table.Add(bench::Goal{"In the window, \"All\" fields, every column: whole",
                                          "ms", bench::Limit::None, 0, "core search"});
  // A first search warms the files and the window; it is not counted.
  window.Ms(count);
  for (int round = 0; round < bench::Rounds(); ++round) {
    const double coreMs = core.Ms();
    double cpuMs = 0;
    const double windowMs = window.Ms(count, &cpuMs);
    // Timed in the window itself, less what the same watch counts in the core search: the
    // loader's work after its progress window and the watch's own cost.
    table.Record(fill, window.progressMs + window.afterMs - core.ownMs, coreMs);
    table.Record(progress, window.progressMs, coreMs);
    table.Record(after, window.afterMs, coreMs);
    table.Record(own, core.ownMs, coreMs);
    table.Record(difference, windowMs - coreMs, coreMs);
    table.Record(whole, windowMs, coreMs, cpuMs);
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  table.Print(stdout);
  CloseServerWindows();
}

TEST(ServerWindowSearchBench, AllActiveLinksCostlyColumnsOff) {
  if (std::getenv(kStartFigures) != nullptr) GTEST_SKIP();
  CVeltraneDoc* doc = StartWithServerWindow();
  ASSERT_NE(doc, nullptr);
  SwitchOffCostlyActiveLinkColumns(true);
  WindowSearch window(doc, ObjectType::ActiveLinks);
  CoreSearch core(ObjectType::ActiveLinks);
  const int rows = static_cast<int>(bench::GeneratedSettings().activeLinks);
  const std::string count = CountPaneText(ObjectType::ActiveLinks, rows, 0);
  std::printf("Active links: %d\n", rows);

  bench::GoalTable table;
  const int goal =
      table.Add(bench::Goal{"In the window, \"All\" active links, costly columns "
                            "off: search to count shown",
                            "ms", bench::Limit::RatioAtMost, 1.5, "core search"});
  // A first search of each warms the files and the window; it is not counted.
  core.Ms();
  window.Ms(count);
  for (int round = 0; round < bench::Rounds(); ++round) {
    const double coreMs = core.Ms();
    double cpuMs = 0;
    const double windowMs = window.Ms(count, &cpuMs);
    table.Record(goal, windowMs, coreMs, cpuMs);
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  table.Print(stdout);
  SwitchOffCostlyActiveLinkColumns(false);
  CloseServerWindows();
}

// The servers go once every goal was measured (a start's program leaves them to this one).
class RemoveServersAtEnd : public ::testing::Environment {
 public:
  void TearDown() override {
    if (wxDocManager::GetDocumentManager() != nullptr) CloseServerWindows();
    bench::RemoveServers();
  }
};
[[maybe_unused]] const auto* const kRemoveServers =
    ::testing::AddGlobalTestEnvironment(new RemoveServersAtEnd);

}  // namespace
