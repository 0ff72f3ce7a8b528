/*
 * Turns the coded settings of filters and escalations into the texts shown for them. An operation
 * mask is split by walking a table from its largest value down and subtracting what fits. An
 * action list is first reduced to type codes, which are then joined into names, so a text made
 * from actions agrees with one made from their codes. The functions share only constant tables.
 */
#include "loaders/filter_code_texts.h"

#include <array>
#include <vector>

namespace veltrane {
namespace {

// The walks below rely on the descending order: mask 6 gives 4 and 2, but with 1 and 2 tried first
// it would give those two instead.
constexpr std::array<FilterOperation, 6> kOperations = {{
    {64, "Service"},
    {16, "Merge"},
    {8, "Delete"},
    {4, "Submit"},
    {2, "Modify"},
    {1, "Get Entry"},
}};

// The position is the type code, so an entry cannot move; the empty name at 0 stands for an
// unknown type.
constexpr std::array<std::string_view, 13> kActionTypeNames = {
    "",           "Notify",      "Message",     "Log to File",
    "Set Fields", "Run Process", "Push Fields", "Direct SQL",
    "Goto",       "Call Guide",  "Exit Guide",  "Go To Guide Label",
    "Service",
};

// The code of a DSO action follows the real types.
static_assert(kDsoActionType == kActionTypeNames.size());

void AppendJoined(std::string& text, std::string_view name) {
  if (name.empty()) return;
  if (!text.empty()) text += ", ";
  text += name;
}

std::string ActionTypesText(const arapi::ARFilterActionList& actions, bool dsoRule) {
  std::vector<std::uint32_t> types;
  types.reserve(actions.actionList.size());
  for (const arapi::ARFilterActionStruct& action : actions.actionList) {
    types.push_back(ListedFilterActionType(action, dsoRule));
  }
  std::string text;
  FilterActionTypesTextInto(types, text);
  return text;
}

}  // namespace

std::span<const FilterOperation> FilterOperationTable() { return kOperations; }

std::vector<std::uint32_t> DecomposeOperationMask(std::uint32_t operationMask) {
  std::vector<std::uint32_t> taken;
  std::uint32_t remaining = operationMask;
  for (const FilterOperation& operation : kOperations) {
    // A comparison, not a bit test: mask 48 takes 16, then 8, 4, 2 and 1 from the 32 left, and the
    // last 17 is dropped.
    if (remaining >= operation.value) {
      remaining -= operation.value;
      taken.push_back(operation.value);
    }
  }
  return taken;
}

std::string FilterExecuteOnText(std::uint32_t operationMask) {
  std::string text;
  // The same walk as in DecomposeOperationMask; the two must change together, or the text and the
  // Execute On search would disagree.
  std::uint32_t remaining = operationMask;
  for (const FilterOperation& operation : kOperations) {
    if (remaining < operation.value) continue;
    remaining -= operation.value;
    AppendJoined(text, operation.name);
  }
  return text.empty() ? "None" : text;
}

std::string_view FilterActionTypeName(std::uint32_t actionType) {
  return actionType < kActionTypeNames.size() ? kActionTypeNames[actionType] : std::string_view();
}

bool IsDsoCommand(std::string_view command) {
  return command.find("Distributed-Transfer") != std::string_view::npos ||
         command.find("Distributed-Delete") != std::string_view::npos;
}

std::uint32_t ListedFilterActionType(const arapi::ARFilterActionStruct& action, bool dsoRule) {
  if (dsoRule && action.action == arapi::AR_FILTER_ACTION_PROCESS && IsDsoCommand(action.process)) {
    return kDsoActionType;
  }
  // A raw code of 13 has no name and becomes 0 here, so it cannot pass for kDsoActionType.
  return FilterActionTypeName(action.action).empty() ? 0 : action.action;
}

void FilterActionTypesTextInto(std::span<const std::uint32_t> actionTypes, std::string& text) {
  text.clear();
  for (std::uint32_t type : actionTypes) {
    // The DSO code needs its own case because it lies just past the name table, where the lookup
    // gives an empty name.
    AppendJoined(text, type == kDsoActionType ? "DSO Action" : FilterActionTypeName(type));
  }
}

std::string FilterActionTypesText(const arapi::ARFilterActionList& actions) {
  return ActionTypesText(actions, true);
}

std::string EscalationActionTypesText(const arapi::ARFilterActionList& actions) {
  return ActionTypesText(actions, false);
}

}  // namespace veltrane
