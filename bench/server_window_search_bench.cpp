// Two goals of the server window on the generated server, each beside its core work in the
// same round:
// - The "All" active link search of a real server window, costly columns switched off, from
//   the search button until the count pane shows the count and the window has painted it,
//   beside the core search (the same loader into a list model of its own, without a window).
// - Return in the Login dialog to the server window shown and painted: the login (the server
//   opened afresh, the password checked at libsodium's interactive cost, the proving statement)
//   and building the window (its tree, search bar, list and status bar), beside the login
//   alone. What the person waits for after the Return is the window itself; no search runs
//   before the person asks for one.
//
// It needs a display: run it under tests/gui/run-under-xvfb.sh, for example
//   tests/gui/run-under-xvfb.sh build-rel/bench/server_window_search_bench
// The GUI tests' harness brings the application up (its main runs this file's tests), so
// the program is built only with the tests. The servers' size: see generated_server.h.
// Rounds: VELTRANE_BENCH_ROUNDS (5).

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/docview.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "active_link_columns.h"
#include "app/servers_file.h"
#include "arapi/server_session.h"
#include "common/list/list_model.h"
#include "common/ui/wx_string.h"
#include "core_login.h"
#include "generated_server.h"
#include "goal_table.h"
#include "loaders/active_link_loaders.h"
#include "quiet_ui.h"
#include "resources/ids.h"
#include "serverwindow/column_preferences.h"
#include "serverwindow/object_types.h"
#include "serverwindow/result_columns.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/child_status_bar.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/server_window_templates.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "support/gui_testing.h"

namespace {

using namespace veltrane;

// The window's own switch for the costly columns, as the Column Preferences dialog sets it.
void SwitchOffCostlyColumns() {
  for (CVeltraneColumns& entry : ColumnTable()) {
    if (entry.objectType != TypeNumber(ObjectType::ActiveLinks)) continue;
    for (int column : bench::kCostlyActiveLinkColumns) {
      if (entry.columnId == column) entry.visible = 0;
    }
  }
}

// The core search: the window's loader into a list of its own, with nobody to show progress to.
struct CoreSearch {
  CoreSearch() {
    for (const std::string& header : ResultListHeaders(ObjectType::ActiveLinks)) {
      list.AddColumn(header);
    }
  }

  double Ms() {
    bench::QuietUi quiet;
    ScopedUi installed(quiet);
    LoaderTarget target;
    target.control = bench::SharedControl();
    target.list = &list;
    target.shown = bench::ActiveLinkColumns(false);
    const bench::Stopwatch watch;
    if (LoadActiveLinks(target, "All", "").end != LoadEnd::Listed) std::abort();
    return watch.WallMs();
  }

  ListModel list;
};

// The search of the server window, timed from the button's command until the window has
// painted the count.
struct WindowSearch {
  explicit WindowSearch(CVeltraneDoc* document) : doc(document) {
    auto* tree = dynamic_cast<CLeftView*>(doc->GetFirstView());
    frame = tree->Frame();
    bar = frame->SearchBar();
    if (!gui::SelectTreeItem(tree->Tree(), "Active Links") ||
        !gui::WaitUntil([this] { return doc->currentType == ObjectType::ActiveLinks; })) {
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
    wxCommandEvent click(wxEVT_BUTTON, ids::kSearchButton);
    click.SetEventObject(bar->searchButton);
    const bench::Stopwatch watch;
    bar->searchButton->GetEventHandler()->ProcessEvent(click);
    frame->Update();
    const double ms = watch.WallMs();
    if (cpuMs != nullptr) *cpuMs = watch.CpuMs();
    if (CountPane() != expectedCount) {
      std::fprintf(stderr, "the count pane reads \"%s\", not \"%s\"\n", CountPane().c_str(),
                   expectedCount.c_str());
      std::abort();
    }
    return ms;
  }

  CVeltraneDoc* doc;
  CChildFrame* frame = nullptr;
  VeltraneSearch* bar = nullptr;
};

// A new server window, timed from the Return in its Login dialog until the window is laid out
// and painted; the window closes again afterwards.
double ServerWindowMs() {
  arapi::ResetServerSessions();
  std::optional<bench::Stopwatch> watch;
  const gui::LoginAnswer answer = [&watch](Login* dialog) {
    dialog->userCombo->SetValue("Bench");
    dialog->passwordEdit->SetValue(ToWx(bench::kPassword));
    watch.emplace();
    return dialog->TryLogin() ? wxID_OK : wxID_CANCEL;
  };
  CVeltraneDoc* doc = nullptr;
  wxTEST_DIALOG(doc = OpenServerWindow(AskForLogin), gui::ExpectLogin(answer));
  if (doc == nullptr || !watch) std::abort();
  wxWindow* frame = doc->GetFirstView()->GetFrame();
  // Events only, without the harness's pauses between its checks.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (CVeltraneDoc::GetActiveSearchDoc() != doc || frame->GetClientSize().x <= 300) {
    if (std::chrono::steady_clock::now() > end) std::abort();
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
  }
  frame->Update();
  const double ms = watch->WallMs();
  wxDocManager::GetDocumentManager()->CloseDocument(doc, true);
  gui::Settle(50);
  return ms;
}

TEST(ServerWindowSearchBench, AllActiveLinksCostlyColumnsOff) {
  const std::string server = bench::SharedServer();
  gui::WriteServersFile(FormatServers({{server, "", "Bench", "", true}}));
  ASSERT_TRUE(gui::StartWithoutLogin());
  SwitchOffCostlyColumns();
  CVeltraneDoc* doc = gui::OpenServerWindow(gui::LogInAs("Bench", bench::kPassword));
  ASSERT_NE(doc, nullptr);
  WindowSearch window(doc);
  CoreSearch core;
  const int rows = static_cast<int>(bench::GeneratedSettings().activeLinks);
  const std::string count = "Active Links: " + std::to_string(rows);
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
  // The window holds the server open; it closes before the server folder goes.
  wxDocManager::GetDocumentManager()->CloseDocuments(true);
  gui::Settle(50);
  bench::RemoveServers();
}

TEST(ServerWindowSearchBench, ReturnToServerWindow) {
  const std::string server = bench::SharedServer();
  gui::WriteServersFile(FormatServers({{server, "", "Bench", "", true}}));
  ASSERT_TRUE(gui::StartWithoutLogin());
  bench::GoalTable table;
  const int goal =
      table.Add(bench::Goal{"Return in the Login dialog to the server window shown, 1x", "ms",
                            bench::Limit::FigureBelow, 500, "login"});
  // A first window warms the file and the window's resources; it is not counted.
  bench::CoreLoginMs();
  ServerWindowMs();
  for (int round = 0; round < bench::Rounds(); ++round) {
    const double coreMs = bench::CoreLoginMs();
    table.Record(goal, ServerWindowMs(), coreMs);
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  table.Print(stdout);
  bench::RemoveServers();
}

}  // namespace
