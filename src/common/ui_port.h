#pragma once
// The one way the toolkit-free core reaches the person at the screen: messages, questions,
// the status list, folder and file pickers, the busy cursor and the progress window.
// The program installs its wx implementation at start-up; tests install a scripted one.

#include <memory>
#include <optional>
#include <string>

namespace veltrane {

/// The answer to a Yes/No/Cancel question.
enum class Answer { Yes, No, Cancel };

/// What a Save dialog asks for.
struct SaveFileRequest {
  std::string title;             ///< caption of the dialog; empty for the toolkit's default
  std::string defaultName;       ///< file name offered at first
  std::string defaultExtension;  ///< such as ".csv"; appended when the chosen name has none
  std::string filter;            ///< "csv files (*.csv)|*.csv||" style filter
  std::string initialFolder;     ///< empty for the toolkit's default
};

/// What a folder picker asks for.
struct FolderRequest {
  std::string title;          ///< caption of the dialog: short, one line
  std::string prompt;         ///< what the dialog says above its buttons (a warning); may be empty
  std::string initialFolder;  ///< the folder it opens in; empty for the toolkit's default
};

/// The progress window of long operations: range, text and position per item, and the
/// person's choice of Stop or Cancel. Destroying it ends the modal phase.
class Progress {
 public:
  virtual ~Progress() = default;
  virtual void SetRange(int lower, int upper, int step) = 0;
  virtual void SetText(const std::string& text) = 0;
  /// Moves the bar; returns the previous position.
  virtual int SetPos(int position) = 0;
  /// Handles pending input. Cheap to call every item: it returns at once unless about 50 ms
  /// passed since it last looked. Esc presses Cancel when escapeCancels is set.
  virtual void PumpMessages(bool escapeCancels = true) = 0;
  virtual bool Cancelled() const = 0;
  virtual bool Stopped() const = 0;
};

class Ui {
 public:
  virtual ~Ui() = default;

  /// A message box captioned with the application title: error icon when isError, else warning.
  virtual void ShowMessage(const std::string& text, bool isError) = 0;
  /// A message box with an OK button and no icon, captioned with the application title.
  virtual void ShowPlainMessage(const std::string& text) = 0;
  /// A Yes/No/Cancel question with the warning icon.
  virtual Answer AskYesNoCancel(const std::string& text) = 0;
  /// A Yes/No question with the question icon; defaultNo makes No the default button.
  virtual bool AskYesNo(const std::string& text, bool defaultNo) = 0;
  /// The "Status List" dialog with a ready text (see StatusListText).
  virtual void ShowStatusList(const std::string& text) = 0;
  /// The folder picker; no value when the person cancelled or chose no file-system folder.
  virtual std::optional<std::string> PickFolder(const FolderRequest& request) = 0;
  /// The Save dialog; no value when cancelled. The path has the default extension when the
  /// person typed none, and names an existing file only when the person agreed to replace it.
  virtual std::optional<std::string> PickSaveFile(const SaveFileRequest& request) = 0;
  /// The hourglass (true) or the arrow (false).
  virtual void SetBusy(bool busy) = 0;
  /// A progress window, shown and modal over the main window until it is destroyed.
  virtual std::unique_ptr<Progress> BeginProgress(const std::string& title) = 0;
};

/// The installed port. Installing none is a programming error: calls then fail an assertion.
Ui& CurrentUi();

/// Installs ui as the current port for the lifetime of this object and restores the previous
/// one afterwards.
class ScopedUi {
 public:
  explicit ScopedUi(Ui& ui);
  ~ScopedUi();
  ScopedUi(const ScopedUi&) = delete;
  ScopedUi& operator=(const ScopedUi&) = delete;

 private:
  Ui* m_previous;
};

/// Shows the hourglass for the lifetime of this object, the arrow again afterwards, on every path.
class BusyCursor {
 public:
  BusyCursor() { CurrentUi().SetBusy(true); }
  ~BusyCursor() { CurrentUi().SetBusy(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace veltrane
