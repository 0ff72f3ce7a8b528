/*
 * Builds message texts and switches the busy cursor, whose state is kept here for the whole
 * program.
 */
#include "common/messages.h"

namespace veltrane {
namespace {
int g_cursor = 0;
}

int SetAppCursor(int cursor) {
  const int previous = g_cursor;
  // Any value but 1 counts as 0, so the value returned can be passed back later to restore the
  // cursor.
  g_cursor = cursor == 1 ? 1 : 0;
  CurrentUi().SetBusy(g_cursor == 1);
  return previous;
}

std::string FileExportedText(const std::string& file) {
  return std::string(kExportComplete) + "\nThe file is \"" + file + "\".";
}

std::string FolderExportedText(const std::string& folder, const std::string& complete) {
  return complete + "\nThe files are in \"" + folder + "\".";
}

std::string UnexpectedErrorText(const std::string& reason) {
  return "The command stopped on an unexpected error: " + reason +
         ". Nothing else was changed; you can go on working.";
}

}  // namespace veltrane
