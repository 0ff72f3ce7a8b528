#pragma once
// The result-list commands that parts of the program other than the server window carry out,
// as every server window gets them.

#include "serverwindow/result_commands.h"

namespace veltrane {

/// The handlers of the HTML commands ("HTML", "HTML Details", "HMTL Details") and of those that
/// open analysis windows ("Workflow", "Related Fields", "References" of forms and of fields,
/// "Directly Related").
ResultCommandHandlers ResultListCommands();

}  // namespace veltrane
