#pragma once
// Reading what a details page lists: direct SQL whose failure is kept for the window to show
// once, and the server's group list.

#include <optional>
#include <string>

#include "arvocab/ar_types.h"
#include "details/load_failures.h"

namespace veltrane {

/// Whether an API call's result says that it failed (a warning is no failure).
inline bool CallFailed(int result) { return result >= static_cast<int>(arapi::AR_RETURN_ERROR); }

/// The rows of a statement; no value when the server refused it (its messages then go to
/// failures, titled with the statement). A message 66 is no failure.
std::optional<arapi::ARValueListList> ReadSqlRows(arapi::ARControlStruct control,
                                                  const std::string& sql, LoadFailures& failures);

/// Every group of the server; an empty list when they cannot be read (the messages go to
/// failures).
arapi::ARGroupInfoList ReadGroups(arapi::ARControlStruct control, LoadFailures& failures);

}  // namespace veltrane
