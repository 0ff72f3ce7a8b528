#pragma once
// The small user-interface routines the whole program uses, through the installed Ui port.

#include <string>

#include "common/ui_port.h"

namespace veltrane {

/// What an export says of a list without rows, and after it wrote everything.
inline constexpr const char* kNoItemsToExport = "No items to export.";
inline constexpr const char* kExportComplete = "Export complete.";

/// "Export complete." and where the file went: the message after an export into one file.
std::string FileExportedText(const std::string& file);

/// complete ("Export complete.") and the folder the files went into.
std::string FolderExportedText(const std::string& folder,
                               const std::string& complete = kExportComplete);

/// A message box with an OK button, captioned with the application title: the error icon when
/// isError, else the warning icon.
inline void ShowMessage(const std::string& text, bool isError) {
  CurrentUi().ShowMessage(text, isError);
}

/// A message box with an OK button and no icon, captioned with the application title.
inline void ShowPlainMessage(const std::string& text) { CurrentUi().ShowPlainMessage(text); }

/// A Yes/No/Cancel question with the warning icon.
inline Answer AskYesNoCancel(const std::string& text) { return CurrentUi().AskYesNoCancel(text); }

/// What the person reads when a command stopped on an error the program did not expect (a
/// library's exception: memory, the file system): the reason, and that the program goes on.
std::string UnexpectedErrorText(const std::string& reason);

/// 1 shows the hourglass, 0 the arrow. Returns the cursor that was current before (0 or 1).
int SetAppCursor(int cursor);

}  // namespace veltrane
