#pragma once
// A statement the person typed, sent to the server as it stands.

#include <string>

#include "arvocab/ar_types.h"

namespace veltrane {

/// Sends statement, of any length, with no row limit into rows (emptied first). Returns the
/// number of rows the server reports as matched (0 when it reports none). A statement the
/// server refuses returns 0 with rows empty, after the "Status List" dialog titled with the
/// statement when showErrors is set (a first message 66 stays silent); failed, when given,
/// tells a refusal from a statement that matched nothing.
int ExecuteUserSql(const std::string& statement, arapi::ARValueListList* rows,
                   arapi::ARControlStruct control, arapi::ARStatusList status, bool showErrors,
                   bool* failed = nullptr);

}  // namespace veltrane
