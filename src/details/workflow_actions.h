#pragma once
// The actions of the workflow object a message or notification belongs to, read with what its
// Change History and Help Text pages show.

#include <optional>
#include <string>

#include "arvocab/ar_actions.h"
#include "arvocab/ar_filter_definitions.h"
#include "arvocab/ar_types.h"
#include "details/history_text.h"

namespace veltrane {

/// An active link's, a filter's or an escalation's If and Else actions, help text and history.
template <typename ActionList>
struct WorkflowActions {
  ActionList ifActions;
  ActionList elseActions;
  ChangeRecord change;
  /// The get call's messages when it failed for another reason than a missing object; empty
  /// when it succeeded.
  arapi::ARStatusList status;
};

using ActiveLinkActions = WorkflowActions<arapi::ARActiveLinkActionList>;
using FilterActions = WorkflowActions<arapi::ARFilterActionList>;

/// The active link's actions; no value when it does not exist (message 346).
std::optional<ActiveLinkActions> ReadActiveLinkActions(arapi::ARControlStruct control,
                                                       const std::string& name);

/// The filter's actions; no value when it does not exist (message 323).
std::optional<FilterActions> ReadFilterActions(arapi::ARControlStruct control,
                                               const std::string& name);

/// The escalation's actions; no value when it does not exist (message 366).
std::optional<FilterActions> ReadEscalationActions(arapi::ARControlStruct control,
                                                   const std::string& name);

/// The name of the get call for the "Status List" dialog's caption: "ARGetActiveLink" when
/// sourceKind is "Active Link", "ARGetEscalation" for "Escalation", else "ARGetFilter".
std::string GetCallOf(const std::string& sourceKind);

}  // namespace veltrane
