#pragma once
// The commands of the result lists' context menus that other parts of the program carry out
// (the HTML documentation export, the analysis windows), handed to each server window where it
// is made.

#include <functional>
#include <map>

#include "common/ar/server_connection.h"
#include "common/list/list_model.h"
#include "common/object_type.h"
#include "resources/ids.h"

namespace veltrane {

/// What such a command is given: its id, the type and the rows of the list it came from, and
/// the server window's connection.
struct ResultCommandRequest {
  int commandId = 0;
  ObjectType objectType = ObjectType::None;
  const ListModel& list;
  const ServerConnection& connection;
};

/// Carries out one command.
using ResultCommandHandler = std::function<void(const ResultCommandRequest&)>;

/// The handlers by command id.
using ResultCommandHandlers = std::map<int, ResultCommandHandler>;

/// The commands the result lists hand to those handlers: the HTML exports, the references of
/// forms and of fields, the directly related objects, the related fields and the workflow.
inline constexpr int kHandedOnResultCommands[] = {ids::kExportHtml,
                                                  ids::kExportFormsHtmlDetails,
                                                  ids::kExportApplicationsHtmlDetails,
                                                  ids::kFormReferences,
                                                  ids::kDirectlyRelated,
                                                  ids::kFieldReferences,
                                                  ids::kRelatedFields,
                                                  ids::kWorkflow};

}  // namespace veltrane
