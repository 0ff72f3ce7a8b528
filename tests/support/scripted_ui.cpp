/*
 * Stands in for the person at the screen: calls that show something are appended to public
 * records, and questions take the next answer from the queue of their kind. A progress window is a
 * separate object that writes into a ProgressRecord kept by the ScriptedUi, so a test can still
 * read it once the window is destroyed. The ScriptedUi must therefore outlive its windows, and
 * ClearRecords must wait until they are gone.
 */
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace veltrane::testing {
namespace {

class ScriptedProgress : public Progress {
 public:
  ScriptedProgress(ProgressRecord& record, ProgressScript script)
      : m_record(record), m_script(script) {}
  ~ScriptedProgress() override { m_record.destroyed = true; }

  void SetRange(int lower, int upper, int step) override {
    if (Closed()) return;
    m_record.lower = lower;
    m_record.upper = upper;
    m_record.step = step;
  }
  void SetText(const std::string& text) override {
    if (!Closed()) m_record.texts.push_back(text);
  }
  int SetPos(int position) override {
    // A closed window keeps its position and hands it back, so a caller that goes on after a
    // button press leaves no further trace.
    const int previous = m_position;
    if (Closed()) return previous;
    m_position = position;
    m_record.positions.push_back(position);
    return previous;
  }
  void PumpMessages(bool) override {
    if (Closed()) return;
    ++m_record.pumps;
    // The position starts at 0, so without this check a stopAt of 0 would press the button before
    // the program had set any position.
    if (m_record.positions.empty()) return;
    // The comparison is "at least" because positions may jump: with stopAt 50 and the positions 40
    // and 60, the press comes at 60. When both values are reached at the same pump, stop wins over
    // cancel.
    if (m_script.stopAt >= 0 && m_position >= m_script.stopAt)
      m_record.stopped = true;
    else if (m_script.cancelAt >= 0 && m_position >= m_script.cancelAt)
      m_record.cancelled = true;
  }
  bool Cancelled() const override { return m_record.cancelled; }
  bool Stopped() const override { return m_record.stopped; }

 private:
  // A modal progress window is gone once a button was pressed.
  bool Closed() const { return m_record.stopped || m_record.cancelled; }

  ProgressRecord& m_record;
  ProgressScript m_script;
  int m_position = 0;
};

template <typename T>
std::optional<T> TakeAnswer(std::deque<T>& answers, const std::string& question) {
  if (answers.empty()) {
    // This marks the test as failed without leaving the function, so the caller can put in its
    // fallback answer and the program under test runs on.
    ADD_FAILURE() << "no scripted answer for: " << question;
    return std::nullopt;
  }
  T answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace

void ScriptedUi::ShowMessage(const std::string& text, bool isError) {
  messages.push_back({text, isError});
}

void ScriptedUi::ShowPlainMessage(const std::string& text) {
  messages.push_back({text, false, true});
}

Answer ScriptedUi::AskYesNoCancel(const std::string& text) {
  questions.push_back(text);
  return TakeAnswer(yesNoCancelAnswers, text).value_or(Answer::Cancel);
}

bool ScriptedUi::AskYesNo(const std::string& text, bool) {
  questions.push_back(text);
  return TakeAnswer(yesNoAnswers, text).value_or(false);
}

void ScriptedUi::ShowStatusList(const std::string& text) { statusLists.push_back(text); }

std::optional<std::string> ScriptedUi::PickFolder(const FolderRequest& request) {
  folderPrompts.push_back(request.prompt);
  folderRequests.push_back(request);
  // Two optionals are nested here: the outer one is empty when the script has run out, the inner
  // one when the scripted person closes the picker without a choice. Both reach the program as no
  // folder.
  return TakeAnswer(folderAnswers, request.prompt).value_or(std::nullopt);
}

std::optional<std::string> ScriptedUi::PickSaveFile(const SaveFileRequest& request) {
  saveRequests.push_back(request);
  return TakeAnswer(saveFileAnswers, "save " + request.defaultName).value_or(std::nullopt);
}

void ScriptedUi::SetBusy(bool isBusy) { busy = isBusy; }

std::unique_ptr<Progress> ScriptedUi::BeginProgress(const std::string& title) {
  progresses.push_back({});
  progresses.back().title = title;
  // The window copies the script, so a later change of progressScript affects just the windows
  // begun after it.
  return std::make_unique<ScriptedProgress>(progresses.back(), progressScript);
}

void ScriptedUi::ClearRecords() {
  messages.clear();
  questions.clear();
  statusLists.clear();
  folderPrompts.clear();
  folderRequests.clear();
  saveRequests.clear();
  progresses.clear();
}

}  // namespace veltrane::testing
