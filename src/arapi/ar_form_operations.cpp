// Get form, get several forms, list forms, get field, get several fields.

#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "arserver/form_store.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_outputs.h"

namespace arapi {
namespace {

// Answers the read calls on forms and fields by moving stored definitions into the caller's output
// pointers. Each call empties the status list and its outputs, opens a session for the control
// record, looks up what was asked for and hands the members on. Single-object calls set plain
// outputs; the calls for several fill parallel lists, forms by index and fields by appending.
// Calls that read definitions decide from the wanted outputs how far to decode, so the pointer
// tests that choose the parts must agree with the members handed out.
bool TypeWanted(const ARUnsignedIntList* types, std::uint32_t type) {
  if (types == nullptr || types->unsignedIntList.empty()) return true;
  for (const auto wanted : types->unsignedIntList) {
    // The flag is masked off before comparing, so an item that is the flag alone, or 0, becomes 0
    // and matches every type, while a type combined with the flag compares as the plain type.
    const auto kind = wanted & ~AR_LIST_SCHEMA_ALL_WITH_HIDDEN;
    if (kind == 0 || kind == type) return true;
  }
  return false;
}

// Reads a list of one name and takes its only place, so it relies on ReadForms giving a place for
// a missing form too. An empty result means the error is already in the status list, and the
// caller has only to return AR_RETURN_ERROR.
std::optional<arserver::StoredForm> FindForm(ServerSession& session, const std::string& name,
                                             arserver::FormParts parts, ARStatusList* status) {
  auto forms = arserver::ReadForms(session.Db(), {name}, parts);
  if (!forms.front()) AddARError(status, ARError::FormMissing, name);
  // The element belongs to a local vector and is not itself a local, so without the move the whole
  // definition would be copied.
  return std::move(forms.front());
}

// The field calls need only the form's id: its definition is not read.
std::optional<std::int64_t> FindFormId(ServerSession& session, const std::string& name,
                                       ARStatusList* status) {
  auto id = arserver::FormIdOf(session.Db(), name);
  // The error is added here so that both field calls report an unknown form alike and only test
  // the result.
  if (!id) AddARError(status, ARError::FormMissing, name);
  return id;
}

// A call that asks for nothing past the permission list decodes no more of each field.
arserver::FieldParts PartsAsked(bool pastPermissionsAsked) {
  // A caller must count every output past the permissions in its test. One left out would be
  // filled from a member that was not decoded.
  return pastPermissionsAsked ? arserver::FieldParts::Whole : arserver::FieldParts::UpToPermissions;
}

// A call that asks for nothing past the permission list decodes no more of each form.
arserver::FormParts FormPartsAsked(bool pastPermissionsAsked) {
  return pastPermissionsAsked ? arserver::FormParts::Whole : arserver::FormParts::UpToPermissions;
}

}  // namespace

int ARGetSchema(ARControlStruct* control, const std::string& name, ARCompoundSchema* schema,
                ARPermissionList* groupList, ARInternalIdList* admingrpList,
                AREntryListFieldList* getListFields, ARSortList* sortList, ARIndexList* indexList,
                std::string* defaultVui, std::string* helpText, ARTimestamp* timestamp,
                std::string* owner, std::string* lastChanged, std::string* changeDiary,
                ARPropList* objPropList, ARStatusList* status) {
  // A status list that is not empty means failure, so entries left from an earlier call have to go
  // before anything else happens.
  FreeARStatusList(status);
  // Emptied before the session is opened, so that both early returns below leave the outputs
  // empty.
  ClearOutputs(schema, groupList, admingrpList, getListFields, sortList, indexList, defaultVui,
               helpText, timestamp, owner, lastChanged, changeDiary, objPropList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // schema and groupList are absent from the test because they lie within the part that is decoded
  // in any case. A call that wants just these two reads up to the permissions; adding owner, for
  // example, makes it read the whole form.
  auto stored = FindForm(
      *session, name,
      FormPartsAsked(admingrpList || getListFields || sortList || indexList || defaultVui ||
                     helpText || timestamp || owner || lastChanged || changeDiary || objPropList),
      status);
  if (!stored) return AR_RETURN_ERROR;
  auto& form = stored->form;
  // The form read is local to this call and each member is handed out once, so the members are
  // moved rather than copied.
  SetOutput(schema, std::move(form.schema));
  SetOutput(groupList, std::move(form.groupList));
  SetOutput(admingrpList, std::move(form.admingrpList));
  SetOutput(getListFields, std::move(form.getListFields));
  SetOutput(sortList, std::move(form.sortList));
  SetOutput(indexList, std::move(form.indexList));
  SetOutput(defaultVui, std::move(form.defaultVui));
  SetOutput(helpText, std::move(form.info.helpText));
  SetOutput(timestamp, form.info.timestamp);
  SetOutput(owner, std::move(form.info.owner));
  SetOutput(lastChanged, std::move(form.info.lastChanged));
  SetOutput(changeDiary, std::move(form.info.changeDiary));
  SetOutput(objPropList, std::move(form.info.objPropList));
  return AR_RETURN_OK;
}

int ARGetMultipleSchemas(ARControlStruct* control, ARTimestamp changedSince,
                         const ARUnsignedIntList* schemaTypes, const ARNameList* names,
                         ARBooleanList* existList, ARNameList* schemaNameList,
                         ARCompoundSchemaList* schemaList, ARPermissionListList* groupListList,
                         ARInternalIdListList* admingrpListList,
                         AREntryListFieldListList* getListFieldsList, ARSortListList* sortListList,
                         ARIndexListList* indexListList, ARTextStringList* defaultVuiList,
                         ARTextStringList* helpTextList, ARTimestampList* timestampList,
                         ARNameList* ownerList, ARNameList* lastChangedList,
                         ARTextStringList* changeDiaryList, ARPropListList* objPropListList,
                         ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(existList, schemaNameList, schemaList, groupListList, admingrpListList,
               getListFieldsList, sortListList, indexListList, defaultVuiList, helpTextList,
               timestampList, ownerList, lastChangedList, changeDiaryList, objPropListList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // The time of a change is among the members past the permissions.
  const arserver::FormParts parts =
      FormPartsAsked(changedSince != 0 || admingrpListList || getListFieldsList || sortListList ||
                     indexListList || defaultVuiList || helpTextList || timestampList ||
                     ownerList || lastChangedList || changeDiaryList || objPropListList);
  // Each form goes into the lists as it is read: a form missing from those asked for (or not
  // of the time and type) gives empty members under the name asked for.
  // The members are taken from the form read, which is not moved whole: a form has many.
  const auto put = [&](ARFormDefinition* stored, std::size_t at) {
    // The time limit is inclusive: with changedSince 100, a form changed at 99 counts as missing
    // and one changed at 100 passes. The null test comes first because put is also called with no
    // form for names not found.
    if (stored && (stored->info.timestamp < changedSince ||
                   !TypeWanted(schemaTypes, stored->schema.schemaType))) {
      // Clears just the local pointer. From here on, a form that was filtered out is treated
      // exactly like one that does not exist.
      stored = nullptr;
    }
    // Made anew on each call, because its members are moved out below.
    ARFormDefinition none;
    // When all forms are read there is no name asked for, so a form filtered out keeps its place
    // with existList 0 and an empty name. The size test covers a list that is present but empty.
    if (!stored && names != nullptr && at < names->nameList.size()) none.name = names->nameList[at];
    // A reference to either the form read or the empty one lets both cases share the writes below
    // without copying a definition.
    ARFormDefinition& form = stored ? *stored : none;
    // Taken from the pointer, since form refers to a definition in both cases. All the lists are
    // written at the same index, which keeps them parallel.
    PutOutput(existList, &ARBooleanList::booleanList, at, stored ? 1 : 0);
    PutOutput(schemaNameList, &ARNameList::nameList, at, std::move(form.name));
    PutOutput(schemaList, &ARCompoundSchemaList::compoundSchema, at, std::move(form.schema));
    PutOutput(groupListList, &ARPermissionListList::permissionList, at, std::move(form.groupList));
    PutOutput(admingrpListList, &ARInternalIdListList::internalIdListList, at,
              std::move(form.admingrpList));
    PutOutput(getListFieldsList, &AREntryListFieldListList::listFieldList, at,
              std::move(form.getListFields));
    PutOutput(sortListList, &ARSortListList::sortListList, at, std::move(form.sortList));
    PutOutput(indexListList, &ARIndexListList::indexListList, at, std::move(form.indexList));
    PutOutput(defaultVuiList, &ARTextStringList::stringList, at, std::move(form.defaultVui));
    PutOutput(helpTextList, &ARTextStringList::stringList, at, std::move(form.info.helpText));
    PutOutput(timestampList, &ARTimestampList::timestampList, at, form.info.timestamp);
    PutOutput(ownerList, &ARNameList::nameList, at, std::move(form.info.owner));
    PutOutput(lastChangedList, &ARNameList::nameList, at, std::move(form.info.lastChanged));
    PutOutput(changeDiaryList, &ARTextStringList::stringList, at,
              std::move(form.info.changeDiary));
    PutOutput(objPropListList, &ARPropListList::propsList, at, std::move(form.info.objPropList));
  };
  if (names == nullptr || names->nameList.empty()) {
    std::size_t at = 0;
    // The counter gives each form the next place in visiting order. It advances for forms that put
    // filters out as well, so the entries of the lists stay aligned.
    arserver::VisitAllForms(session->Db(), parts,
                            [&](arserver::StoredForm& stored) { put(&stored.form, at++); });
    return AR_RETURN_OK;
  }
  // The forms come one at a time into their places; the places of those missing stay empty
  // members under the name asked for.
  const std::size_t count = names->nameList.size();
  // Records which places the visit has reached, so that the loop after it can fill the rest.
  std::vector<bool> found(count);
  arserver::VisitForms(session->Db(), names->nameList, parts,
                       [&](std::size_t at, std::int64_t, ARFormDefinition& stored) {
                         // Both found and the lists have one place for each name asked for, so an
                         // index past the end is ignored.
                         if (at >= count) return;
                         // Set even when put then rejects the form by time or type. Its empty
                         // members are written by that same call, and the loop below need not
                         // write them again.
                         found[at] = true;
                         put(&stored, at);
                       });
  for (std::size_t at = 0; at < count; ++at) {
    // Example: of the names A, B and C, B does not exist. The visit writes places 0 and 2, and
    // this writes place 1 with existList 0 and the name B, so that every list has three entries.
    if (!found[at]) put(nullptr, at);
  }
  return AR_RETURN_OK;
}

int ARGetListSchema(ARControlStruct* control, ARTimestamp changedSince, unsigned schemaType,
                    ARNameList* nameList, ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(nameList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // The flag alone becomes 0, which selects all types; a type combined with the flag selects the
  // same forms as the type by itself.
  const unsigned kind = schemaType & ~AR_LIST_SCHEMA_ALL_WITH_HIDDEN;
  // No form matching is not an error: the caller gets an empty list and AR_RETURN_OK.
  SetOutput(nameList, ARNameList{arserver::ListFormNames(session->Db(), kind, changedSince)});
  return AR_RETURN_OK;
}

int ARGetField(ARControlStruct* control, const std::string& schema, std::uint32_t fieldId,
               std::string* fieldName, ARFieldMappingStruct* fieldMap, unsigned* dataType,
               unsigned* option, unsigned* createMode, ARValueStruct* defaultVal,
               ARPermissionList* permissions, ARFieldLimitStruct* limit,
               ARDisplayInstanceList* dInstanceList, std::string* helpText, ARTimestamp* timestamp,
               std::string* owner, std::string* lastChanged, std::string* changeDiary,
               ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(fieldName, fieldMap, dataType, option, createMode, defaultVal, permissions, limit,
               dInstanceList, helpText, timestamp, owner, lastChanged, changeDiary);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // The form is resolved before the field is looked up, so an unknown form is reported as
  // FormMissing, whatever the field id.
  const auto schemaId = FindFormId(*session, schema, status);
  if (!schemaId) return AR_RETURN_ERROR;
  // The members from the name to the permissions come with the smaller part, so their pointers are
  // not tested. limit is the first output that needs the whole field.
  auto fields = arserver::ReadFields(session->Db(), *schemaId, {fieldId},
                                     PartsAsked(limit || dInstanceList || helpText || timestamp ||
                                                owner || lastChanged || changeDiary));
  if (!fields.front()) {
    // The text names both form and field: field 8 of a form named Orders gives "Orders: 8".
    AddARError(status, ARError::FieldMissing, schema + ": " + std::to_string(fieldId));
    return AR_RETURN_ERROR;
  }
  // Refers into fields, which lives until the return, so the members can be moved out one by one.
  auto& field = *fields.front();
  SetOutput(fieldName, std::move(field.fieldName));
  SetOutput(fieldMap, std::move(field.fieldMap));
  SetOutput(dataType, field.dataType);
  SetOutput(option, field.option);
  SetOutput(createMode, field.createMode);
  SetOutput(defaultVal, std::move(field.defaultVal));
  SetOutput(permissions, std::move(field.permList));
  SetOutput(limit, std::move(field.limit));
  SetOutput(dInstanceList, std::move(field.dInstanceList));
  SetOutput(helpText, std::move(field.info.helpText));
  SetOutput(timestamp, field.info.timestamp);
  SetOutput(owner, std::move(field.info.owner));
  SetOutput(lastChanged, std::move(field.info.lastChanged));
  SetOutput(changeDiary, std::move(field.info.changeDiary));
  return AR_RETURN_OK;
}

int ARGetMultipleFields(ARControlStruct* control, const std::string& schema,
                        const ARInternalIdList* idList, ARBooleanList* existList,
                        ARInternalIdList* fieldIdList, ARNameList* fieldNameList,
                        ARFieldMappingList* fieldMapList, ARUnsignedIntList* dataTypeList,
                        ARUnsignedIntList* optionList, ARUnsignedIntList* createModeList,
                        ARValueStructList* defaultValList, ARPermissionListList* permListList,
                        ARFieldLimitList* limitList, ARDisplayInstanceListList* dInstanceListList,
                        ARTextStringList* helpTextList, ARTimestampList* timestampList,
                        ARNameList* ownerList, ARNameList* lastChangedList,
                        ARTextStringList* changeDiaryList, ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(existList, fieldIdList, fieldNameList, fieldMapList, dataTypeList, optionList,
               createModeList, defaultValList, permListList, limitList, dInstanceListList,
               helpTextList, timestampList, ownerList, lastChangedList, changeDiaryList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  // A missing form fails the whole call, whereas a missing field below just gets an entry with
  // existList 0.
  const auto schemaId = FindFormId(*session, schema, status);
  if (!schemaId) return AR_RETURN_ERROR;
  const arserver::FieldParts parts =
      PartsAsked(limitList || dInstanceListList || helpTextList || timestampList || ownerList ||
                 lastChangedList || changeDiaryList);
  // Each field goes into the lists as it is read; one missing from those asked for gives empty
  // members under its id.
  const auto append = [&](ARFieldDefinition* found, std::uint32_t askedId) {
    // Moving the definition out does not change the pointer, so found can still be tested below to
    // tell a real field from an empty one.
    ARFieldDefinition field = found ? std::move(*found) : ARFieldDefinition{};
    if (!found) field.fieldId = askedId;
    // Each call appends exactly one entry to every wanted list. A list skipped for a missing field
    // would shift all its later entries against the others.
    AppendOutput(existList, &ARBooleanList::booleanList, found ? 1 : 0);
    // Ids leave as signed 32-bit numbers; the reverse conversion is made where ids is built from
    // the caller's list.
    AppendOutput(fieldIdList, &ARInternalIdList::internalIdList,
                 static_cast<std::int32_t>(field.fieldId));
    AppendOutput(fieldNameList, &ARNameList::nameList, std::move(field.fieldName));
    AppendOutput(fieldMapList, &ARFieldMappingList::mappingList, std::move(field.fieldMap));
    AppendOutput(dataTypeList, &ARUnsignedIntList::unsignedIntList, field.dataType);
    AppendOutput(optionList, &ARUnsignedIntList::unsignedIntList, field.option);
    AppendOutput(createModeList, &ARUnsignedIntList::unsignedIntList, field.createMode);
    AppendOutput(defaultValList, &ARValueStructList::valueList, std::move(field.defaultVal));
    AppendOutput(permListList, &ARPermissionListList::permissionList, std::move(field.permList));
    AppendOutput(limitList, &ARFieldLimitList::fieldLimitList, std::move(field.limit));
    AppendOutput(dInstanceListList, &ARDisplayInstanceListList::dInstanceList,
                 std::move(field.dInstanceList));
    AppendOutput(helpTextList, &ARTextStringList::stringList, std::move(field.info.helpText));
    AppendOutput(timestampList, &ARTimestampList::timestampList, field.info.timestamp);
    AppendOutput(ownerList, &ARNameList::nameList, std::move(field.info.owner));
    AppendOutput(lastChangedList, &ARNameList::nameList, std::move(field.info.lastChanged));
    AppendOutput(changeDiaryList, &ARTextStringList::stringList, std::move(field.info.changeDiary));
  };
  if (idList == nullptr || idList->internalIdList.empty()) {
    // The id passed here is not used, because append reads it only when no field was found.
    arserver::VisitAllFields(session->Db(), *schemaId, parts,
                             [&](ARFieldDefinition& field) { append(&field, 0); });
    return AR_RETURN_OK;
  }
  // Kept after the read because the loop needs the id asked for when a field is missing.
  std::vector<std::uint32_t> ids(idList->internalIdList.begin(), idList->internalIdList.end());
  auto fields = arserver::ReadFields(session->Db(), *schemaId, ids, parts);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Relies on the results being parallel to ids. Asking for 1, 99 and 8 where 99 does not exist
    // gives existList 1, 0, 1 and fieldIdList 1, 99, 8.
    append(fields[i] ? &*fields[i] : nullptr, ids[i]);
  }
  return AR_RETURN_OK;
}

}  // namespace arapi
