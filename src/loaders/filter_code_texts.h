#pragma once
// The texts of a filter's and an escalation's coded settings, as the lists, the details windows
// and the HTML pages show them: the operations a filter runs on and the types of the actions of
// one action list.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arvocab/ar_filter_definitions.h"

namespace veltrane {

/// One operation a filter runs on: its value in the operation mask and its name.
struct FilterOperation {
  std::uint32_t value;
  std::string_view name;
};

/// The six operations from the largest value down: "Service" 64, "Merge" 16, "Delete" 8,
/// "Submit" 4, "Modify" 2, "Get Entry" 1 (32 has none).
std::span<const FilterOperation> FilterOperationTable();

/// The operation values a mask is made of, by the server's decomposition: from 64 down, each
/// value not above what remains is taken and subtracted. Largest first; a mask that holds 32 or
/// values above 64 also yields smaller values.
std::vector<std::uint32_t> DecomposeOperationMask(std::uint32_t operationMask);

/// The names of the mask's operations, joined by ", " from "Service" down to "Get Entry";
/// "None" when there is none. Never empty.
std::string FilterExecuteOnText(std::uint32_t operationMask);

/// The name of a filter action type code: "Notify" 1 ... "Go To Guide Label" 11, "Service" 12
/// ("Log to File" with a lower-case "to"); empty for any other code.
std::string_view FilterActionTypeName(std::uint32_t actionType);

/// Whether a Run Process command is one of the distributed server's (it holds
/// "Distributed-Transfer" or "Distributed-Delete", case-sensitively).
bool IsDsoCommand(std::string_view command);

/// The type code the lists give a Run Process action whose command IsDsoCommand: it shows as
/// "DSO Action".
inline constexpr std::uint32_t kDsoActionType = 13;

/// The type code of the action as the lists name it: kDsoActionType for a Run Process action
/// whose command IsDsoCommand when dsoRule holds, 0 for an unknown type, else its type.
std::uint32_t ListedFilterActionType(const arapi::ARFilterActionStruct& action, bool dsoRule);

/// The names of the type codes (see ListedFilterActionType) in their order, joined by ", ", into
/// text, whose room is reused; unknown codes add nothing (not even a separator).
void FilterActionTypesTextInto(std::span<const std::uint32_t> actionTypes, std::string& text);

/// The names of the actions' types in list order, joined by ", "; a Run Process action whose
/// command IsDsoCommand shows as "DSO Action". Actions of an unknown type add nothing (not even
/// a separator); an empty list gives an empty text.
std::string FilterActionTypesText(const arapi::ARFilterActionList& actions);

/// The same for an escalation's list: a Run Process action is always "Run Process".
std::string EscalationActionTypesText(const arapi::ARFilterActionList& actions);

}  // namespace veltrane
