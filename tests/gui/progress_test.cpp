// The progress window: it shows only once an operation lasts, and blocks the other windows
// from then on (their looks change without the toolkit's fades, which come back as the person
// had them); Stop, Cancel and Esc end a long operation with the flags the callers read; the
// caption follows the percentage; the window keeps its place between operations.

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/config.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/ui/main_frame.h"
#include "common/operation_flags.h"
#include "common/ui/animation_pause.h"
#include "common/ui/progress_window.h"
#include "common/ui/wx_string.h"
#include "common/ui_port.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "support/gui_testing.h"

namespace veltrane {
namespace {

constexpr int kItems = 4000;

// What a test operation went through.
struct Outcome {
  int itemsDone = 0;
  bool keptRows = false;         // the operation filled its list with what it read
  bool mainWasDisabled = false;  // while the window showed
};

// A long operation as the loaders run it, with a hook called before each item. Each item
// takes a millisecond of the window's clock, so the window shows a tenth of a second into the
// operation whatever the machine's speed; the hook hears the item and how many items ago the
// window showed (-1 while it has not).
Outcome RunOperation(const std::function<void(int item, int sinceShown, CProgressWnd&)>& beforeItem,
                     bool escapeCancels = true, int items = kItems) {
  Outcome outcome;
  SetStopFlag(0);
  SetCancelFlag(0);
  auto now = std::chrono::steady_clock::now();
  std::unique_ptr<CProgressWnd> window =
      CProgressWnd::Deferred(gui::MainFrame(), "Progress", [&now] { return now; });
  window->BeginModal();
  Progress* progress = window.get();
  progress->SetRange(0, items, 1);
  progress->SetText("Processing Active Links.....");
  int shownAt = -1;
  for (int item = 0; item < items; ++item) {
    if (shownAt < 0 && window->Window() != nullptr) {
      shownAt = item;
      outcome.mainWasDisabled = !gui::MainFrame()->IsEnabled();
    }
    beforeItem(item, shownAt < 0 ? -1 : item - shownAt, *window);
    std::this_thread::sleep_for(std::chrono::microseconds(500));  // the item's work
    now += std::chrono::milliseconds(1);
    progress->SetPos(item);
    progress->PumpMessages(escapeCancels);
    if (progress->Cancelled()) {
      SetCancelFlag(1);
      return outcome;
    }
    ++outcome.itemsDone;
    if (progress->Stopped()) {
      SetStopFlag(1);
      break;
    }
  }
  outcome.keptRows = true;
  return outcome;
}

wxPoint Centre(wxWindow* window) {
  return window->GetScreenRect().GetPosition() + window->GetSize() / 2;
}

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gui::StartWithoutLogin());
    gui::Settle();
  }
  void TearDown() override { gui::Settle(50); }
};

TEST_F(ProgressTest, WindowLooksAsItShould) {
  CProgressWnd progress(nullptr, "Progress");
  progress.SetRange(0, 10, 1);
  progress.SetText("Processing Active Links.....");
  progress.SetPos(4);
  wxWindow* window = progress.Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(FromWx(window->GetLabel()), "Progress [40%]");
  auto* stop = dynamic_cast<wxButton*>(window->FindWindow(13));
  auto* cancel = dynamic_cast<wxButton*>(window->FindWindow(10));
  ASSERT_NE(stop, nullptr);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(FromWx(stop->GetLabel()), " Stop ");
  EXPECT_EQ(FromWx(cancel->GetLabel()), " Cancel ");
  EXPECT_LT(stop->GetPosition().x, cancel->GetPosition().x);
  gui::SaveScreenshot(window, "progress_window");
}

// An operation that ends within a tenth of a second shows no window and dispatches nothing,
// so no input reaches any window and none changes its look; a longer one shows the window with
// what it set so far, disables the other windows from then on, and Cancel in the window ends it.
TEST_F(ProgressTest, WindowShowsOnlyOnceTheOperationLasts) {
  {
    std::unique_ptr<Progress> quick = CurrentUi().BeginProgress("Progress");
    auto* window = dynamic_cast<CProgressWnd*>(quick.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Window(), nullptr);
  }

  auto now = std::chrono::steady_clock::now();
  std::unique_ptr<CProgressWnd> progress =
      CProgressWnd::Deferred(gui::MainFrame(), "Progress", [&now] { return now; });
  progress->BeginModal();
  progress->SetRange(0, 10, 1);
  progress->SetText("Processing Active Links.....");
  progress->SetPos(4);
  const auto dispatched = std::make_shared<bool>(false);
  gui::MainFrame()->CallAfter([dispatched] { *dispatched = true; });
  now += std::chrono::milliseconds(99);
  progress->PumpMessages();
  EXPECT_EQ(progress->Window(), nullptr);
  EXPECT_FALSE(*dispatched);
  EXPECT_TRUE(gui::MainFrame()->IsEnabled());
  now += std::chrono::milliseconds(1);
  progress->PumpMessages();
  EXPECT_TRUE(*dispatched);
  EXPECT_FALSE(gui::MainFrame()->IsEnabled());
  wxWindow* window = progress->Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsShown());
  EXPECT_EQ(FromWx(window->GetLabel()), "Progress [40%]");
  auto* text = dynamic_cast<wxStaticText*>(window->FindWindow(11));
  auto* bar = dynamic_cast<wxGauge*>(window->FindWindow(12));
  auto* cancel = dynamic_cast<wxButton*>(window->FindWindow(10));
  ASSERT_NE(text, nullptr);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(FromWx(text->GetLabel()), "Processing Active Links.....");
  EXPECT_EQ(bar->GetRange(), 10);
  EXPECT_EQ(bar->GetValue(), 4);
  EXPECT_TRUE(cancel->IsEnabled());
  wxCommandEvent press(wxEVT_BUTTON, cancel->GetId());
  press.SetEventObject(cancel);
  cancel->GetEventHandler()->ProcessEvent(press);
  EXPECT_TRUE(progress->Cancelled());
  EXPECT_EQ(progress->Window(), nullptr);       // gone at once
  EXPECT_FALSE(gui::MainFrame()->IsEnabled());  // until the operation ends
  progress.reset();
  EXPECT_TRUE(gui::MainFrame()->IsEnabled());
}

// The button is clicked once the pointer is on it where the window manager put the window;
// the operation goes on meanwhile, however long the machine takes.
TEST_F(ProgressTest, StopKeepsWhatWasReadAndCancelDropsIt) {
  const struct {
    int button;
    bool keptRows;
    int stopFlag, cancelFlag;
  } cases[] = {{13, true, 1, 0}, {10, false, 0, 1}};
  constexpr int kLongOperation = 100000;
  for (const auto& c : cases) {
    wxUIActionSimulator simulator;
    int clickedAt = -1;
    const Outcome outcome = RunOperation(
        [&](int item, int sinceShown, CProgressWnd& window) {
          if (sinceShown < 30 || clickedAt >= 0) return;
          clickedAt = item;
          wxWindow* button = window.Window()->FindWindow(c.button);
          const wxSize size = button->GetClientSize();
          ASSERT_TRUE(gui::MovePointerOnto(button, wxPoint(size.x / 2, size.y / 2)));
          simulator.MouseClick();
        },
        true, kLongOperation);
    EXPECT_TRUE(outcome.mainWasDisabled);
    EXPECT_EQ(outcome.keptRows, c.keptRows) << c.button;
    EXPECT_GE(outcome.itemsDone, clickedAt);
    EXPECT_LT(outcome.itemsDone, kLongOperation);
    EXPECT_EQ(GetStopFlag(), c.stopFlag);
    EXPECT_EQ(GetCancelFlag(), c.cancelFlag);
    EXPECT_TRUE(gui::MainFrame()->IsEnabled());  // enabled again once the operation ended
    gui::Settle(600);                            // the next click is not a double click
  }
}

TEST_F(ProgressTest, EscCancelsFromTheKeyboardOnlyWhenAskedTo) {
  for (const bool escapeCancels : {true, false}) {
    wxUIActionSimulator simulator;
    const Outcome outcome = RunOperation(
        [&](int, int sinceShown, CProgressWnd& window) {
          if (sinceShown == 30) simulator.MouseMove(Centre(window.Window()));
          if (sinceShown == 60) simulator.Char(WXK_ESCAPE);
        },
        escapeCancels);
    EXPECT_EQ(outcome.keptRows, !escapeCancels);
    EXPECT_EQ(outcome.itemsDone < kItems, escapeCancels);
    EXPECT_EQ(GetCancelFlag(), escapeCancels ? 1 : 0);
    EXPECT_EQ(GetStopFlag(), 0);
  }
}

TEST_F(ProgressTest, CaptionOnlyOnPercentChangeAndPlaceKeptBetweenWindows) {
  {
    CProgressWnd first(nullptr, "Progress");
    first.SetRange(0, 0, 1);  // an empty range gives 0 %
    first.SetPos(5);
    EXPECT_EQ(FromWx(first.Window()->GetLabel()), "Progress");
    first.Window()->Move(333, 222);
    gui::Settle();
  }
  wxConfigBase* config = wxConfigBase::Get();
  EXPECT_EQ(config->ReadLong("Settings/X", -1), 333);
  EXPECT_EQ(config->ReadLong("Settings/Y", -1), 222);
  {
    CProgressWnd second(nullptr, "Progress");
    gui::Settle();
    EXPECT_EQ(second.Window()->GetScreenPosition(), wxPoint(333, 222));
  }
  config->Write("Settings/X", 100000L);  // off the screen: centred instead
  config->Write("Settings/Y", 5L);
  {
    CProgressWnd third(gui::MainFrame(), nullptr);
    gui::Settle();
    EXPECT_LT(third.Window()->GetScreenPosition().x, 2000);
    EXPECT_EQ(FromWx(third.Window()->GetLabel()), "");
    third.SetPos(50);
    EXPECT_EQ(FromWx(third.Window()->GetLabel()), " [50%]");
  }
}

// The disabled windows take their look at once while the window shows; afterwards the toolkit
// fades looks again, or not, as the person had it.
TEST_F(ProgressTest, FadesStopWhileTheWindowShowsAndComeBackAsTheyWere) {
  GtkSettings* settings = gtk_settings_get_default();
  ASSERT_NE(settings, nullptr);
  gboolean before = TRUE;
  g_object_get(settings, "gtk-enable-animations", &before, nullptr);
  for (const bool fades : {true, false}) {
    g_object_set(settings, "gtk-enable-animations", fades ? TRUE : FALSE, nullptr);
    bool fadedWhileShown = true;
    const Outcome outcome = RunOperation([&](int, int sinceShown, CProgressWnd&) {
      if (sinceShown == 10) fadedWhileShown = AnimationPause::FadesLooks();
    });
    EXPECT_TRUE(outcome.mainWasDisabled);
    EXPECT_FALSE(fadedWhileShown) << fades;
    // Back once the main window has painted its own look again.
    EXPECT_TRUE(gui::WaitUntil([&] { return AnimationPause::FadesLooks() == fades; })) << fades;
    gui::Settle(100);
    EXPECT_EQ(AnimationPause::FadesLooks(), fades);
  }
  g_object_set(settings, "gtk-enable-animations", before, nullptr);
}

// The window takes the keyboard while it shows; once it has gone, the control that had the
// keyboard before has it again, so that the arrow keys and Ctrl+W work without a Tab first.
TEST_F(ProgressTest, TheFocusGoesBackWhereItWasOnceTheWindowHasGone) {
  gui::UseDemoServer();
  CVeltraneDoc* doc = gui::OpenServerWindow();
  ASSERT_NE(doc, nullptr);
  wxTreeCtrl* tree = dynamic_cast<CLeftView*>(doc->GetFirstView())->Tree();
  tree->SetFocus();
  ASSERT_TRUE(gui::WaitUntil([&] { return gui::HasFocusIn(tree); }));
  const wxString before = tree->GetItemText(tree->GetSelection());
  for (const int button : {0, 13}) {  // to its end, and stopped
    bool focusTaken = false;
    wxUIActionSimulator simulator;
    const Outcome outcome = RunOperation([&](int, int sinceShown, CProgressWnd& window) {
      if (sinceShown == 30) focusTaken = gui::HasFocusIn(window.Window());
      if (button != 0 && sinceShown == 40) {
        simulator.MouseMove(Centre(window.Window()->FindWindow(button)));
      }
      if (button != 0 && sinceShown == 60) simulator.MouseClick();
    });
    EXPECT_TRUE(outcome.mainWasDisabled);
    EXPECT_TRUE(focusTaken) << button;
    EXPECT_TRUE(gui::WaitUntil([&] { return gui::HasFocusIn(tree); })) << button;
  }
  wxUIActionSimulator().Char(WXK_DOWN);
  EXPECT_TRUE(gui::WaitUntil([&] { return tree->GetItemText(tree->GetSelection()) != before; }));
  wxDocManager::GetDocumentManager()->CloseDocuments(true);
}

TEST_F(ProgressTest, ClosingTheMainWindowDuringAnOperationCancelsIt) {
  // Before the window shows.
  const Outcome outcome = RunOperation([](int item, int, CProgressWnd&) {
    if (item == 20) gui::MainFrame()->Close();
  });
  EXPECT_FALSE(outcome.keptRows);
  EXPECT_EQ(GetCancelFlag(), 1);
  ASSERT_NE(gui::MainFrame(), nullptr);
  EXPECT_TRUE(gui::MainFrame()->IsShown());
}

}  // namespace
}  // namespace veltrane
