#include "details/workflow_actions.h"

#include "arapi/ar_operations.h"
#include "arvocab/ar_errors.h"
#include "details/active_link_details.h"
#include "details/details_layout.h"

namespace veltrane {
namespace {

template <typename Actions>
std::optional<Actions> UnlessMissing(Actions actions, arapi::ARError missing) {
  if (IsObjectMissing(actions.status, static_cast<std::int32_t>(missing))) return std::nullopt;
  return actions;
}

}  // namespace

std::optional<ActiveLinkActions> ReadActiveLinkActions(arapi::ARControlStruct control,
                                                       const std::string& name) {
  ActiveLinkActions a;
  arapi::ARGetActiveLink(&control, name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, &a.ifActions, &a.elseActions, &a.help, &a.timestamp,
                         &a.owner, &a.lastChanged, &a.diary, nullptr, nullptr, nullptr, &a.status);
  return UnlessMissing(std::move(a), arapi::ARError::ActiveLinkMissing);
}

std::optional<FilterActions> ReadFilterActions(arapi::ARControlStruct control,
                                               const std::string& name) {
  FilterActions a;
  arapi::ARGetFilter(&control, name, nullptr, nullptr, nullptr, nullptr, nullptr, &a.ifActions,
                     &a.elseActions, &a.help, &a.timestamp, &a.owner, &a.lastChanged, &a.diary,
                     nullptr, nullptr, nullptr, &a.status);
  return UnlessMissing(std::move(a), arapi::ARError::FilterMissing);
}

std::optional<FilterActions> ReadEscalationActions(arapi::ARControlStruct control,
                                                   const std::string& name) {
  FilterActions a;
  arapi::ARGetEscalation(&control, name, nullptr, nullptr, nullptr, nullptr, &a.ifActions,
                         &a.elseActions, &a.help, &a.timestamp, &a.owner, &a.lastChanged, &a.diary,
                         nullptr, &a.status);
  return UnlessMissing(std::move(a), arapi::ARError::EscalationMissing);
}

template <typename ActionList>
HistoryTexts HistoryTextsOf(arapi::ARControlStruct control,
                            const WorkflowActions<ActionList>& actions) {
  return HistoryTextsOf(control, actions.diary, actions.owner, actions.lastChanged,
                        actions.timestamp);
}

template HistoryTexts HistoryTextsOf(arapi::ARControlStruct, const ActiveLinkActions&);
template HistoryTexts HistoryTextsOf(arapi::ARControlStruct, const FilterActions&);

std::string GetCallOf(const std::string& sourceKind) {
  if (sourceKind == "Active Link") return "ARGetActiveLink";
  return sourceKind == "Escalation" ? "ARGetEscalation" : "ARGetFilter";
}

}  // namespace veltrane
