/*
 * Builds the table from command id to handler that a server window uses for its result list. Each
 * handler takes what it needs from the request it is given and captures nothing, so the table can
 * outlive this function. HTML commands go straight to the export, while the others first turn the
 * list into a row request and open a window only if there is one.
 */
#include "app/ui/result_list_commands.h"

#include "htmldoc/html_export_commands.h"
#include "htmldoc/ui/html_objects.h"
#include "references/analysis_request.h"
#include "references/ui/analysis_windows.h"
#include "references/ui/field_ref_views.h"
#include "resources/ids.h"

namespace veltrane {

ResultCommandHandlers ResultListCommands() {
  ResultCommandHandlers handlers;
  const ResultCommandHandler html = [](const ResultCommandRequest& request) {
    RunHtmlExport(request.commandId, request.objectType, request.list, request.connection.control,
                  AskHtmlOptions);
  };
  // One handler serves all three ids; the export tells them apart by the command id in the
  // request.
  for (const int command :
       {ids::kExportHtml, ids::kExportFormsHtmlDetails, ids::kExportApplicationsHtmlDetails}) {
    handlers[command] = html;
  }
  handlers[ids::kFieldReferences] = [](const ResultCommandRequest& request) {
    // Without a row request the command ends here and no window opens.
    if (const auto fieldRefs = ResultRowRequest(request.commandId, request.objectType, request.list,
                                                request.connection.control)) {
      OpenFieldReferences(*fieldRefs);
    }
  };
  const ResultCommandHandler analysis = [](const ResultCommandRequest& request) {
    const auto analysisRequest = ResultRowRequest(request.commandId, request.objectType,
                                                  request.list, request.connection.control);
    if (analysisRequest) {
      // The command id also picks the window's template, which lets four commands share this
      // handler.
      OpenAnalysisWindow(AnalysisTemplateOf(request.commandId), *analysisRequest);
    }
  };
  for (const int command :
       {ids::kWorkflow, ids::kRelatedFields, ids::kFormReferences, ids::kDirectlyRelated}) {
    handlers[command] = analysis;
  }
  return handlers;
}

}  // namespace veltrane
