#pragma once
// Reading one filter or one escalation for its details window: one get call, then the texts the
// call does not give (the Run If text by the server's process command, the decoded change
// diary), and the states of the filter's execute-on check boxes.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arvocab/ar_types.h"
#include "details/history_text.h"

namespace veltrane {

/// What the General page of a filter or an escalation shows (an escalation has no order and
/// no execute-on boxes).
struct WorkflowGeneral {
  bool enabled = false;
  std::string order;               ///< "%d"; filters only
  std::vector<std::string> forms;  ///< in the server's order; the first is the primary form
  std::vector<std::pair<int, bool>> boxes;  ///< FilterExecuteOnBoxStates; filters only
  std::string runIf;                        ///< the Run If qualification as text
};

/// Everything the filter or escalation window shows.
struct WorkflowDetails {
  WorkflowGeneral general;
  std::vector<std::string> ifActions;    ///< GetFilterActionName of each If action
  std::vector<std::string> elseActions;  ///< GetFilterActionName of each Else action
  HistoryTexts history;
  std::string help;  ///< CR LF lines
  /// The get call's messages when it failed for another reason than a missing object (the
  /// pages then hold only what came back); empty when it succeeded.
  arapi::ARStatusList getStatus;
};

/// The name of a filter or escalation action type ("Notify" 1 ... "Service" 12, "Log to File"
/// 3); empty for other codes.
std::string GetFilterActionName(std::uint32_t actionType);

/// The execute-on boxes of the filter's General page and whether the operation mask checks
/// them: "Service" (64), "Merge" (16), "Delete" (8), "Submit" (4), "Modify" (2), each taken
/// from what remains, and "Get Entry" for anything left over.
std::vector<std::pair<int, bool>> FilterExecuteOnBoxStates(std::uint32_t operationMask);

/// The caption of an execute-on box of the filter's General page, by control id.
std::string FilterExecuteOnCaption(int id);

/// The box ids in the order the page shows them: "Submit" first, "Service" last.
std::vector<int> FilterExecuteOnLayout();

/// The filter of that name; no value when the server has none (message 323). Any other
/// failure leaves what it would have given empty and its messages in getStatus.
std::optional<WorkflowDetails> LoadFilterDetails(arapi::ARControlStruct control,
                                                 const std::string& name);

/// The escalation of that name; no value when the server has none (message 366).
std::optional<WorkflowDetails> LoadEscalationDetails(arapi::ARControlStruct control,
                                                     const std::string& name);

}  // namespace veltrane
