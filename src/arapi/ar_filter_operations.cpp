// Get filter, get several filters, list filters.

#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "arapi/workflow_list_operation.h"
#include "arserver/filter_store.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_outputs.h"

namespace arapi {

// Gives callers the stored filters: one by name, several at once in parallel lists, or names
// alone. Each get starts by clearing status and outputs, then opens a session and takes decoded
// definitions from the store. Their members are moved, not copied, into the outputs. A missing
// filter fails the single get but only marks its place in the batch, where a time limit can also
// make a stored filter count as missing.
int ARGetFilter(ARControlStruct* control, const std::string& name, unsigned* order,
                ARNameList* schemaList, unsigned* opSet, unsigned* enable, ARQualifierStruct* query,
                ARFilterActionList* actionList, ARFilterActionList* elseList, std::string* helpText,
                ARTimestamp* timestamp, std::string* owner, std::string* lastChanged,
                std::string* changeDiary, ARPropList* objPropList, unsigned* errorFilterOptions,
                std::string* errorFilterName, ARStatusList* status) {
  // The order matters: the session may add its own errors to the status list, so clearing the list
  // later would lose them.
  FreeARStatusList(status);
  ClearOutputs(order, schemaList, opSet, enable, query, actionList, elseList, helpText, timestamp,
               owner, lastChanged, changeDiary, objPropList, errorFilterOptions, errorFilterName);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  auto found = arserver::ReadFilters(session->Db(), {name});
  // An empty slot is the store's answer for an unknown name. The call ends with an error carrying
  // that name, and the outputs stay cleared.
  if (!found.front()) {
    AddARError(status, ARError::FilterMissing, name);
    return AR_RETURN_ERROR;
  }
  // Strings, lists and the query are moved from this definition and plain numbers are copied;
  // found is dropped on return, so the emptied members do no harm.
  auto& f = *found.front();
  SetOutput(order, f.order);
  SetOutput(schemaList, std::move(f.schemaList));
  SetOutput(opSet, f.opSet);
  SetOutput(enable, f.enable);
  SetOutput(query, std::move(f.query));
  SetOutput(actionList, std::move(f.actionList));
  SetOutput(elseList, std::move(f.elseList));
  SetOutput(helpText, std::move(f.info.helpText));
  SetOutput(timestamp, f.info.timestamp);
  SetOutput(owner, std::move(f.info.owner));
  SetOutput(lastChanged, std::move(f.info.lastChanged));
  SetOutput(changeDiary, std::move(f.info.changeDiary));
  SetOutput(objPropList, std::move(f.info.objPropList));
  SetOutput(errorFilterOptions, f.errorFilterOptions);
  SetOutput(errorFilterName, std::move(f.errorFilterName));
  return AR_RETURN_OK;
}

// Every pass of the loop that is not skipped appends once to each wanted list, which keeps them
// aligned. A new output needs its own append there and a place in ClearOutputs, or old values
// would stay in front of the new ones.
int ARGetMultipleFilters(ARControlStruct* control, ARTimestamp changedSince,
                         const ARNameList* names, ARBooleanList* existList,
                         ARNameList* filterNameList, ARUnsignedIntList* orderList,
                         ARNameListList* schemaListList, ARUnsignedIntList* opSetList,
                         ARUnsignedIntList* enableList, ARQualifierList* queryList,
                         ARFilterActionListList* actionListList,
                         ARFilterActionListList* elseListList, ARTextStringList* helpTextList,
                         ARTimestampList* timestampList, ARNameList* ownersList,
                         ARNameList* lastChangedList, ARTextStringList* changeDiaryList,
                         ARPropListList* objPropListList, ARUnsignedIntList* errorFilterOptionsList,
                         ARNameList* errorFilterNameList, ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(existList, filterNameList, orderList, schemaListList, opSetList, enableList,
               queryList, actionListList, elseListList, helpTextList, timestampList, ownersList,
               lastChangedList, changeDiaryList, objPropListList, errorFilterOptionsList,
               errorFilterNameList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // An empty list is treated like a null one, so a caller cannot ask for zero filters and get an
  // empty answer.
  const bool all = names == nullptr || names->nameList.empty();
  // The condition also protects the null case, since names is dereferenced only when it holds
  // something. All the definitions are held together until the call returns.
  auto found =
      arserver::ReadFilters(session->Db(), all ? std::vector<std::string>{} : names->nameList);
  for (std::size_t i = 0; i < found.size(); ++i) {
    auto& stored = found[i];
    // Comes before the tests below, so old and missing filters take the same path. At changedSince
    // 200, a filter stamped 199 counts as missing and one stamped 200 is returned.
    if (stored && stored->info.timestamp < changedSince) stored.reset();
    if (all && !stored) continue;  // with no names, only those changed since
    // A gap gets a default definition, so the appends need no special case. A found one is moved
    // out, yet stored still holds a value and goes on answering whether the filter exists.
    ARFilterDefinition f = stored ? std::move(*stored) : ARFilterDefinition{};
    // Of the names A, B, C with B too old, the second pass writes B back here, giving existList 1,
    // 0, 1 beside the names A, B, C.
    if (!stored && !all) f.name = names->nameList[i];
    AppendOutput(existList, &ARBooleanList::booleanList, stored ? 1 : 0);
    AppendOutput(filterNameList, &ARNameList::nameList, std::move(f.name));
    AppendOutput(orderList, &ARUnsignedIntList::unsignedIntList, f.order);
    AppendOutput(schemaListList, &ARNameListList::nameListList, std::move(f.schemaList));
    AppendOutput(opSetList, &ARUnsignedIntList::unsignedIntList, f.opSet);
    AppendOutput(enableList, &ARUnsignedIntList::unsignedIntList, f.enable);
    AppendOutput(queryList, &ARQualifierList::qualifierList, std::move(f.query));
    AppendOutput(actionListList, &ARFilterActionListList::actionListList, std::move(f.actionList));
    AppendOutput(elseListList, &ARFilterActionListList::actionListList, std::move(f.elseList));
    AppendOutput(helpTextList, &ARTextStringList::stringList, std::move(f.info.helpText));
    AppendOutput(timestampList, &ARTimestampList::timestampList, f.info.timestamp);
    AppendOutput(ownersList, &ARNameList::nameList, std::move(f.info.owner));
    AppendOutput(lastChangedList, &ARNameList::nameList, std::move(f.info.lastChanged));
    AppendOutput(changeDiaryList, &ARTextStringList::stringList, std::move(f.info.changeDiary));
    AppendOutput(objPropListList, &ARPropListList::propsList, std::move(f.info.objPropList));
    AppendOutput(errorFilterOptionsList, &ARUnsignedIntList::unsignedIntList, f.errorFilterOptions);
    AppendOutput(errorFilterNameList, &ARNameList::nameList, std::move(f.errorFilterName));
  }
  return AR_RETURN_OK;
}

// Only the store function passed at the end makes this a listing of filters; the result and any
// error come from the shared routine.
int ARGetListFilter(ARControlStruct* control, const std::string* schema, ARTimestamp changedSince,
                    ARNameList* nameList, ARStatusList* status) {
  return ListWorkflowOfForm(control, schema, changedSince, nameList, status,
                            arserver::ListFilterNames);
}

}  // namespace arapi
