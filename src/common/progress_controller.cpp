#include "common/progress_controller.h"

#include <fmt/format.h>
#include <time.h>

#include <algorithm>

namespace veltrane {
namespace {

constexpr auto kPumpInterval = std::chrono::milliseconds(50);
// A bar and a caption redrawn 20 times a second look continuous.
constexpr auto kDrawingInterval = std::chrono::milliseconds(50);
// A window that comes and goes within a tenth of a second only flickers; making it, pumping
// for it and destroying it would also cost a short search a good part of its time.
constexpr auto kWindowDelay = std::chrono::milliseconds(100);

// A long operation asks for the time at every step, two hundred thousand times in a big
// search; the kernel's coarse clock answers that several times faster than the precise one, and
// its few milliseconds of grain are nothing beside the intervals above. It counts from where
// the steady clock counts.
std::chrono::steady_clock::time_point StepClock() {
#ifdef CLOCK_MONOTONIC_COARSE
  timespec now{};
  if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0) {
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)));
  }
#endif
  return std::chrono::steady_clock::now();
}

std::string CutAtLetter(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  std::size_t end = limit;
  // Back to the first byte of a letter, so no letter is cut in half.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

ProgressLayout LayoutProgressWindow(int textHeight, int buttonHeight) {
  ProgressLayout layout;
  layout.text = {11, 15, 287, 20};
  layout.bar = {10, 40, 287, 20};
  layout.stop = {125, 64, 83, 22};
  layout.cancel = {214, 64, 83, 22};
  layout.clientWidth = 20 + 290;
  const int buttonsBottom = layout.cancel.y + layout.cancel.height;
  layout.clientHeight = std::max(20 + textHeight + buttonHeight, buttonsBottom + 8);
  return layout;
}

int ProgressPercent(int position, int lower, int upper) {
  if (upper <= lower) return 0;
  return static_cast<int>(static_cast<long long>(position) * 100 /
                          (static_cast<long long>(upper) - lower));
}

std::string ProgressCaption(const std::string& title, int percent) {
  return fmt::format("{} [{}%]", title, percent);
}

std::optional<std::pair<int, int>> RestoredProgressPosition(int x, int y, int screenWidth,
                                                            int screenHeight) {
  if (x < 0 || x >= screenWidth || y < 0 || y >= screenHeight) return std::nullopt;
  return std::pair{x, y};
}

ProgressController::ProgressController(std::string title, Clock clock)
    : m_title(std::move(title)), m_clock(clock ? std::move(clock) : Clock(StepClock)) {}

void ProgressController::WindowFailed() { m_windowExists = false; }

bool ProgressController::BeginModal() {
  if (!m_windowExists) return false;
  m_modal = true;
  m_windowDue = m_clock() + kWindowDelay;
  return true;
}

void ProgressController::DeferWindow() { m_deferred = true; }

bool ProgressController::TimeToShowWindow() {
  if (!WindowDeferred() || !m_modal || m_clock() < *m_windowDue) return false;
  m_deferred = false;
  return true;
}

bool ProgressController::SetRange(int lower, int upper, int step) {
  if (!m_windowExists) return false;
  m_lower = lower;
  m_upper = upper;
  m_step = step;
  return true;
}

std::optional<std::string> ProgressController::SetText(const std::string& text) {
  if (!m_windowExists) return std::nullopt;
  m_text = CutAtLetter(text, kProgressTextLimit);
  return m_text;
}

ProgressController::PositionUpdate ProgressController::SetPos(int position) {
  PositionUpdate update;
  update.previous = m_position;
  if (!m_windowExists) return update;
  update.applies = true;
  update.show = m_hidden;
  m_hidden = false;
  m_position = position;
  const int percent = ProgressPercent(position, m_lower, m_upper);
  if (percent != m_percent) {
    m_percent = percent;
    update.caption = ProgressCaption(m_title, percent);
  }
  return update;
}

std::optional<ProgressController::Drawing> ProgressController::DueDrawing() {
  if (!m_windowExists) return std::nullopt;
  const auto now = m_clock();
  if (m_lastDrawing && now - *m_lastDrawing < kDrawingInterval) return std::nullopt;
  m_lastDrawing = now;
  Drawing drawing;
  drawing.bar = m_position - m_lower;
  if (m_percent != m_drawnPercent) {
    m_drawnPercent = m_percent;
    drawing.caption = ProgressCaption(m_title, m_percent);
  }
  return drawing;
}

ProgressController::ButtonEffect ProgressController::Press(bool& flag) {
  flag = true;
  ButtonEffect effect;
  if (!m_windowExists) return effect;
  effect.hide = true;
  m_hidden = true;
  if (m_modal) {
    // In the modal phase the window goes at once; the main window waits for the end.
    effect.destroy = true;
    m_windowExists = false;
  }
  return effect;
}

ProgressController::ButtonEffect ProgressController::PressCancel() { return Press(m_cancelled); }

ProgressController::ButtonEffect ProgressController::PressStop() { return Press(m_stopped); }

bool ProgressController::TimeToPump() {
  if (m_cancelled || WindowDeferred()) return false;
  const auto now = m_clock();
  if (m_lastPump && now - *m_lastPump < kPumpInterval) return false;
  m_lastPump = now;
  return true;
}

bool ProgressController::EndWindow() {
  m_windowExists = false;
  const bool wasModal = m_modal;
  m_modal = false;
  return wasModal;
}

}  // namespace veltrane
