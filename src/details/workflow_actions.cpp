/*
 * Reads the If and Else actions and the change information of an active link, filter or escalation
 * by name, with one server call each. Every reader fills a local result, status included, and
 * passes it through UnlessMissing, which separates an object that does not exist from all other
 * outcomes. An empty optional therefore means only that the object is missing; callers must still
 * check the status of a returned value for other errors.
 */
#include "details/workflow_actions.h"

#include "arapi/ar_operations.h"
#include "arvocab/ar_errors.h"
#include "details/active_link_details.h"
#include "details/details_layout.h"

namespace veltrane {
namespace {

// Each kind of object has its own error code for a missing object, so the caller passes the one to
// look for.
template <typename Actions>
std::optional<Actions> UnlessMissing(Actions actions, arapi::ARError missing) {
  if (IsObjectMissing(actions.status, static_cast<std::int32_t>(missing))) return std::nullopt;
  return actions;
}

}  // namespace

// The control struct is taken by value, so anything the call writes to it stays in this copy. The
// arguments passed as nullptr are results that are not collected here.
std::optional<ActiveLinkActions> ReadActiveLinkActions(arapi::ARControlStruct control,
                                                       const std::string& name) {
  ActiveLinkActions a;
  arapi::ARGetActiveLink(&control, name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, &a.ifActions, &a.elseActions, &a.change.help,
                         &a.change.timestamp, &a.change.owner, &a.change.lastChanged,
                         &a.change.diary, nullptr, nullptr, nullptr, &a.status);
  return UnlessMissing(std::move(a), arapi::ARError::ActiveLinkMissing);
}

std::optional<FilterActions> ReadFilterActions(arapi::ARControlStruct control,
                                               const std::string& name) {
  FilterActions a;
  arapi::ARGetFilter(&control, name, nullptr, nullptr, nullptr, nullptr, nullptr, &a.ifActions,
                     &a.elseActions, &a.change.help, &a.change.timestamp, &a.change.owner,
                     &a.change.lastChanged, &a.change.diary, nullptr, nullptr, nullptr, &a.status);
  return UnlessMissing(std::move(a), arapi::ARError::FilterMissing);
}

// Escalations share the FilterActions type with filters but need their own call and their own
// missing code.
std::optional<FilterActions> ReadEscalationActions(arapi::ARControlStruct control,
                                                   const std::string& name) {
  FilterActions a;
  arapi::ARGetEscalation(&control, name, nullptr, nullptr, nullptr, nullptr, &a.ifActions,
                         &a.elseActions, &a.change.help, &a.change.timestamp, &a.change.owner,
                         &a.change.lastChanged, &a.change.diary, nullptr, &a.status);
  return UnlessMissing(std::move(a), arapi::ARError::EscalationMissing);
}

std::string GetCallOf(const std::string& sourceKind) {
  if (sourceKind == "Active Link") return "ARGetActiveLink";
  // Every kind other than the two named falls through to the filter call: "Filter" gives
  // "ARGetFilter", and so does an empty string.
  return sourceKind == "Escalation" ? "ARGetEscalation" : "ARGetFilter";
}

}  // namespace veltrane
