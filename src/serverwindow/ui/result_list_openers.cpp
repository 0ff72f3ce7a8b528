#include "serverwindow/ui/result_list_openers.h"

#include "common/messages.h"
#include "details/ui/details_openers.h"
#include "serverwindow/result_menus.h"
#include "serverwindow/result_row_details.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"

namespace veltrane {

void OpenResultRow(CVeltraneView& view, CVeltraneDoc& doc, ObjectType objectType, int row) {
  const auto details =
      DetailsForResultRow(objectType, view.Model(objectType), row, doc.connection.control);
  if (details) OpenDetails(details->kind, details->request);
}

void RunResultCommand(CVeltraneView&, CVeltraneDoc&, int commandId) {
  ShowMessage(PendingResultCommandText(commandId), false);
}

}  // namespace veltrane
