#pragma once
// The Ui port on wxWidgets: message boxes, the status list dialog, folder and file pickers,
// the busy cursor and the progress window.

#include "common/ui_port.h"

class wxWindow;

namespace veltrane {

class WxUi : public Ui {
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

  /// The window message boxes and dialogs belong to: the main window, when there is one.
  static wxWindow* DialogParent();
};

}  // namespace veltrane
