/*
 * Loads one active link with a single get call and turns the raw values into the texts its window
 * shows. LoadActiveLinkDetails fills an ActiveLinkRecord, gives up if the status says the object
 * is missing, and otherwise builds each part from the record. GeneralOf goes back to the server
 * through FieldNameOf and RunIfText, so loading takes several calls on the same control.
 */
#include "details/active_link_details.h"

#include "arapi/ar_operations.h"
#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "details/details_layout.h"
#include "details/permission_rows.h"

namespace veltrane {
namespace {

// The values the get call returns.
struct ActiveLinkRecord {
  // The numbers start at 0 so that GeneralOf reads defined values even when the get call fails
  // before filling them.
  unsigned order = 0;
  arapi::ARNameList forms;
  arapi::ARInternalIdList groups;
  unsigned executeMask = 0;
  unsigned controlField = 0;
  unsigned focusField = 0;
  unsigned enable = 0;
  arapi::ARQualifierStruct query;
  arapi::ARActiveLinkActionList ifActions;
  arapi::ARActiveLinkActionList elseActions;
  ChangeRecord change;
  arapi::ARPropList properties;
};

std::vector<std::string> ActionNames(const arapi::ARActiveLinkActionList& actions) {
  std::vector<std::string> names;
  for (const arapi::ARActiveLinkActionStruct& action : actions.actionList) {
    names.push_back(GetActionName(action.action));
  }
  return names;
}

// Field ids and the qualification are resolved against the first form of the list only; with no
// forms the form name passed on is empty.
ActiveLinkGeneral GeneralOf(const arapi::ARControlStruct& control, const ActiveLinkRecord& al) {
  ActiveLinkGeneral general;
  const std::string primaryForm = al.forms.nameList.empty() ? "" : al.forms.nameList.front();
  general.enabled = al.enable == 1;
  // The cast shows the order as a signed number, so 0xFFFFFFFF would read "-1".
  general.order = std::to_string(static_cast<int>(al.order));
  general.forms = al.forms.nameList;
  general.boxes = ExecuteOnBoxStates(al.executeMask, al.controlField);
  general.controlField = FieldNameOf(control, primaryForm, al.controlField);
  general.focusField = FieldNameOf(control, primaryForm, al.focusField);
  general.interval = IntervalChoiceIndex(al.properties);
  general.runIf = RunIfText(control, primaryForm, al.query);
  return general;
}

// The group list is fetched anew for each call and freed only after PermissionRows has used it to
// build the table.
TextTable PermissionsOf(const arapi::ARControlStruct& control,
                        const arapi::ARInternalIdList& groupIds) {
  arapi::ARGroupInfoList groups;
  GetGroupList(control, &groups);
  TextTable table = PermissionRows(groupIds, groups);
  arapi::FreeARGroupInfoList(&groups);
  return table;
}

}  // namespace

std::optional<ActiveLinkDetails> LoadActiveLinkDetails(arapi::ARControlStruct control,
                                                       const std::string& name) {
  ActiveLinkRecord al;
  arapi::ARStatusList status;
  arapi::ARGetActiveLink(&control, name, &al.order, &al.forms, &al.groups, &al.executeMask,
                         &al.controlField, &al.focusField, &al.enable, &al.query, &al.ifActions,
                         &al.elseActions, &al.change.help, &al.change.timestamp, &al.change.owner,
                         &al.change.lastChanged, &al.change.diary, &al.properties, nullptr, nullptr,
                         &status);
  // This test has to come before the status is moved into the details. Any other failure goes on,
  // and the pages are built from what the record holds.
  if (IsObjectMissing(status, DetailsLayoutOf(DetailsKind::ActiveLink).notFoundNumber)) {
    return std::nullopt;
  }
  ActiveLinkDetails details;
  details.getStatus = std::move(status);
  details.general = GeneralOf(control, al);
  details.ifActions = ActionNames(al.ifActions);
  details.elseActions = ActionNames(al.elseActions);
  details.permissions = PermissionsOf(control, al.groups);
  details.history = HistoryTextsOf(control, al.change);
  details.help = HelpTextForEdit(al.change.help);
  return details;
}

// The encoding status is freed unread, so a failure there is not reported; whatever text came out
// is passed on for formatting.
std::string RunIfText(arapi::ARControlStruct control, const std::string& formName,
                      const arapi::ARQualifierStruct& qualifier) {
  arapi::ARStatusList status;
  std::string encoded;
  arapi::AREncodeARQualifierStruct(&control, &qualifier, &encoded, &status);
  arapi::FreeARStatusList(&status);
  return FormatQualification(control, formName, encoded);
}

std::string FieldNameOf(arapi::ARControlStruct control, const std::string& formName,
                        std::uint32_t fieldId) {
  // Id 0 stands for no field, so no statement is sent to the server.
  if (fieldId == 0) return {};
  arapi::ARValueListList rows;
  RunSQL(FieldNameStatement(formName, fieldId), &rows, control, arapi::ARStatusList{}, false);
  // The name is the first cell of the first row, taken into a string of its own before the rows
  // are freed.
  std::string fieldName = rows.numItems() > 0 ? GetSQLText(0, 0, rows) : std::string();
  arapi::FreeARValueListList(&rows);
  return fieldName;
}

}  // namespace veltrane
