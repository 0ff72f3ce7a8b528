#pragma once
// What the progress window of long operations decides, apart from the window itself: range,
// position, percentage and caption, the Stop and Cancel flags, the modal phase, when to pump
// events, where the window goes and which rectangles its controls take.

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "common/pixel_rect.h"

namespace veltrane {

/// A rectangle of the progress window, in device-independent pixels.
using ProgressRect = PixelRect;

/// The window's client size and its controls' places.
struct ProgressLayout {
  int clientWidth = 0;
  int clientHeight = 0;
  ProgressRect text, bar, stop, cancel;
};

/// The layout for a text area of textHeight (the height of the lines the window reserves) and
/// buttons of buttonHeight: 310 wide, 20 + textHeight + buttonHeight high (never so low that
/// the buttons are cut), the controls at their fixed places with Stop left of Cancel.
ProgressLayout LayoutProgressWindow(int textHeight, int buttonHeight);

/// position × 100 / (upper − lower) in whole numbers; 0 when upper is not above lower.
int ProgressPercent(int position, int lower, int upper);

/// "%s [%d%%]" of the title and the percentage.
std::string ProgressCaption(const std::string& title, int percent);

/// Where a window saved at (x, y) goes on a screen of the given size: there when the point
/// lies on the screen, no value (centre it) otherwise, also for the -1 of "none saved".
std::optional<std::pair<int, int>> RestoredProgressPosition(int x, int y, int screenWidth,
                                                            int screenHeight);

/// The text line's longest text, in bytes; longer texts are cut at a letter boundary.
inline constexpr std::size_t kProgressTextLimit = 511;

class ProgressController {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  /// A controller for a window titled title; clock gives the time (the steady clock, to a
  /// few milliseconds, when empty). The window is taken to exist until WindowFailed or a button in
  /// the modal phase.
  explicit ProgressController(std::string title, Clock clock = {});

  /// The window could not be created: every later call changes nothing.
  void WindowFailed();
  /// Begins the modal phase; false when there is no window.
  bool BeginModal();
  /// The window is not made until the modal phase has lasted a tenth of a second: an
  /// operation that ends sooner shows none. Range, text and position are kept for the window
  /// meanwhile, and nothing is pumped, so no input reaches any window.
  void DeferWindow();
  /// Whether the deferred window is due now: true once, at the first call a tenth of a second
  /// or more into the modal phase; never for a window that was not deferred or is gone.
  bool TimeToShowWindow();
  /// Whether the window waits to be made (DeferWindow, and not yet due).
  bool WindowDeferred() const { return m_deferred && m_windowExists; }

  /// Stores the range; false (nothing stored) when there is no window.
  bool SetRange(int lower, int upper, int step);

  /// The text to show, cut to kProgressTextLimit and kept for Text(); no value (nothing kept)
  /// when there is no window.
  std::optional<std::string> SetText(const std::string& text);

  /// What SetPos does to the window.
  struct PositionUpdate {
    int previous = 0;      ///< the position before (the stored one when there is no window)
    bool applies = false;  ///< false: there is no window, nothing else happens
    bool show = false;     ///< the window was hidden and shows again
    std::optional<std::string> caption;  ///< the new caption when the percentage changed
  };
  PositionUpdate SetPos(int position);

  /// What the window draws of the stored position, so that an operation of many thousands of
  /// steps does not redraw its bar at every step.
  struct Drawing {
    int bar = 0;                         ///< the bar's value: the position from the lower end
    std::optional<std::string> caption;  ///< the new caption when the percentage drawn changed
  };
  /// The drawing due now: at once the first time, then about 50 ms after the last one; none
  /// in between and when there is no window. Counts as drawn when given.
  std::optional<Drawing> DueDrawing();

  /// What a button does to the window.
  struct ButtonEffect {
    bool hide = false;     ///< hide the window
    bool destroy = false;  ///< and destroy it (the modal phase); the main window stays disabled
  };
  /// The person pressed Cancel (the button, Esc, or closing the window).
  ButtonEffect PressCancel();
  /// The person pressed Stop.
  ButtonEffect PressStop();

  /// Whether PumpMessages should look at the events now: about 50 ms after it last did (at
  /// once the first time), and never while the window is deferred or once Cancel was pressed.
  /// Counts as a pump when true.
  bool TimeToPump();

  /// Whether the pump goes on dispatching: until Stop or Cancel is pressed.
  bool KeepPumping() const { return !m_stopped && !m_cancelled; }

  /// Whether the position is saved when the window is destroyed: it still exists.
  bool ShouldSavePosition() const { return m_savePosition && m_windowExists; }
  /// The window is gone; returns whether the modal phase was on (the main window is enabled
  /// again then).
  bool EndWindow();

  bool Cancelled() const { return m_cancelled; }
  bool Stopped() const { return m_stopped; }
  bool Modal() const { return m_modal; }
  bool WindowExists() const { return m_windowExists; }
  bool Hidden() const { return m_hidden; }
  int Position() const { return m_position; }
  int Percent() const { return m_percent; }
  int Lower() const { return m_lower; }
  int Upper() const { return m_upper; }
  int Step() const { return m_step; }
  const std::string& Title() const { return m_title; }
  /// The last text set, as shown.
  const std::string& Text() const { return m_text; }

 private:
  ButtonEffect Press(bool& flag);

  std::string m_title;
  std::string m_text;
  Clock m_clock;
  std::optional<std::chrono::steady_clock::time_point> m_lastPump;
  std::optional<std::chrono::steady_clock::time_point> m_lastDrawing;
  std::optional<std::chrono::steady_clock::time_point> m_windowDue;
  int m_drawnPercent = 0;
  bool m_cancelled = false;
  bool m_stopped = false;
  bool m_modal = false;
  bool m_deferred = false;
  bool m_savePosition = true;
  bool m_windowExists = true;
  bool m_hidden = false;
  int m_position = 0;
  int m_percent = 0;
  int m_step = 1;
  int m_upper = 100;
  int m_lower = 0;
};

}  // namespace veltrane
