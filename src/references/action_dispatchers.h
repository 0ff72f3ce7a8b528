#pragma once
// The dispatchers of the field reference search: each walks one action list of an active
// link, filter or escalation, numbering every action from 1, and hands each action whose kind
// the person ticked to its scanner. They return the results in the order found, each beginning
// with the list label and the action number ("Else Action 3: Run Process").

#include <string>
#include <string_view>
#include <vector>

#include "arvocab/ar_actions.h"
#include "arvocab/ar_filter_definitions.h"
#include "references/field_ref_checklist.h"
#include "references/field_ref_subject.h"

namespace veltrane {

inline constexpr const char* kIfActionLabel = "If Action";
inline constexpr const char* kElseActionLabel = "Else Action";

/// Filters and escalations share their actions and scanners, not their checklist rows.
enum class FilterKind { Filter, Escalation };

/// The type text of a filter hit: "Filter" or "Escalation".
const char* FilterKindText(FilterKind kind);

/// The actions of an active link of the field's form.
std::vector<std::string> ScanActiveLinkActions(const arapi::ARActiveLinkActionList& actions,
                                               std::string_view listLabel,
                                               const FieldRefChecks& checks,
                                               const FieldRefSubject& subject);

/// The Open Window, Push Fields and Set Fields actions of an active link of otherForm.
std::vector<std::string> ScanForeignActiveLinkActions(const arapi::ARActiveLinkActionList& actions,
                                                      std::string_view listLabel,
                                                      const FieldRefChecks& checks,
                                                      const FieldRefSubject& subject,
                                                      const std::string& otherForm);

/// The actions of a filter or an escalation of the field's form.
std::vector<std::string> ScanFilterActions(const arapi::ARFilterActionList& actions,
                                           std::string_view listLabel, FilterKind kind,
                                           const FieldRefChecks& checks,
                                           const FieldRefSubject& subject);

/// The Push Fields and Set Fields actions of a filter or an escalation of otherForm.
std::vector<std::string> ScanForeignFilterActions(const arapi::ARFilterActionList& actions,
                                                  std::string_view listLabel, FilterKind kind,
                                                  const FieldRefChecks& checks,
                                                  const FieldRefSubject& subject,
                                                  const std::string& otherForm);

}  // namespace veltrane
