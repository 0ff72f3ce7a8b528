// Get escalation, get several escalations, list escalations.

#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "arapi/workflow_list_operation.h"
#include "arserver/escalation_store.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_outputs.h"

namespace arapi {

// Reads escalations from the session's database, one by name or many in parallel lists, and lists
// their names. The gets clear the caller's status and outputs, open a session, fetch decoded
// definitions from the store and move the members across. A single missing escalation is an error,
// while in a batch it is only marked in existList. The listing call delegates to a routine shared
// through its listing function.
int ARGetEscalation(ARControlStruct* control, const std::string& name,
                    AREscalationTmStruct* escalationTm, ARNameList* schemaList, unsigned* enable,
                    ARQualifierStruct* query, ARFilterActionList* actionList,
                    ARFilterActionList* elseList, std::string* helpText, ARTimestamp* timestamp,
                    std::string* owner, std::string* lastChanged, std::string* changeDiary,
                    ARPropList* objPropList, ARStatusList* status) {
  // Done before anything can fail, so an error return never shows the caller results of a previous
  // call.
  FreeARStatusList(status);
  ClearOutputs(escalationTm, schemaList, enable, query, actionList, elseList, helpText, timestamp,
               owner, lastChanged, changeDiary, objPropList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  auto found = arserver::ReadEscalations(session->Db(), {name});
  // Only one name was asked for, so its slot is the first; nothing is written to the outputs when
  // it is empty.
  if (!found.front()) {
    AddARError(status, ARError::EscalationMissing, name);
    return AR_RETURN_ERROR;
  }
  // The members are moved out of found, which is not needed again after the outputs are set.
  auto& e = *found.front();
  SetOutput(escalationTm, e.escalationTm);
  SetOutput(schemaList, std::move(e.schemaList));
  SetOutput(enable, e.enable);
  SetOutput(query, std::move(e.query));
  SetOutput(actionList, std::move(e.actionList));
  SetOutput(elseList, std::move(e.elseList));
  SetOutput(helpText, std::move(e.info.helpText));
  SetOutput(timestamp, e.info.timestamp);
  SetOutput(owner, std::move(e.info.owner));
  SetOutput(lastChanged, std::move(e.info.lastChanged));
  SetOutput(changeDiary, std::move(e.info.changeDiary));
  SetOutput(objPropList, std::move(e.info.objPropList));
  return AR_RETURN_OK;
}

// Named and unnamed calls differ for what is absent or too old: with names the position is kept
// and marked 0, without names it is left out. For A and B with B missing, existList is 1, 0 and
// the names are A, B.
int ARGetMultipleEscalations(ARControlStruct* control, ARTimestamp changedSince,
                             const ARNameList* names, ARBooleanList* existList,
                             ARNameList* escalationNameList, AREscalationTmList* escalationTmList,
                             ARNameListList* schemaListList, ARUnsignedIntList* enableList,
                             ARQualifierList* queryList, ARFilterActionListList* actionListList,
                             ARFilterActionListList* elseListList, ARTextStringList* helpTextList,
                             ARTimestampList* timestampList, ARNameList* ownersList,
                             ARNameList* lastChangedList, ARTextStringList* changeDiaryList,
                             ARPropListList* objPropListList, ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(existList, escalationNameList, escalationTmList, schemaListList, enableList,
               queryList, actionListList, elseListList, helpTextList, timestampList, ownersList,
               lastChangedList, changeDiaryList, objPropListList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // Decides both what is read and how gaps are handled; names may be null when this is true.
  const bool all = names == nullptr || names->nameList.empty();
  // The definitions are all in memory before the loop starts. The names are copied for the call,
  // so the caller's list is still there to name the gaps.
  auto found =
      arserver::ReadEscalations(session->Db(), all ? std::vector<std::string>{} : names->nameList);
  for (std::size_t i = 0; i < found.size(); ++i) {
    auto& stored = found[i];
    // Resetting the slot makes an old escalation look like a missing one. With changedSince 50, a
    // timestamp of 49 is reset and 50 stays.
    if (stored && stored->info.timestamp < changedSince) stored.reset();
    if (all && !stored) continue;  // with no names, only those changed since
    // Moving from the value leaves the optional itself filled, so the test of stored for existList
    // below still tells found from missing.
    AREscalationDefinition e = stored ? std::move(*stored) : AREscalationDefinition{};
    // The index holds for both lists because the slots follow the names; a default definition has
    // no name of its own to return.
    if (!stored && !all) e.name = names->nameList[i];
    AppendOutput(existList, &ARBooleanList::booleanList, stored ? 1 : 0);
    AppendOutput(escalationNameList, &ARNameList::nameList, std::move(e.name));
    AppendOutput(escalationTmList, &AREscalationTmList::escalationTmList, e.escalationTm);
    AppendOutput(schemaListList, &ARNameListList::nameListList, std::move(e.schemaList));
    AppendOutput(enableList, &ARUnsignedIntList::unsignedIntList, e.enable);
    AppendOutput(queryList, &ARQualifierList::qualifierList, std::move(e.query));
    AppendOutput(actionListList, &ARFilterActionListList::actionListList, std::move(e.actionList));
    AppendOutput(elseListList, &ARFilterActionListList::actionListList, std::move(e.elseList));
    AppendOutput(helpTextList, &ARTextStringList::stringList, std::move(e.info.helpText));
    AppendOutput(timestampList, &ARTimestampList::timestampList, e.info.timestamp);
    AppendOutput(ownersList, &ARNameList::nameList, std::move(e.info.owner));
    AppendOutput(lastChangedList, &ARNameList::nameList, std::move(e.info.lastChanged));
    AppendOutput(changeDiaryList, &ARTextStringList::stringList, std::move(e.info.changeDiary));
    AppendOutput(objPropListList, &ARPropListList::propsList, std::move(e.info.objPropList));
  }
  return AR_RETURN_OK;
}

// Clearing the status and opening the session are left to the shared routine, which gets the
// caller's arguments unchanged.
int ARGetListEscalation(ARControlStruct* control, const std::string* schema,
                        ARTimestamp changedSince, ARNameList* nameList, ARStatusList* status) {
  return ListWorkflowOfForm(control, schema, changedSince, nameList, status,
                            arserver::ListEscalationNames);
}

}  // namespace arapi
