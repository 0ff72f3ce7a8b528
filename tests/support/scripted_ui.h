#pragma once
// A Ui for tests: records what the program showed and answers as the test told it to.
// A question without a scripted answer fails the test and is answered Cancel / no choice.

#include <deque>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "common/ui_port.h"

namespace veltrane::testing {

struct ShownMessage {
  std::string text;
  bool isError = false;
  bool plain = false;  ///< a box without an icon
};

/// What one progress window went through.
struct ProgressRecord {
  std::string title;
  int lower = 0;
  int upper = 100;
  int step = 1;
  std::vector<std::string> texts;
  std::vector<int> positions;
  int pumps = 0;
  bool stopped = false;
  bool cancelled = false;
  bool destroyed = false;
};

/// When the scripted person presses a button: at the first pump after the position reached
/// the given value. -1: never.
struct ProgressScript {
  int stopAt = -1;
  int cancelAt = -1;
};

class ScriptedUi : public Ui {
 public:
  void ShowMessage(const std::string& text, bool isError) override;
  void ShowPlainMessage(const std::string& text) override;
  Answer AskYesNoCancel(const std::string& text) override;
  bool AskYesNo(const std::string& text, bool defaultNo) override;
  void ShowStatusList(const std::string& text) override;
  std::optional<std::string> PickFolder(const FolderRequest& request) override;
  std::optional<std::string> PickSaveFile(const SaveFileRequest& request) override;
  void SetBusy(bool busy) override;
  std::unique_ptr<Progress> BeginProgress(const std::string& title) override;

  // What was shown, in order.
  std::vector<ShownMessage> messages;
  std::vector<std::string> questions;
  std::vector<std::string> statusLists;
  std::vector<std::string> folderPrompts;  ///< the prompt of each folder picker
  std::vector<FolderRequest> folderRequests;
  std::vector<SaveFileRequest> saveRequests;
  std::list<ProgressRecord> progresses;  // a list: records stay where they are
  bool busy = false;

  // The answers to give, in order.
  std::deque<Answer> yesNoCancelAnswers;
  std::deque<bool> yesNoAnswers;
  std::deque<std::optional<std::string>> folderAnswers;
  std::deque<std::optional<std::string>> saveFileAnswers;
  /// The buttons the person presses in every progress window that follows.
  ProgressScript progressScript;

  /// Forgets what was shown (the answers stay).
  void ClearRecords();
};

}  // namespace veltrane::testing
