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

}  // namespace veltrane
