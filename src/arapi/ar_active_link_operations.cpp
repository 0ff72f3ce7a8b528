// Get active link, get several active links, list active links.

#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "arapi/workflow_list_operation.h"
#include "arserver/active_link_store.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_outputs.h"

namespace arapi {

// Answers read requests for active links from the session's database: one by name, a batch by
// names or all of them, or just a list of names. Both gets empty the status list and the outputs,
// open a session, let the store decode the definitions and move their members into the caller's
// outputs. A null output pointer means the caller does not want that value. The name list is left
// to a routine that takes the store's own listing function.
int ARGetActiveLink(ARControlStruct* control, const std::string& name, unsigned* order,
                    ARNameList* schemaList, ARInternalIdList* groupList, unsigned* executeMask,
                    unsigned* controlField, unsigned* focusField, unsigned* enable,
                    ARQualifierStruct* query, ARActiveLinkActionList* actionList,
                    ARActiveLinkActionList* elseList, std::string* helpText, ARTimestamp* timestamp,
                    std::string* owner, std::string* lastChanged, std::string* changeDiary,
                    ARPropList* objPropList, unsigned* errorActlinkOptions,
                    std::string* errorActlinkName, ARStatusList* status) {
  // Emptied before the session is opened, so the early error returns below leave no values from an
  // earlier call.
  FreeARStatusList(status);
  ClearOutputs(order, schemaList, groupList, executeMask, controlField, focusField, enable, query,
               actionList, elseList, helpText, timestamp, owner, lastChanged, changeDiary,
               objPropList, errorActlinkOptions, errorActlinkName);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // One name goes in and its slot is read with front(); an empty slot means that no such active
  // link is stored.
  auto found = arserver::ReadActiveLinks(session->Db(), {name});
  if (!found.front()) {
    AddARError(status, ARError::ActiveLinkMissing, name);
    return AR_RETURN_ERROR;
  }
  // A reference into found: the strings and lists are moved out rather than copied, so a member
  // must not be read again once its SetOutput has run.
  auto& a = *found.front();
  SetOutput(order, a.order);
  SetOutput(schemaList, std::move(a.schemaList));
  SetOutput(groupList, std::move(a.groupList));
  SetOutput(executeMask, a.executeMask);
  SetOutput(controlField, a.controlField);
  SetOutput(focusField, a.focusField);
  SetOutput(enable, a.enable);
  SetOutput(query, std::move(a.query));
  SetOutput(actionList, std::move(a.actionList));
  SetOutput(elseList, std::move(a.elseList));
  SetOutput(helpText, std::move(a.info.helpText));
  SetOutput(timestamp, a.info.timestamp);
  SetOutput(owner, std::move(a.info.owner));
  SetOutput(lastChanged, std::move(a.info.lastChanged));
  SetOutput(changeDiary, std::move(a.info.changeDiary));
  SetOutput(objPropList, std::move(a.info.objPropList));
  SetOutput(errorActlinkOptions, a.errorActlinkOptions);
  SetOutput(errorActlinkName, std::move(a.errorActlinkName));
  return AR_RETURN_OK;
}

// Fills parallel lists: a definition handed to append adds one element to each wanted list, so the
// same index means the same active link everywhere. Asking for A and B when B is not stored gives
// existList 1, 0 and the names A, B, with default values for the other members of B.
int ARGetMultipleActiveLinks(
    ARControlStruct* control, ARTimestamp changedSince, const ARNameList* names,
    ARBooleanList* existList, ARNameList* actLinkNameList, ARUnsignedIntList* orderList,
    ARNameListList* schemaListList, ARInternalIdListList* groupListList,
    ARUnsignedIntList* executeMaskList, ARUnsignedIntList* controlFieldList,
    ARUnsignedIntList* focusFieldList, ARUnsignedIntList* enableList, ARQualifierList* queryList,
    ARActiveLinkActionListList* actionListList, ARActiveLinkActionListList* elseListList,
    ARTextStringList* helpTextList, ARTimestampList* timestampList, ARNameList* ownersList,
    ARNameList* lastChangedList, ARTextStringList* changeDiaryList, ARPropListList* objPropListList,
    ARUnsignedIntList* errorActlinkOptionsList, ARNameList* errorActlinkNameList,
    ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(existList, actLinkNameList, orderList, schemaListList, groupListList,
               executeMaskList, controlFieldList, focusFieldList, enableList, queryList,
               actionListList, elseListList, helpTextList, timestampList, ownersList,
               lastChangedList, changeDiaryList, objPropListList, errorActlinkOptionsList,
               errorActlinkNameList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // A null list and an empty one both ask for all active links; past this point names may be read
  // only when this is false.
  const bool all = names == nullptr || names->nameList.empty();
  // A call that asks for nothing past the group lists (the permissions of a list of active
  // links) and needs no times to compare decodes no more.
  const bool headOnly =
      changedSince == 0 && executeMaskList == nullptr && controlFieldList == nullptr &&
      focusFieldList == nullptr && enableList == nullptr && queryList == nullptr &&
      actionListList == nullptr && elseListList == nullptr && helpTextList == nullptr &&
      timestampList == nullptr && ownersList == nullptr && lastChangedList == nullptr &&
      changeDiaryList == nullptr && objPropListList == nullptr &&
      errorActlinkOptionsList == nullptr && errorActlinkNameList == nullptr;
  // A new output for a member past the group lists must join the test above, or it would be filled
  // from a definition decoded only as far as its head. Names and group lists with changedSince 0
  // give Head; asking for timestamps too, or passing changedSince 1, gives Whole.
  const auto part = headOnly ? arserver::ActiveLinkPart::Head : arserver::ActiveLinkPart::Whole;
  // Position in the names asked for, shared by successive runs of append.
  std::size_t i = 0;
  // Each definition's members are moved into the lists; a missing one gives empty members.
  auto append = [&](std::optional<ARActiveLinkDefinition>& stored) {
    // One last changed before the given time is treated as missing. The comparison is strict: with
    // changedSince 100, a timestamp of 99 is dropped and 100 is kept.
    if (stored && stored->info.timestamp < changedSince) stored.reset();
    const bool exists = stored.has_value();
    // An empty definition stands in for the missing one, so the appends below need no second path
    // and the lists stay equally long.
    if (!exists) stored.emplace();
    ARActiveLinkDefinition& a = *stored;
    // Puts the requested name back, so the caller can see which one was missing. This relies on
    // the slots coming in the order of the names.
    if (!exists && !all) a.name = names->nameList[i];
    // Counts missing slots too; skipping them would give later gaps the wrong name.
    ++i;
    AppendOutput(existList, &ARBooleanList::booleanList, exists ? 1 : 0);
    AppendOutput(actLinkNameList, &ARNameList::nameList, std::move(a.name));
    AppendOutput(orderList, &ARUnsignedIntList::unsignedIntList, a.order);
    AppendOutput(schemaListList, &ARNameListList::nameListList, std::move(a.schemaList));
    AppendOutput(groupListList, &ARInternalIdListList::internalIdListList, std::move(a.groupList));
    AppendOutput(executeMaskList, &ARUnsignedIntList::unsignedIntList, a.executeMask);
    AppendOutput(controlFieldList, &ARUnsignedIntList::unsignedIntList, a.controlField);
    AppendOutput(focusFieldList, &ARUnsignedIntList::unsignedIntList, a.focusField);
    AppendOutput(enableList, &ARUnsignedIntList::unsignedIntList, a.enable);
    AppendOutput(queryList, &ARQualifierList::qualifierList, std::move(a.query));
    AppendOutput(actionListList, &ARActiveLinkActionListList::actionListList,
                 std::move(a.actionList));
    AppendOutput(elseListList, &ARActiveLinkActionListList::actionListList, std::move(a.elseList));
    AppendOutput(helpTextList, &ARTextStringList::stringList, std::move(a.info.helpText));
    AppendOutput(timestampList, &ARTimestampList::timestampList, a.info.timestamp);
    AppendOutput(ownersList, &ARNameList::nameList, std::move(a.info.owner));
    AppendOutput(lastChangedList, &ARNameList::nameList, std::move(a.info.lastChanged));
    AppendOutput(changeDiaryList, &ARTextStringList::stringList, std::move(a.info.changeDiary));
    AppendOutput(objPropListList, &ARPropListList::propsList, std::move(a.info.objPropList));
    AppendOutput(errorActlinkOptionsList, &ARUnsignedIntList::unsignedIntList,
                 a.errorActlinkOptions);
    AppendOutput(errorActlinkNameList, &ARNameList::nameList, std::move(a.errorActlinkName));
  };
  // Every active link is read one at a time, so that the call holds one definition at once.
  if (all) {
    arserver::ForEachActiveLink(session->Db(), part, append);
  } else {
    // Here the store returns the named definitions together, and append empties each slot in turn.
    for (auto& stored : arserver::ReadActiveLinks(session->Db(), names->nameList, part)) {
      append(stored);
    }
  }
  return AR_RETURN_OK;
}

// Passes the form, the time and the status list on unchanged; only the listing function ties this
// call to active links.
int ARGetListActiveLink(ARControlStruct* control, const std::string* schema,
                        ARTimestamp changedSince, ARNameList* nameList, ARStatusList* status) {
  return ListWorkflowOfForm(control, schema, changedSince, nameList, status,
                            arserver::ListActiveLinkNames);
}

}  // namespace arapi
