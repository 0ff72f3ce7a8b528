#pragma once
// The result-list commands that parts of the program other than the server window carry out,
// as every server window gets them.

#include "serverwindow/result_commands.h"

namespace veltrane {

/// The handlers of the HTML commands ("HTML", "HTML Details", "HMTL Details") and of the
/// fields list's "References".
ResultCommandHandlers ResultListCommands();

}  // namespace veltrane
