/*
 * Turns a row or command chosen in a result list into work for another window or handler. The two
 * openers build an optional request from the list and the document's connection, and open a window
 * only if there is one. Commands are looked up by id in the document's handler table.
 */
#include "serverwindow/ui/result_list_openers.h"

#include "details/ui/details_doc.h"
#include "details/ui/details_openers.h"
#include "serverwindow/result_row_details.h"
#include "serverwindow/ui/server_window_templates.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"

namespace veltrane {

void OpenResultRow(CVeltraneView& view, CVeltraneDoc& doc, ObjectType objectType, int row) {
  const auto details =
      DetailsForResultRow(objectType, view.Model(objectType), row, doc.connection.control);
  if (details) OpenDetails(details->kind, details->request);
}

void OpenBrowseData(CVeltraneDoc& doc) {
  const auto request =
      BrowseDataRequest(doc.resultLists[ObjectType::Forms], doc.connection.control);
  if (request) OpenRequestDocument(BrowseDataTemplate(), *request);
}

void RunResultCommand(CVeltraneView& view, CVeltraneDoc& doc, int commandId) {
  // The program hands every server window a handler of each such command.
  const auto handler = doc.commands.find(commandId);
  // An id without an entry and an entry with an empty handler are both ignored.
  if (handler == doc.commands.end() || !handler->second) return;
  // The type is read once, so the handler gets a type and a list that belong together.
  const ObjectType type = doc.currentType;
  handler->second({commandId, type, view.Model(type), doc.connection});
}

}  // namespace veltrane
