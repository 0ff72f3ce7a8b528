#pragma once
// What an analysis window lists: its rows in the order the list shows them, and what could not
// be read from the server, so that a failure never reads as "nothing refers to it".

#include <optional>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"

namespace veltrane {

struct AnalysisRows {
  std::vector<std::vector<std::string>> rows;  ///< in list order
  std::vector<std::string> unreadable;         ///< what the server did not give, in order
};

/// How a search under the progress window ended.
enum class AnalysisEnd {
  Done,       ///< every stage ran
  Stopped,    ///< Stop: what was read is listed; the stop flag is set
  Cancelled,  ///< Cancel: the list stays as it was; the cancel flag is set
};

/// The line a window shows when something could not be read: "Could not be read from the
/// server: what, what."; empty when everything was read.
std::string UnreadableText(const std::vector<std::string>& unreadable);

/// Runs statement through RunSQL (the "Status List" dialog shows a failure when showErrors is
/// set); no value when the server refused it, what then goes to unreadable.
std::optional<arapi::ARValueListList> RunAnalysisStatement(const arapi::ARControlStruct& control,
                                                           const std::string& statement,
                                                           bool showErrors, const std::string& what,
                                                           std::vector<std::string>& unreadable);

}  // namespace veltrane
