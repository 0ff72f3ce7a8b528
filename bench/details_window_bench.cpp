// The details windows of the largest objects on the generated server, each beside its core work
// in the same round:
// - For every kind of object that has a details window, the window of the kind's largest object
//   (the form with the most fields, the workflow object, container, menu or image with the
//   longest definition, the field with the longest definition, the Message and Notify actions
//   of the longest workflow that has one), from the opening call until the window is laid out
//   and painted, beside the core page model's load of the same object alone. Goal: below
//   1,000 ms each.
// - The first and the second showing of a 61 KB help text: a click on "Help Text" in a newly
//   opened active link window until the page is painted, beside the get call of the active
//   link alone. Goal: below 200 ms each.
//
// The server is the generated server of generated_server.h with its first form holding 5,002
// fields and its first active link a help text of 61 KB (the generator's settings for them; the
// other objects are those of the shared server). It is generated on the first run and, with
// VELTRANE_BENCH_KEEP, kept there.
//
// It needs a display: run it under tests/gui/run-under-xvfb.sh, for example
//   tests/gui/run-under-xvfb.sh build-rel/bench/details_window_bench
// The GUI tests' harness brings the application up (its main runs this file's tests), so the
// program is built only with the tests. Rounds: VELTRANE_BENCH_ROUNDS (5).

#include <fmt/format.h>
#include <sqlite3.h>
#include <wx/docview.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "active_link_get.h"
#include "app/servers_file.h"
#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "arserver/sqlite_database.h"
#include "bare_sqlite.h"
#include "details/active_link_details.h"
#include "details/container_details.h"
#include "details/details_layout.h"
#include "details/details_request.h"
#include "details/field_details.h"
#include "details/filter_details.h"
#include "details/form_details.h"
#include "details/guide_details.h"
#include "details/image_details.h"
#include "details/menu_details.h"
#include "details/message_details.h"
#include "details/notification_details.h"
#include "details/permission_rows.h"
#include "details/ui/details_openers.h"
#include "details/ui/details_templates.h"
#include "details/ui/details_view.h"
#include "generated_server.h"
#include "goal_table.h"
#include "quiet_ui.h"
#include "support/gui_testing.h"

namespace {

using namespace veltrane;

constexpr int kBigFormFields = 5002;
constexpr int kBigHelpTextBytes = 61 * 1024;

std::string DetailsServerName() { return bench::FullSize() ? "details-full" : "details"; }

// The shared server's objects, with the big form and the long help text.
const std::string& DetailsServer() {
  static const std::string name = [] {
    const std::string server = DetailsServerName();
    if (bench::KeptFolder() == nullptr || !std::filesystem::exists(bench::ServerFile(server))) {
      arserver::GeneratorSettings settings = bench::GeneratedSettings();
      settings.bigFormFields = kBigFormFields;
      settings.bigHelpTextBytes = kBigHelpTextBytes;
      std::fprintf(stderr, "generating %s\n", server.c_str());
      if (!bench::GenerateWith(server, settings)) std::abort();
    }
    return server;
  }();
  return name;
}

arapi::ARControlStruct Control() {
  arapi::ARControlStruct control;
  arapi::SetControlText(control.server, DetailsServer());
  arapi::SetControlText(control.user, "Bench");
  arapi::SetControlText(control.password, bench::kPassword);
  return control;
}

// The first row of a statement on the server file, its cells as text; empty when it has none.
std::vector<std::string> FirstRow(const std::string& sql) {
  bench::BareServer bare(bench::ServerFile(DetailsServer()));
  sqlite3_stmt* stmt = nullptr;
  std::vector<std::string> cells;
  if (sqlite3_prepare_v2(bare.Handle(), sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      const unsigned char* text = sqlite3_column_text(stmt, c);
      cells.emplace_back(text != nullptr ? reinterpret_cast<const char*>(text) : "");
    }
  }
  sqlite3_finalize(stmt);
  return cells;
}

std::string Largest(const char* table) {
  const auto row = FirstRow(std::string("SELECT name FROM ") + table +
                            " ORDER BY length(definition) DESC, name LIMIT 1");
  return row.empty() ? std::string() : row[0];
}

std::string LargestContainer(std::uint32_t type) {
  const auto row = FirstRow(
      "SELECT c.name FROM sv_container c JOIN arcontainer a USING (containerId) WHERE "
      "a.containerType = " +
      std::to_string(type) + " ORDER BY length(c.definition) DESC, c.name LIMIT 1");
  return row.empty() ? std::string() : row[0];
}

// A details window to open: its kind, what the opener hands it, and the core load of its pages.
struct Target {
  std::string label;
  DetailsKind kind;
  DetailsRequest request;
  std::function<void()> coreLoad;
};

template <typename Result>
void Check(const Result& result) {
  if (!result) std::abort();
}

std::vector<Target> Targets() {
  const arapi::ARControlStruct control = Control();
  std::vector<Target> targets;
  const auto named = [&](const char* label, DetailsKind kind, const std::string& name,
                         std::function<void()> load) {
    if (name.empty()) {
      std::printf("No %s on the server.\n", label);
      return;
    }
    targets.push_back({label, kind, NamedDetailsRequest(kind, control, name), std::move(load)});
  };

  const auto form = FirstRow(
      "SELECT s.name, COUNT(*) FROM arschema s JOIN field f USING (schemaId) GROUP BY "
      "s.schemaId ORDER BY COUNT(*) DESC, s.name LIMIT 1");
  if (!form.empty()) {
    std::printf("Largest form: %s, %s fields\n", form[0].c_str(), form[1].c_str());
    named("form", DetailsKind::Form, form[0], [control, name = form[0]] {
      if (!LoadFormDetails(control, name).getStatus.empty()) std::abort();
    });
  }
  const std::string link = Largest("sv_actlink");
  named("active link", DetailsKind::ActiveLink, link,
        [control, link] { Check(LoadActiveLinkDetails(control, link)); });
  const std::string filter = Largest("sv_filter");
  named("filter", DetailsKind::Filter, filter,
        [control, filter] { Check(LoadFilterDetails(control, filter)); });
  const std::string escalation = Largest("sv_escalation");
  named("escalation", DetailsKind::Escalation, escalation,
        [control, escalation] { Check(LoadEscalationDetails(control, escalation)); });
  for (const auto& [label, kind, guide, type] :
       {std::tuple{"active link guide", DetailsKind::ActiveLinkGuide, GuideKind::ActiveLinkGuide,
                   arapi::AR_CONTAINER_GUIDE},
        std::tuple{"filter guide", DetailsKind::FilterGuide, GuideKind::FilterGuide,
                   arapi::AR_CONTAINER_FILTER_GUIDE}}) {
    const std::string name = LargestContainer(type);
    named(label, kind, name, [control, guideKind = guide, name] {
      Check(LoadGuideDetails(control, guideKind, name));
    });
  }
  for (const auto& [label, kind, type, permissions] :
       {std::tuple{"application", DetailsKind::Application, arapi::AR_CONTAINER_APPLICATION,
                   PermissionKind::VisibleHidden},
        std::tuple{"packing list", DetailsKind::PackingList, arapi::AR_CONTAINER_PACKING_LIST,
                   PermissionKind::GroupsOnly},
        std::tuple{"web service", DetailsKind::WebService, arapi::AR_CONTAINER_WEB_SERVICE,
                   PermissionKind::VisibleHidden}}) {
    const std::string name = LargestContainer(type);
    named(label, kind, name, [control, name, permissionKind = permissions] {
      Check(LoadContainerDetails(control, name, permissionKind));
    });
  }
  const std::string menu = Largest("sv_char_menu");
  named("menu", DetailsKind::Menu, menu,
        [control, menu] { Check(LoadMenuDetails(control, menu)); });
  const std::string image = Largest("sv_image");
  named("image", DetailsKind::Image, image, [control, image] {
    if (!LoadImageDetails(control, image).getStatus.empty()) std::abort();
  });

  const auto field = FirstRow(
      "SELECT s.name, f.fieldId, f.fieldName FROM sv_field v JOIN field f USING (schemaId, "
      "fieldId) JOIN arschema s USING (schemaId) ORDER BY length(v.definition) DESC, s.name, "
      "f.fieldId LIMIT 1");
  if (!field.empty()) {
    targets.push_back({"field", DetailsKind::Field,
                       FieldDetailsRequest(control, field[2], field[1], field[0]),
                       [control, field] { Check(LoadFieldDetails(control, field[0], field[1])); }});
  }
  // The Message and Notify actions of the longest workflow object that has one.
  const auto action = [&](const char* label, DetailsKind kind, const char* sourceKind,
                          const char* actions, const char* objects, const char* id,
                          const char* definitions, auto load) {
    const auto row = FirstRow(fmt::format(
        "SELECT o.name, a.actionIndex FROM {} a JOIN {} o USING ({}) JOIN {} v USING ({}) "
        "ORDER BY length(v.definition) DESC, o.name, a.actionIndex LIMIT 1",
        actions, objects, id, definitions, id));
    if (row.empty()) return;
    const int index = std::stoi(row[1]);
    targets.push_back({label, kind, ActionDetailsRequest(kind, control, row[0], sourceKind, index),
                       [control, row, sourceKind, index, load] {
                         Check(load(control, row[0], sourceKind, index));
                       }});
  };
  action("message", DetailsKind::Message, "Active Link", "actlink_message", "actlink", "actlinkId",
         "sv_actlink", LoadMessageDetails);
  action("notification", DetailsKind::Notification, "Filter", "filter_notify", "filter", "filterId",
         "sv_filter", LoadNotificationDetails);
  return targets;
}

double CoreMs(const Target& target) {
  bench::QuietUi quiet;
  ScopedUi installed(quiet);
  const bench::Stopwatch watch;
  target.coreLoad();
  return watch.WallMs();
}

// Notes the paint events of a window while it lives. A page is painted before the controls on
// it, in the same pass of the toolkit's drawing.
class PaintWatch {
 public:
  explicit PaintWatch(wxWindow* window) : m_window(window) {
    m_window->Bind(wxEVT_PAINT, &PaintWatch::OnPaint, this);
  }
  ~PaintWatch() { m_window->Unbind(wxEVT_PAINT, &PaintWatch::OnPaint, this); }
  PaintWatch(const PaintWatch&) = delete;
  PaintWatch& operator=(const PaintWatch&) = delete;

  bool Painted() const { return m_painted; }

 private:
  void OnPaint(wxPaintEvent& event) {
    m_painted = true;
    event.Skip();
  }

  wxWindow* m_window;
  bool m_painted = false;
};

// Handles events, without the harness's pauses between its checks, until the page has painted
// and no more events are pending: the toolkit lays out and paints a window, and a text view
// lays out its text, in events of its own after the program's call returned. Aborts after 20 s.
void PumpUntilPainted(wxWindow* page) {
  const PaintWatch watch(page);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  do {
    if (std::chrono::steady_clock::now() > end) {
      std::fprintf(stderr, "the page did not paint within 20 s\n");
      std::abort();
    }
    wxTheApp->Yield(true);
    wxTheApp->ProcessIdle();
  } while (!watch.Painted() || wxTheApp->Pending());
}

DetailsView* OpenView(const Target& target) {
  OpenDetails(target.kind, target.request);
  for (wxObject* object : wxDocManager::GetDocumentManager()->GetDocuments()) {
    auto* doc = dynamic_cast<wxDocument*>(object);
    if (doc != nullptr && doc->GetDocumentTemplate() == DetailsTemplate(target.kind) &&
        doc->GetTitle() == wxString::FromUTF8(target.request.title)) {
      return dynamic_cast<DetailsView*>(doc->GetFirstView());
    }
  }
  std::fprintf(stderr, "no window opened for %s\n", target.request.title.c_str());
  std::abort();
}

// The window opened and the page it opens on painted, in ms; the window stays open.
double OpenMs(const Target& target, DetailsView** opened, double* cpuMs = nullptr) {
  const bench::Stopwatch watch;
  DetailsView* view = OpenView(target);
  PumpUntilPainted(view->Page(static_cast<std::size_t>(view->CurrentPage())));
  const double ms = watch.WallMs();
  if (cpuMs != nullptr) *cpuMs = watch.CpuMs();
  *opened = view;
  return ms;
}

// Closes the window and handles what its closing leaves for later (its widgets go when the
// program is idle), so that the next measurement does not pay for it.
void Close(DetailsView* view) {
  wxDocManager::GetDocumentManager()->CloseDocument(view->GetDocument(), true);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  do {
    gui::Settle(20);
  } while (wxTheApp->Pending() && std::chrono::steady_clock::now() < end);
}

// A click on the Help Text item until the page is painted, in ms.
double ShowHelpMs(DetailsView* view, double* cpuMs) {
  const auto page = PageOfCategory(DetailsCategories(view->Kind()), "Help Text");
  if (!page) std::abort();
  const bench::Stopwatch watch;
  view->SelectTreeItem("Help Text");
  PumpUntilPainted(view->Page(*page));
  *cpuMs = watch.CpuMs();
  return watch.WallMs();
}

// The page shown before the Help Text page is shown again.
void ShowFirstPage(DetailsView* view) {
  view->SelectTreeItem(std::string(DetailsLayoutOf(view->Kind()).firstPage));
  gui::Settle(50);
}

// The get call the active link window stands on, every part asked for.
double GetActiveLinkMs(const std::string& name) {
  arapi::ARPropList properties;
  const bench::Stopwatch watch;
  const bool got = bench::GetWholeActiveLink(Control(), name, &properties);
  const double ms = watch.WallMs();
  if (!got) std::abort();
  return ms;
}

class DetailsWindowBench : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string server = DetailsServer();
    gui::WriteServersFile(FormatServers({{server, "", "Bench", "", true}}));
    ASSERT_TRUE(gui::StartWithoutLogin());
  }
  void TearDown() override {
    wxDocManager::GetDocumentManager()->CloseDocuments(true);
    gui::Settle(50);
  }
};

TEST_F(DetailsWindowBench, LargestObjectOfEachKind) {
  const std::vector<Target> targets = Targets();
  bench::GoalTable table;
  std::vector<int> goals;
  for (const Target& target : targets) {
    goals.push_back(table.Add(bench::Goal{"Largest " + target.label + ", open to painted", "ms",
                                          bench::Limit::FigureBelow, 1000, "core load"}));
  }
  // A first window of each warms the file and the windows' resources; it is not counted.
  for (const Target& target : targets) {
    CoreMs(target);
    DetailsView* view = nullptr;
    OpenMs(target, &view);
    Close(view);
  }
  for (int round = 0; round < bench::Rounds(); ++round) {
    for (std::size_t t = 0; t < targets.size(); ++t) {
      const double coreMs = CoreMs(targets[t]);
      DetailsView* view = nullptr;
      double cpuMs = 0;
      const double windowMs = OpenMs(targets[t], &view, &cpuMs);
      Close(view);
      table.Record(goals[t], windowMs, coreMs, cpuMs);
    }
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  table.Print(stdout);
}

TEST_F(DetailsWindowBench, LongHelpText) {
  const auto link = FirstRow(
      "SELECT name, length(helpText) FROM actlink ORDER BY length(helpText) DESC, name LIMIT 1");
  ASSERT_FALSE(link.empty());
  std::printf("Longest help text: %s, %s bytes\n", link[0].c_str(), link[1].c_str());
  const Target target{"active link", DetailsKind::ActiveLink,
                      NamedDetailsRequest(DetailsKind::ActiveLink, Control(), link[0]), [] {}};
  bench::GoalTable table;
  const int first = table.Add(bench::Goal{"61 KB help text, Help Text clicked to painted", "ms",
                                          bench::Limit::FigureBelow, 200, "get call"});
  const int again = table.Add(bench::Goal{"61 KB help text, shown again", "ms",
                                          bench::Limit::FigureBelow, 200, "get call"});
  for (int round = -1; round < bench::Rounds(); ++round) {
    DetailsView* view = nullptr;
    OpenMs(target, &view);
    gui::Settle(50);
    const double getMs = GetActiveLinkMs(link[0]);
    double firstCpuMs = 0;
    double againCpuMs = 0;
    const double firstMs = ShowHelpMs(view, &firstCpuMs);
    ShowFirstPage(view);
    const double againMs = ShowHelpMs(view, &againCpuMs);
    Close(view);
    // The first round warms the file and the window's resources; it is not counted.
    if (round < 0) continue;
    table.Record(first, firstMs, getMs, firstCpuMs);
    table.Record(again, againMs, getMs, againCpuMs);
    std::fprintf(stderr, "round %d done\n", round + 1);
  }
  table.Print(stdout);
}

}  // namespace

// The windows hold the server open; it closes before the server folder goes.
class RemoveServersAtExit : public ::testing::Environment {
 public:
  void TearDown() override { bench::RemoveServers(); }
};
const ::testing::Environment* const kRemoveServers =
    ::testing::AddGlobalTestEnvironment(new RemoveServersAtExit);
