// The progress window: Stop, Cancel and Esc end a long operation with the flags the callers
// read; the caption follows the percentage; the window keeps its place between operations.

#include <wx/button.h>
#include <wx/config.h>
#include <wx/uiaction.h>

#include <chrono>
#include <functional>
#include <thread>

#include "common/operation_flags.h"
#include "app/ui/main_frame.h"
#include "common/ui/progress_window.h"
#include "common/ui/wx_string.h"
#include "common/ui_port.h"
#include "support/gui_testing.h"

namespace veltrane {
namespace {

constexpr int kItems = 4000;

// What a test operation went through.
struct Outcome {
  int itemsDone = 0;
  bool keptRows = false;  // the operation filled its list with what it read
  bool mainWasDisabled = false;
};

// A long operation as the loaders run it, with a hook called before each item.
Outcome RunOperation(const std::function<void(int item, CProgressWnd&)>& beforeItem,
                     bool escapeCancels = true) {
  Outcome outcome;
  SetStopFlag(0);
  SetCancelFlag(0);
  std::unique_ptr<Progress> progress = CurrentUi().BeginProgress("Progress");
  auto* window = dynamic_cast<CProgressWnd*>(progress.get());
  EXPECT_NE(window, nullptr);
  if (window == nullptr) return outcome;
  progress->SetRange(0, kItems, 1);
  progress->SetText("Processing Active Links.....");
  outcome.mainWasDisabled = !gui::MainFrame()->IsEnabled();
  for (int item = 0; item < kItems; ++item) {
    beforeItem(item, *window);
    std::this_thread::sleep_for(std::chrono::microseconds(500));  // the item's work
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

TEST_F(ProgressTest, StopKeepsWhatWasReadAndCancelDropsIt) {
  const struct {
    int button;
    bool keptRows;
    int stopFlag, cancelFlag;
  } cases[] = {{13, true, 1, 0}, {10, false, 0, 1}};
  for (const auto& c : cases) {
    wxUIActionSimulator simulator;
    const Outcome outcome = RunOperation([&](int item, CProgressWnd& window) {
      if (item == 30 && window.Window() != nullptr) {
        simulator.MouseMove(Centre(window.Window()->FindWindow(c.button)));
      }
      if (item == 60) simulator.MouseClick();
    });
    EXPECT_TRUE(outcome.mainWasDisabled);
    EXPECT_EQ(outcome.keptRows, c.keptRows) << c.button;
    EXPECT_GT(outcome.itemsDone, 50);
    EXPECT_LT(outcome.itemsDone, kItems);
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
        [&](int item, CProgressWnd& window) {
          if (item == 30 && window.Window() != nullptr) {
            simulator.MouseMove(Centre(window.Window()));
          }
          if (item == 60) simulator.Char(WXK_ESCAPE);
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

TEST_F(ProgressTest, ClosingTheMainWindowDuringAnOperationCancelsIt) {
  const Outcome outcome = RunOperation([](int item, CProgressWnd&) {
    if (item == 20) gui::MainFrame()->Close();
  });
  EXPECT_FALSE(outcome.keptRows);
  EXPECT_EQ(GetCancelFlag(), 1);
  ASSERT_NE(gui::MainFrame(), nullptr);
  EXPECT_TRUE(gui::MainFrame()->IsShown());
}

}  // namespace
}  // namespace veltrane
