#pragma once
// The person of the benchmarks: sees messages on the standard error stream, answers every
// question No or Cancel and never presses Stop or Cancel in a progress window.

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "common/ui_port.h"

namespace bench {

class QuietProgress : public veltrane::Progress {
 public:
  void SetRange(int, int, int) override {}
  void SetText(const std::string&) override {}
  int SetPos(int position) override { return std::exchange(m_position, position); }
  void PumpMessages(bool) override {}
  bool Cancelled() const override { return false; }
  bool Stopped() const override { return false; }

 private:
  int m_position = 0;
};

class QuietUi : public veltrane::Ui {
 public:
  void ShowMessage(const std::string& text, bool) override {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  void ShowPlainMessage(const std::string& text) override { ShowMessage(text, false); }
  veltrane::Answer AskYesNoCancel(const std::string&) override { return veltrane::Answer::Cancel; }
  bool AskYesNo(const std::string&, bool) override { return false; }
  void ShowStatusList(const std::string& text) override {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  std::optional<std::string> PickFolder(const veltrane::FolderRequest&) override {
    return std::nullopt;
  }
  std::optional<std::string> PickSaveFile(const veltrane::SaveFileRequest&) override {
    return std::nullopt;
  }
  void SetBusy(bool) override {}
  std::unique_ptr<veltrane::Progress> BeginProgress(const std::string&) override {
    return std::make_unique<QuietProgress>();
  }
};

}  // namespace bench
