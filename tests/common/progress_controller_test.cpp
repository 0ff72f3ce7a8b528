#include "common/progress_controller.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

using namespace std::chrono_literals;

TEST(ProgressController, PercentAndCaptionChangeOnlyWithThePercentage) {
  ProgressController progress("Progress");
  ASSERT_TRUE(progress.SetRange(0, 3, 1));
  auto update = progress.SetPos(0);
  EXPECT_FALSE(update.caption);  // still 0 %: the bare title stays
  update = progress.SetPos(1);
  EXPECT_EQ(update.previous, 0);
  EXPECT_EQ(update.caption, "Progress [33%]");
  EXPECT_FALSE(progress.SetPos(1).caption);
  EXPECT_EQ(progress.SetPos(2).caption, "Progress [66%]");

  ProgressController untitled("");
  untitled.SetRange(0, 10, 1);
  EXPECT_EQ(untitled.SetPos(5).caption, " [50%]");
}

TEST(ProgressController, PercentOfARange) {
  const struct {
    int position, lower, upper, percent;
  } cases[] = {
      {5, 0, 0, 0}, {5, 10, 10, 0}, {5, 10, 3, 0}, {9, 0, 10, 90}, {2000000000, 0, 2000000000, 100},
      {1, 0, 3, 33}};
  for (const auto& c : cases) {
    EXPECT_EQ(ProgressPercent(c.position, c.lower, c.upper), c.percent) << c.position;
  }
}

TEST(ProgressController, ModalCancelDestroysTheWindowAndLaterCallsDoNothing) {
  ProgressController progress("Progress");
  ASSERT_TRUE(progress.BeginModal());
  progress.SetRange(0, 10, 1);
  progress.SetPos(4);
  const auto effect = progress.PressCancel();
  EXPECT_TRUE(effect.hide);
  EXPECT_TRUE(effect.destroy);
  EXPECT_TRUE(progress.Cancelled());
  EXPECT_FALSE(progress.WindowExists());
  const auto update = progress.SetPos(7);
  EXPECT_FALSE(update.applies);
  EXPECT_EQ(update.previous, 4);  // the stored position
  EXPECT_EQ(progress.Position(), 4);
  EXPECT_FALSE(progress.SetRange(0, 50, 1));
  EXPECT_FALSE(progress.SetText("x"));
  EXPECT_FALSE(progress.TimeToPump());
  EXPECT_FALSE(progress.ShouldSavePosition());
  EXPECT_TRUE(progress.EndWindow());  // the main window is enabled again at the end
  EXPECT_TRUE(progress.Cancelled());  // the flags are never cleared
}

TEST(ProgressController, StopOutsideTheModalPhaseOnlyHidesUntilTheNextPosition) {
  ProgressController progress("Progress");
  const auto effect = progress.PressStop();
  EXPECT_TRUE(effect.hide);
  EXPECT_FALSE(effect.destroy);
  EXPECT_TRUE(progress.Stopped());
  EXPECT_FALSE(progress.KeepPumping());
  EXPECT_TRUE(progress.SetPos(1).show);
  EXPECT_FALSE(progress.SetPos(2).show);
  EXPECT_TRUE(progress.ShouldSavePosition());
  EXPECT_FALSE(progress.EndWindow());
}

TEST(ProgressController, PumpsAboutEveryFiftyMilliseconds) {
  auto now = std::chrono::steady_clock::time_point{};
  ProgressController progress("Progress", [&] { return now; });
  EXPECT_TRUE(progress.TimeToPump());  // the first time at once
  now += 10ms;
  EXPECT_FALSE(progress.TimeToPump());
  now += 39ms;
  EXPECT_FALSE(progress.TimeToPump());
  now += 1ms;
  EXPECT_TRUE(progress.TimeToPump());
  EXPECT_FALSE(progress.TimeToPump());
}

// A deferred window is due a tenth of a second into the modal phase, once; until then nothing
// is pumped, while range, text and position are kept for the window.
TEST(ProgressController, DeferredWindowIsDueATenthOfASecondIntoTheModalPhase) {
  auto now = std::chrono::steady_clock::time_point{};
  ProgressController progress("Progress", [&] { return now; });
  progress.DeferWindow();
  now += 1s;
  EXPECT_FALSE(progress.TimeToShowWindow());  // not modal yet
  ASSERT_TRUE(progress.BeginModal());
  EXPECT_TRUE(progress.WindowDeferred());
  EXPECT_TRUE(progress.SetRange(0, 10, 1));
  EXPECT_EQ(progress.SetText("Processing Active Links....."), "Processing Active Links.....");
  EXPECT_TRUE(progress.SetPos(4).applies);
  now += 99ms;
  EXPECT_FALSE(progress.TimeToShowWindow());
  EXPECT_FALSE(progress.TimeToPump());
  now += 1ms;
  EXPECT_TRUE(progress.TimeToShowWindow());
  EXPECT_FALSE(progress.WindowDeferred());
  EXPECT_FALSE(progress.TimeToShowWindow());  // once
  EXPECT_TRUE(progress.TimeToPump());         // at once, then by time
  EXPECT_EQ(progress.Text(), "Processing Active Links.....");
  const auto drawing = progress.DueDrawing();
  ASSERT_TRUE(drawing);
  EXPECT_EQ(drawing->bar, 4);
  EXPECT_EQ(drawing->caption, "Progress [40%]");

  // Cancel before the window is due (the main window closed): no window ever comes.
  ProgressController cancelled("Progress", [&] { return now; });
  cancelled.DeferWindow();
  ASSERT_TRUE(cancelled.BeginModal());
  EXPECT_TRUE(cancelled.PressCancel().destroy);
  now += 1s;
  EXPECT_FALSE(cancelled.WindowDeferred());
  EXPECT_FALSE(cancelled.TimeToShowWindow());
  EXPECT_TRUE(cancelled.EndWindow());

  // Without DeferWindow the window is there from the start: nothing is ever due.
  ProgressController atOnce("Progress", [&] { return now; });
  ASSERT_TRUE(atOnce.BeginModal());
  EXPECT_TRUE(atOnce.TimeToPump());
  now += 1s;
  EXPECT_FALSE(atOnce.TimeToShowWindow());
}

// Positions set between two drawings are not drawn one by one: the next drawing shows the last
// of them, with the caption of its percentage when that changed since the last drawing.
TEST(ProgressController, DrawsThePositionAboutEveryFiftyMilliseconds) {
  auto now = std::chrono::steady_clock::time_point{};
  ProgressController progress("Progress", [&] { return now; });
  progress.SetRange(10, 110, 1);
  progress.SetPos(15);
  auto drawing = progress.DueDrawing();  // the first at once
  ASSERT_TRUE(drawing);
  EXPECT_EQ(drawing->bar, 5);
  EXPECT_EQ(drawing->caption, "Progress [15%]");
  for (int position = 16; position < 60; ++position) {
    progress.SetPos(position);
    now += 1ms;
    EXPECT_FALSE(progress.DueDrawing()) << position;
  }
  now += 10ms;
  drawing = progress.DueDrawing();
  ASSERT_TRUE(drawing);
  EXPECT_EQ(drawing->bar, 49);
  EXPECT_EQ(drawing->caption, "Progress [59%]");
  now += 50ms;
  drawing = progress.DueDrawing();
  ASSERT_TRUE(drawing);
  EXPECT_FALSE(drawing->caption);  // the percentage drawn already
  progress.WindowFailed();
  now += 50ms;
  EXPECT_FALSE(progress.DueDrawing());
}

TEST(ProgressController, AWindowThatFailedChangesNothing) {
  ProgressController progress("Progress");
  progress.WindowFailed();
  EXPECT_FALSE(progress.BeginModal());
  EXPECT_FALSE(progress.SetPos(3).applies);
  EXPECT_EQ(progress.SetPos(3).previous, 0);
}

TEST(ProgressController, TextIsCutAtALetter) {
  ProgressController progress("Progress");
  EXPECT_EQ(progress.SetText("Processing Forms....."), "Processing Forms.....");
  const std::string letters = std::string(510, 'a') + "\xC3\xA9\xC3\xA9";
  EXPECT_EQ(progress.SetText(letters), std::string(510, 'a'));
}

TEST(ProgressController, SavedPositionIsUsedOnlyOnTheScreen) {
  EXPECT_EQ(RestoredProgressPosition(100, 200, 1920, 1200), (std::pair{100, 200}));
  EXPECT_EQ(RestoredProgressPosition(0, 0, 1920, 1200), (std::pair{0, 0}));
  EXPECT_FALSE(RestoredProgressPosition(-1, -1, 1920, 1200));  // none saved
  EXPECT_FALSE(RestoredProgressPosition(1920, 10, 1920, 1200));
  EXPECT_FALSE(RestoredProgressPosition(10, 1200, 1920, 1200));
  EXPECT_FALSE(RestoredProgressPosition(-5, 10, 1920, 1200));
}

TEST(ProgressController, LayoutPlacesStopLeftOfCancel) {
  const ProgressLayout layout = LayoutProgressWindow(60, 25);
  EXPECT_EQ(layout.clientWidth, 310);
  EXPECT_EQ(layout.clientHeight, 105);
  EXPECT_EQ(layout.text, (ProgressRect{11, 15, 287, 20}));
  EXPECT_EQ(layout.bar, (ProgressRect{10, 40, 287, 20}));
  EXPECT_EQ(layout.stop, (ProgressRect{125, 64, 83, 22}));
  EXPECT_EQ(layout.cancel, (ProgressRect{214, 64, 83, 22}));
  EXPECT_EQ(LayoutProgressWindow(10, 10).clientHeight, 94);  // the buttons are never cut
}

}  // namespace
}  // namespace veltrane
