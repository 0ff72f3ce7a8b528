#pragma once
// A Ui that passes every call to another one and keeps the wall time spent inside the calls of
// its progress windows, and the moment the last progress window went: what a search spends on
// showing its progress, and where its own work ends and the window's filling begins.
// Put over the quiet Ui of a core search, the same watch measures its own cost and the loader's
// work after the progress window, to be taken off a window's figures.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "common/ui_port.h"

namespace bench {

class TimedUi : public veltrane::Ui {
 public:
  using Clock = std::chrono::steady_clock;

  explicit TimedUi(veltrane::Ui& inner) : m_inner(inner) {}

  /// The time spent in progress calls since the last Reset, in ms.
  double ProgressMs() const { return std::chrono::duration<double, std::milli>(m_spent).count(); }
  /// The moment the last progress window went; none since the last Reset.
  std::optional<Clock::time_point> ProgressGone() const { return m_gone; }
  void Reset() {
    m_spent = {};
    m_gone.reset();
  }

  void ShowMessage(const std::string& text, bool isError) override {
    m_inner.ShowMessage(text, isError);
  }
  void ShowPlainMessage(const std::string& text) override { m_inner.ShowPlainMessage(text); }
  veltrane::Answer AskYesNoCancel(const std::string& text) override {
    return m_inner.AskYesNoCancel(text);
  }
  bool AskYesNo(const std::string& text, bool defaultNo) override {
    return m_inner.AskYesNo(text, defaultNo);
  }
  void ShowStatusList(const std::string& text) override { m_inner.ShowStatusList(text); }
  std::optional<std::string> PickFolder(const veltrane::FolderRequest& request) override {
    return m_inner.PickFolder(request);
  }
  std::optional<std::string> PickSaveFile(const veltrane::SaveFileRequest& request) override {
    return m_inner.PickSaveFile(request);
  }
  void SetBusy(bool busy) override {
    const Timed timed(*this);
    m_inner.SetBusy(busy);
  }
  std::unique_ptr<veltrane::Progress> BeginProgress(const std::string& title) override {
    const Timed timed(*this);
    return std::make_unique<TimedProgress>(*this, m_inner.BeginProgress(title));
  }

 private:
  // Adds the time of its own life to the spent time.
  class Timed {
   public:
    explicit Timed(TimedUi& ui) : m_ui(ui), m_start(Clock::now()) {}
    ~Timed() { m_ui.m_spent += Clock::now() - m_start; }
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

   private:
    TimedUi& m_ui;
    Clock::time_point m_start;
  };

  class TimedProgress : public veltrane::Progress {
   public:
    TimedProgress(TimedUi& ui, std::unique_ptr<veltrane::Progress> inner)
        : m_ui(ui), m_inner(std::move(inner)) {}
    ~TimedProgress() override {
      {
        const Timed timed(m_ui);
        m_inner.reset();
      }
      m_ui.m_gone = Clock::now();
    }
    TimedProgress(const TimedProgress&) = delete;
    TimedProgress& operator=(const TimedProgress&) = delete;

    void SetRange(int lower, int upper, int step) override {
      const Timed timed(m_ui);
      m_inner->SetRange(lower, upper, step);
    }
    void SetText(const std::string& text) override {
      const Timed timed(m_ui);
      m_inner->SetText(text);
    }
    int SetPos(int position) override {
      const Timed timed(m_ui);
      return m_inner->SetPos(position);
    }
    void PumpMessages(bool escapeCancels) override {
      const Timed timed(m_ui);
      m_inner->PumpMessages(escapeCancels);
    }
    // Read after every row; they only read a flag.
    bool Cancelled() const override { return m_inner->Cancelled(); }
    bool Stopped() const override { return m_inner->Stopped(); }

   private:
    TimedUi& m_ui;
    std::unique_ptr<veltrane::Progress> m_inner;
  };

  veltrane::Ui& m_inner;
  Clock::duration m_spent{};
  std::optional<Clock::time_point> m_gone;
};

}  // namespace bench
