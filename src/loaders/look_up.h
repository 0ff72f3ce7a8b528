#pragma once
// The small statements a loader runs inside its row loop to decide about one row, run without
// the "Status List" dialog; a failure is told apart from a statement that found nothing, so
// that a failed check is never read as an answer.

#include <string>

#include "loaders/loader_skeleton.h"

namespace veltrane {

/// What a look-up came to.
enum class LookUpEnd {
  Found,   ///< at least one row; firstCell holds the first cell of the first row
  NoRow,   ///< the statement ran and found nothing
  Failed,  ///< the server refused the statement
};

struct LookUp {
  LookUpEnd end = LookUpEnd::NoRow;
  std::string firstCell;
};

/// Runs the statement on the target's server, silently, and counts it.
LookUp RunLookUp(const LoaderTarget& target, const std::string& statement);

}  // namespace veltrane
