#pragma once
// The AR System API's operations, as the program calls them. Every call takes the caller's
// control record first and a status list last, and returns AR_RETURN_OK or AR_RETURN_ERROR.
// A call has failed when its status list is not empty; a call that succeeded leaves it empty.
// Every output of a get is optional: a null pointer means "not wanted". A failed call leaves
// its outputs empty.
//
// Missing objects are reported under the AR System's numbers (ar_errors.h: 303 form, 314
// field, 346 active link, 323 filter, 366 escalation, ...); an unknown server or a wrong port under
// the network error 90.
//
// The get-several operations answer in lists parallel to the names asked for: entry i belongs
// to name i, with existList[i] 0 and empty members for a name that does not exist (menus and
// containers answer only what they found; see there). With no names, they answer every
// object, by name (fields: by id).

#include <cstdint>
#include <string>

#include "arvocab/ar_container_definitions.h"
#include "arvocab/ar_definitions.h"
#include "arvocab/ar_entries.h"
#include "arvocab/ar_filter_definitions.h"
#include "arvocab/ar_images.h"
#include "arvocab/ar_menu_definitions.h"
#include "arvocab/ar_sql_rows.h"
#include "arvocab/ar_struct_items.h"

namespace arapi {

// ---------------------------------------------------------------------------------------------
// Session

/// Readies the API for a login. Returns AR_RETURN_OK (below 2) when it is ready.
int ARInitialization(ARControlStruct* control, ARStatusList* status);

/// Later calls on this control record go to the given TCP port (0: the server's own). A
/// server that does not listen on that port then refuses every call with the network error.
int ARSetServerPort(ARControlStruct* control, const char* server, int port, int rpcProgramNum,
                    ARStatusList* status);

// ---------------------------------------------------------------------------------------------
// SQL and groups

/// Runs one SQL statement (read-only) and returns its rows as typed values: INTEGER cells as
/// integer (2) or, above 2147483647, unsigned (40); TEXT as character (4); REAL as real (3);
/// BLOB as bytes (9); NULL as null (0). maxRetrieve 0 returns every row; numMatches (optional)
/// gets the number of rows the statement produced. Members of the Administrator group only;
/// others get SqlNotAllowed and no rows.
int ARGetListSQL(ARControlStruct* control, const std::string& sqlCommand, unsigned maxRetrieve,
                 ARValueListList* valueListList, unsigned* numMatches, ARStatusList* status);

/// ARGetListSQL with the rows in their compact form (one small cell per column, the texts in
/// one buffer): the same rows, cells and failures, for callers that read many rows once.
int ARGetListSQLRows(ARControlStruct* control, const std::string& sqlCommand, unsigned maxRetrieve,
                     ARSqlRows* rows, unsigned* numMatches, ARStatusList* status);

/// Every group of the server (userName and password must be null: all groups).
int ARGetListGroup(ARControlStruct* control, const char* userName, const char* password,
                   ARGroupInfoList* groupList, ARStatusList* status);

/// Runs a server process command (the Application-Format-Qual commands) and returns its reply
/// text (empty when none). An unknown or failing command: ProcessFailed, returnStatus 1.
int ARExecuteProcess(ARControlStruct* control, const std::string& command, int* returnStatus,
                     std::string* returnString, ARStatusList* status);

// ---------------------------------------------------------------------------------------------
// Forms

/// One form. A missing form gives FormMissing (303).
int ARGetSchema(ARControlStruct* control, const std::string& name, ARCompoundSchema* schema,
                ARPermissionList* groupList, ARInternalIdList* admingrpList,
                AREntryListFieldList* getListFields, ARSortList* sortList, ARIndexList* indexList,
                std::string* defaultVui, std::string* helpText, ARTimestamp* timestamp,
                std::string* owner, std::string* lastChanged, std::string* changeDiary,
                ARPropList* objPropList, ARStatusList* status);

/// Several forms (names null or empty: all). schemaTypes: one item AR_LIST_SCHEMA_ALL_WITH_HIDDEN
/// (or null) for every type, else the types wanted; forms of other types count as missing.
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
                         ARStatusList* status);

/// The names of the forms of a type (1 to 5; 0 or AR_LIST_SCHEMA_ALL_WITH_HIDDEN: all),
/// changed at or after changedSince, by name.
int ARGetListSchema(ARControlStruct* control, ARTimestamp changedSince, unsigned schemaType,
                    ARNameList* nameList, ARStatusList* status);

// ---------------------------------------------------------------------------------------------
// Fields

/// One field of a form. A missing form gives FormMissing (303), a missing field FieldMissing
/// (314).
int ARGetField(ARControlStruct* control, const std::string& schema, std::uint32_t fieldId,
               std::string* fieldName, ARFieldMappingStruct* fieldMap, unsigned* dataType,
               unsigned* option, unsigned* createMode, ARValueStruct* defaultVal,
               ARPermissionList* permissions, ARFieldLimitStruct* limit,
               ARDisplayInstanceList* dInstanceList, std::string* helpText, ARTimestamp* timestamp,
               std::string* owner, std::string* lastChanged, std::string* changeDiary,
               ARStatusList* status);

/// Several fields of a form (idList null or empty: all of them, by id). A missing form gives
/// FormMissing (303).
int ARGetMultipleFields(ARControlStruct* control, const std::string& schema,
                        const ARInternalIdList* idList, ARBooleanList* existList,
                        ARInternalIdList* fieldIdList, ARNameList* fieldNameList,
                        ARFieldMappingList* fieldMapList, ARUnsignedIntList* dataTypeList,
                        ARUnsignedIntList* optionList, ARUnsignedIntList* createModeList,
                        ARValueStructList* defaultValList, ARPermissionListList* permListList,
                        ARFieldLimitList* limitList, ARDisplayInstanceListList* dInstanceListList,
                        ARTextStringList* helpTextList, ARTimestampList* timestampList,
                        ARNameList* ownerList, ARNameList* lastChangedList,
                        ARTextStringList* changeDiaryList, ARStatusList* status);

// ---------------------------------------------------------------------------------------------
// Active links

/// One active link. A missing one gives ActiveLinkMissing (346).
int ARGetActiveLink(ARControlStruct* control, const std::string& name, unsigned* order,
                    ARNameList* schemaList, ARInternalIdList* groupList, unsigned* executeMask,
                    unsigned* controlField, unsigned* focusField, unsigned* enable,
                    ARQualifierStruct* query, ARActiveLinkActionList* actionList,
                    ARActiveLinkActionList* elseList, std::string* helpText, ARTimestamp* timestamp,
                    std::string* owner, std::string* lastChanged, std::string* changeDiary,
                    ARPropList* objPropList, unsigned* errorActlinkOptions,
                    std::string* errorActlinkName, ARStatusList* status);

/// Several active links (names null or empty: all, by name), in one query.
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
    ARStatusList* status);

/// The names of the active links of one form (schema) or of all forms (schema null), changed at
/// or after changedSince, by name. A missing form gives FormMissing (303).
int ARGetListActiveLink(ARControlStruct* control, const std::string* schema,
                        ARTimestamp changedSince, ARNameList* nameList, ARStatusList* status);

// ---------------------------------------------------------------------------------------------
// Containers
//
// The filters of the list and get-several operations: containerTypes null, empty or holding
// AR_CONTAINER_ALL: every type; ownerObjList null, empty or holding AR_CONTAINER_OWNER_ALL:
// whoever owns them, else those owned by one of its forms (and, for an AR_CONTAINER_OWNER_NONE
// item, those no form owns); attributes: AR_CONTAINER_ATTRIBUTE_HIDDEN or 0, which answer the
// same. refTypes null, empty or holding AR_REFERENCE_ALL: every reference, else only the
// references of those kinds.

/// One container. A missing one gives ContainerMissing (8804).
int ARGetContainer(ARControlStruct* control, const std::string& name,
                   const ARReferenceTypeList* refTypes, ARPermissionList* groupList,
                   ARInternalIdList* admingrpList, ARContainerOwnerObjList* ownerObjList,
                   std::string* label, std::string* description, unsigned* type,
                   ARReferenceList* references, std::string* helpText, ARTimestamp* timestamp,
                   std::string* owner, std::string* lastChanged, std::string* changeDiary,
                   ARPropList* objPropList, ARStatusList* status);

/// Several containers (names null or empty: all, by name) that pass the filters and were
/// changed at or after changedSince, in one query. As for menus, only existList is parallel to
/// the names asked for (0 for a name that does not exist or does not pass); every other list
/// holds the containers found, in the order asked for.
int ARGetMultipleContainers(
    ARControlStruct* control, ARTimestamp changedSince, const ARNameList* names,
    const ARContainerTypeList* containerTypes, unsigned attributes,
    const ARContainerOwnerObjList* ownerObjList, const ARReferenceTypeList* refTypes,
    ARBooleanList* existList, ARNameList* containerNameList, ARPermissionListList* groupListList,
    ARInternalIdListList* admingrpListList, ARContainerOwnerObjListList* ownerObjListList,
    ARTextStringList* labelList, ARTextStringList* descriptionList, ARUnsignedIntList* typeList,
    ARReferenceListList* referenceListList, ARTextStringList* helpTextList,
    ARTimestampList* timestampList, ARNameList* ownerList, ARNameList* lastChangedList,
    ARTextStringList* changeDiaryList, ARPropListList* objPropListList, ARStatusList* status);

/// The containers that pass the filters and were changed at or after changedSince, by name:
/// each with its name, type and owners.
int ARGetListContainer(ARControlStruct* control, ARTimestamp changedSince,
                       const ARContainerTypeList* containerTypes, unsigned attributes,
                       const ARContainerOwnerObjList* ownerObjList, ARContainerInfoList* conList,
                       ARStatusList* status);

/// The name of an application's current state (at most 254 characters; empty when the
/// application keeps none). A name that is no application gives ContainerMissing (8804).
int ARGetApplicationState(ARControlStruct* control, const std::string& applicationName,
                          std::string* stateName, ARStatusList* status);

// ---------------------------------------------------------------------------------------------
// Character menus

/// One menu. A missing one gives MenuMissing (320).
int ARGetCharMenu(ARControlStruct* control, const std::string& name, unsigned* refreshCode,
                  ARCharMenuStruct* menuDefn, std::string* helpText, ARTimestamp* timestamp,
                  std::string* owner, std::string* lastChanged, std::string* changeDiary,
                  ARPropList* objPropList, ARStatusList* status);

/// Several menus (names null or empty: all, by name), changed at or after changedSince, in one
/// query. Unlike the other get-several operations, only existList is parallel to the names
/// asked for (0 for a name that does not exist); every other list holds the menus found, in
/// the order asked for, so that a name that no longer exists leaves no gap.
int ARGetMultipleCharMenus(ARControlStruct* control, ARTimestamp changedSince,
                           const ARNameList* names, ARBooleanList* existList,
                           ARNameList* charMenuNameList, ARUnsignedIntList* refreshCodeList,
                           ARCharMenuStructList* menuDefnList, ARTextStringList* helpTextList,
                           ARTimestampList* timestampList, ARNameList* ownerList,
                           ARNameList* lastChangedList, ARTextStringList* changeDiaryList,
                           ARPropListList* objPropListList, ARStatusList* status);

/// The names of the menus changed at or after changedSince, by name: every menu when formList
/// and actLinkList are null or empty, else the menus a field of one of those forms uses or a
/// Change Field action of one of those active links attaches. A missing form gives FormMissing
/// (303), a missing active link ActiveLinkMissing (346).
int ARGetListCharMenu(ARControlStruct* control, ARTimestamp changedSince,
                      const ARNameList* formList, const ARNameList* actLinkList,
                      ARNameList* nameList, ARStatusList* status);

// ---------------------------------------------------------------------------------------------
// Images

/// One image: its bytes exactly as stored, its type (the file extension without a dot), a
/// checksum of its bytes (32 hexadecimal digits), its description and the common members. A
/// missing image gives ImageMissing (9160) and, unlike the other gets, sets no output at all:
/// the caller's variables keep what they held.
int ARGetImage(ARControlStruct* control, const std::string& name, ARImageDataStruct* content,
               std::string* imageType, ARTimestamp* timestamp, std::string* checksum,
               std::string* description, std::string* helpText, std::string* owner,
               std::string* lastChanged, std::string* changeDiary, ARPropList* objPropList,
               ARStatusList* status);

/// Several images (names null or empty: all, by name), in one query.
int ARGetMultipleImages(ARControlStruct* control, ARTimestamp changedSince, const ARNameList* names,
                        ARBooleanList* existList, ARNameList* imageNameList,
                        ARTextStringList* imageTypeList, ARTimestampList* timestampList,
                        ARTextStringList* descriptionList, ARTextStringList* helpTextList,
                        ARNameList* ownerList, ARNameList* lastChangedList,
                        ARTextStringList* changeDiaryList, ARPropListList* objPropListList,
                        ARTextStringList* checksumList, ARImageDataList* contentList,
                        ARStatusList* status);

/// The names of the images changed at or after changedSince, of one type (imageType null:
/// every type), by name.
int ARGetListImage(ARControlStruct* control, ARTimestamp changedSince, const std::string* imageType,
                   ARNameList* nameList, ARStatusList* status);

// ---------------------------------------------------------------------------------------------
// Entries

/// The entries of a regular or join form that a qualification (from ARLoadARQualifierStruct;
/// null or empty: every entry) matches, each with the values of getListFields in that order
/// (null or empty: the form's results-list fields), sorted by sortList (null or empty: the
/// form's sort fields) and then by entry id; firstRetrieve entries are skipped and at most
/// maxRetrieve returned (0: all). numMatches gets the number of entries the qualification
/// matches. Every data type comes back as its own value type; a field that holds no values (a
/// trim field) comes back null. When the server's "max entries" limit cut the list, the
/// entries come back with the warning EntriesLimited (AR_RETURN_WARNING). A missing form gives
/// FormMissing (303), a field that is not on the form FieldMissing (314), a form of another
/// type BadArgument, a qualification an entry cannot answer (a field of the screen, EXTERNAL)
/// QualificationBad. useLocale is not used. The values of the qualification are bound as
/// parameters of the server's statement, never written into it.
int ARGetListEntryWithFields(ARControlStruct* control, const std::string& schema,
                             const ARQualifierStruct* qualifier,
                             const AREntryListFieldList* getListFields, const ARSortList* sortList,
                             unsigned firstRetrieve, unsigned maxRetrieve, int useLocale,
                             AREntryListFieldValueList* entryList, unsigned* numMatches,
                             ARStatusList* status);

// ---------------------------------------------------------------------------------------------
// Filters

/// One filter. A missing one gives FilterMissing (323).
int ARGetFilter(ARControlStruct* control, const std::string& name, unsigned* order,
                ARNameList* schemaList, unsigned* opSet, unsigned* enable, ARQualifierStruct* query,
                ARFilterActionList* actionList, ARFilterActionList* elseList, std::string* helpText,
                ARTimestamp* timestamp, std::string* owner, std::string* lastChanged,
                std::string* changeDiary, ARPropList* objPropList, unsigned* errorFilterOptions,
                std::string* errorFilterName, ARStatusList* status);

/// Several filters (names null or empty: all, by name), in one query.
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
                         ARNameList* errorFilterNameList, ARStatusList* status);

/// The names of the filters of one form (schema) or of all forms (schema null), changed at or
/// after changedSince, by name. A missing form gives FormMissing (303).
int ARGetListFilter(ARControlStruct* control, const std::string* schema, ARTimestamp changedSince,
                    ARNameList* nameList, ARStatusList* status);

// ---------------------------------------------------------------------------------------------
// Escalations

/// One escalation. A missing one gives EscalationMissing (366).
int ARGetEscalation(ARControlStruct* control, const std::string& name,
                    AREscalationTmStruct* escalationTm, ARNameList* schemaList, unsigned* enable,
                    ARQualifierStruct* query, ARFilterActionList* actionList,
                    ARFilterActionList* elseList, std::string* helpText, ARTimestamp* timestamp,
                    std::string* owner, std::string* lastChanged, std::string* changeDiary,
                    ARPropList* objPropList, ARStatusList* status);

/// Several escalations (names null or empty: all, by name), in one query.
int ARGetMultipleEscalations(ARControlStruct* control, ARTimestamp changedSince,
                             const ARNameList* names, ARBooleanList* existList,
                             ARNameList* escalationNameList, AREscalationTmList* escalationTmList,
                             ARNameListList* schemaListList, ARUnsignedIntList* enableList,
                             ARQualifierList* queryList, ARFilterActionListList* actionListList,
                             ARFilterActionListList* elseListList, ARTextStringList* helpTextList,
                             ARTimestampList* timestampList, ARNameList* ownersList,
                             ARNameList* lastChangedList, ARTextStringList* changeDiaryList,
                             ARPropListList* objPropListList, ARStatusList* status);

/// The names of the escalations of one form (schema) or of all forms (schema null), changed at
/// or after changedSince, by name. A missing form gives FormMissing (303).
int ARGetListEscalation(ARControlStruct* control, const std::string* schema,
                        ARTimestamp changedSince, ARNameList* nameList, ARStatusList* status);

// ---------------------------------------------------------------------------------------------
// Diaries and qualifications

/// The entries of a raw diary text, in order; an empty text has none. DiaryBad when the text
/// is not a diary.
int ARDecodeDiary(ARControlStruct* control, const std::string& diaryString, ARDiaryList* diaryList,
                  ARStatusList* status);

/// The stored form of a qualification (what actlink.queryShort holds); an absent (null) or
/// empty qualification encodes as well.
int AREncodeARQualifierStruct(ARControlStruct* control, const ARQualifierStruct* qualifier,
                              std::string* encodedQualText, ARStatusList* status);

/// A qualification typed by a person on a form (displayTag is not used; may be null). An
/// empty text gives the empty qualification, which matches every entry. QualificationBad (with
/// the position and reason) when the text cannot be read; FormMissing for an unknown form.
int ARLoadARQualifierStruct(ARControlStruct* control, const std::string& schema,
                            const char* displayTag, const std::string& qualString,
                            ARQualifierStruct* qualifier, ARStatusList* status);

// ---------------------------------------------------------------------------------------------
// Definition export and import

/// The definition text of the items, in their order (an item listed twice is written twice).
/// The four arguments after the item list are not used (pass 0). A missing object gives its
/// kind's not-found number and no text; a kind this server does not hold yet gives
/// ExportUnsupported.
int ARExport(ARControlStruct* control, const ARStructItemList* structItems, const char* displayTag,
             unsigned vuiType, unsigned exportOption, const void* lockInfo, std::string* exportBuf,
             ARStatusList* status);

/// Stores every object of a definition text (Administrator group only), replacing objects of
/// the same names. A malformed text gives DefinitionBad with its line and reason, a text that
/// refers to a missing object DefinitionInconsistent; then nothing is stored.
int ARImport(ARControlStruct* control, const std::string& importBuf, ARStatusList* status);

}  // namespace arapi
