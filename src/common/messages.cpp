#include "common/messages.h"

namespace veltrane {
namespace {
int g_cursor = 0;
}

int SetAppCursor(int cursor) {
  const int previous = g_cursor;
  g_cursor = cursor == 1 ? 1 : 0;
  CurrentUi().SetBusy(g_cursor == 1);
  return previous;
}

std::string UnexpectedErrorText(const std::string& reason) {
  return "The command stopped on an unexpected error: " + reason +
         ". Nothing else was changed; you can go on working.";
}

}  // namespace veltrane
