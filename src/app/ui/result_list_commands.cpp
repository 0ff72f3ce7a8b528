#include "app/ui/result_list_commands.h"

#include "htmldoc/html_export_commands.h"
#include "htmldoc/ui/html_objects.h"
#include "references/analysis_request.h"
#include "references/ui/field_ref_views.h"
#include "resources/ids.h"

namespace veltrane {

ResultCommandHandlers ResultListCommands() {
  ResultCommandHandlers handlers;
  const ResultCommandHandler html = [](const ResultCommandRequest& request) {
    RunHtmlExport(request.commandId, request.objectType, request.list, request.connection.control,
                  AskHtmlOptions);
  };
  for (const int command :
       {ids::kExportHtml, ids::kExportFormsHtmlDetails, ids::kExportApplicationsHtmlDetails}) {
    handlers[command] = html;
  }
  handlers[ids::kFieldReferences] = [](const ResultCommandRequest& request) {
    if (const auto fieldRefs = ResultRowRequest(request.commandId, request.objectType, request.list,
                                                request.connection.control)) {
      OpenFieldReferences(*fieldRefs);
    }
  };
  return handlers;
}

}  // namespace veltrane
