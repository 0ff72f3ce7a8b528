#include "serverwindow/ui/result_list_openers.h"

#include "app/messages.h"
#include "serverwindow/result_menus.h"

namespace veltrane {

void OpenResultRow(CVeltraneView&, CVeltraneDoc&, int objectType, int) {
  ShowMessage(PendingOpenText(objectType), false);
}

void RunResultCommand(CVeltraneView&, CVeltraneDoc&, int commandId) {
  ShowMessage(PendingResultCommandText(commandId), false);
}

}  // namespace veltrane
