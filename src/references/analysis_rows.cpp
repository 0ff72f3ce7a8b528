/*
 * Runs one statement for an analysis window, collects the names of those that failed, and joins
 * these names into the line the window shows.
 */
#include "references/analysis_rows.h"

#include "common/ar/ar_access.h"

namespace veltrane {

std::string UnreadableText(const std::vector<std::string>& unreadable) {
  if (unreadable.empty()) return {};
  std::string text = "Could not be read from the server: ";
  for (std::size_t i = 0; i < unreadable.size(); ++i) {
    if (i > 0) text += ", ";
    text += unreadable[i];
  }
  return text + ".";
}

std::optional<arapi::ARValueListList> RunAnalysisStatement(const arapi::ARControlStruct& control,
                                                           const std::string& statement,
                                                           bool showErrors, const std::string& what,
                                                           std::vector<std::string>& unreadable) {
  arapi::ARValueListList rows;
  SqlOutcome outcome;
  RunSQL(statement, &rows, control, {}, showErrors, &outcome);
  // The outcome decides, not the row count: a statement that succeeds without rows returns an
  // empty list, which callers can tell from no value.
  if (outcome.failed) {
    unreadable.push_back(what);
    return std::nullopt;
  }
  return rows;
}

}  // namespace veltrane
