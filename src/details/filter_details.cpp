/*
 * Loads a filter or an escalation into the same WorkflowDetails structure and maps the filter's
 * operation mask to check boxes. Each loader makes its own get call into a WorkflowRecord, returns
 * no value if the object is missing, and otherwise lets DetailsOf convert the part both kinds
 * share. The filter loader then adds the order and the boxes. The box functions draw on one table
 * for values, ids and captions.
 */
#include "details/filter_details.h"

#include <array>

#include "arapi/ar_operations.h"
#include "arvocab/ar_filter_definitions.h"
#include "details/active_link_details.h"
#include "details/details_layout.h"
#include "loaders/filter_code_texts.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

// A row of kBoxes: the amount the box takes from the mask, its control id and its caption.
struct OperationBox {
  std::uint32_t value;
  int id;
  const char* caption;
};

// In the order the mask is tested; "Get Entry" takes whatever remains.
constexpr std::array<OperationBox, 6> kBoxes = {{
    {64, ids::kFilterService, "Service"},
    {16, ids::kFilterMerge, "Merge"},
    {8, ids::kFilterDelete, "Delete"},
    {4, ids::kFilterSubmit, "Submit"},
    {2, ids::kFilterModify, "Modify"},
    {1, ids::kFilterGetEntry, "Get Entry"},
}};

// The values the get calls of both kinds return.
struct WorkflowRecord {
  // Stays 0 for an escalation, whose get call fills neither this nor opSet.
  unsigned order = 0;
  arapi::ARNameList forms;
  unsigned opSet = 0;
  unsigned enable = 0;
  arapi::ARQualifierStruct query;
  arapi::ARFilterActionList ifActions;
  arapi::ARFilterActionList elseActions;
  ChangeRecord change;
};

std::vector<std::string> ActionNames(const arapi::ARFilterActionList& actions) {
  std::vector<std::string> names;
  for (const arapi::ARFilterActionStruct& action : actions.actionList) {
    // An action without a known name still adds an entry, so positions in the result match those
    // in the action list.
    names.push_back(GetFilterActionName(action.action));
  }
  return names;
}

WorkflowDetails DetailsOf(const arapi::ARControlStruct& control, const WorkflowRecord& record,
                          arapi::ARStatusList status) {
  WorkflowDetails details;
  details.getStatus = std::move(status);
  WorkflowGeneral& general = details.general;
  general.enabled = record.enable == 1;
  general.forms = record.forms.nameList;
  // The list can be empty, for instance after a failed get call, and front() would then be
  // undefined; RunIfText gets an empty form name instead.
  const std::string primaryForm = general.forms.empty() ? "" : general.forms.front();
  general.runIf = RunIfText(control, primaryForm, record.query);
  details.ifActions = ActionNames(record.ifActions);
  details.elseActions = ActionNames(record.elseActions);
  details.history = HistoryTextsOf(control, record.change);
  details.help = HelpTextForEdit(record.change.help);
  return details;
}

}  // namespace

std::string GetFilterActionName(std::uint32_t actionType) {
  return std::string(FilterActionTypeName(actionType));
}

std::vector<std::pair<int, bool>> FilterExecuteOnBoxStates(std::uint32_t operationMask) {
  std::vector<std::pair<int, bool>> states;
  std::uint32_t remaining = operationMask;
  for (const OperationBox& box : kBoxes) {
    // Compares sizes rather than bits, which relies on kBoxes running from the largest value down.
    // A mask of 20 is below 64, takes 16 for Merge and leaves 4, skips Delete, takes 4 for Submit
    // and leaves 0, so Modify and Get Entry stay unchecked.
    const bool checked = box.value == 1 ? remaining >= 1 : remaining >= box.value;
    // The subtraction cannot wrap, because a checked box never exceeds what remains; the last box
    // clears the whole remainder.
    if (checked) remaining -= box.value == 1 ? remaining : box.value;
    // Unchecked boxes are reported too, so the result has six pairs for each mask, in table order
    // rather than page order.
    states.emplace_back(box.id, checked);
  }
  return states;
}

std::string FilterExecuteOnCaption(int id) {
  for (const OperationBox& box : kBoxes) {
    if (box.id == id) return box.caption;
  }
  return {};
}

std::vector<int> FilterExecuteOnLayout() {
  // Kept apart from kBoxes because the mask test depends on that table's order; rearrange the page
  // here, not there.
  return {ids::kFilterSubmit,   ids::kFilterModify, ids::kFilterDelete,
          ids::kFilterGetEntry, ids::kFilterMerge,  ids::kFilterService};
}

std::optional<WorkflowDetails> LoadFilterDetails(arapi::ARControlStruct control,
                                                 const std::string& name) {
  WorkflowRecord record;
  arapi::ARStatusList status;
  arapi::ARGetFilter(&control, name, &record.order, &record.forms, &record.opSet, &record.enable,
                     &record.query, &record.ifActions, &record.elseActions, &record.change.help,
                     &record.change.timestamp, &record.change.owner, &record.change.lastChanged,
                     &record.change.diary, nullptr, nullptr, nullptr, &status);
  // Checked while the status still holds its messages, since the next step moves them away.
  if (IsObjectMissing(status, DetailsLayoutOf(DetailsKind::Filter).notFoundNumber)) {
    return std::nullopt;
  }
  WorkflowDetails details = DetailsOf(control, record, std::move(status));
  details.general.order = std::to_string(static_cast<int>(record.order));
  details.general.boxes = FilterExecuteOnBoxStates(record.opSet);
  return details;
}

std::optional<WorkflowDetails> LoadEscalationDetails(arapi::ARControlStruct control,
                                                     const std::string& name) {
  WorkflowRecord record;
  arapi::ARStatusList status;
  arapi::ARGetEscalation(&control, name, nullptr, &record.forms, &record.enable, &record.query,
                         &record.ifActions, &record.elseActions, &record.change.help,
                         &record.change.timestamp, &record.change.owner, &record.change.lastChanged,
                         &record.change.diary, nullptr, &status);
  if (IsObjectMissing(status, DetailsLayoutOf(DetailsKind::Escalation).notFoundNumber)) {
    return std::nullopt;
  }
  return DetailsOf(control, record, std::move(status));
}

}  // namespace veltrane
