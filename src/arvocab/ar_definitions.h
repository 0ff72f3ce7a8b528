#pragma once
// The definitions of forms (with their views), fields and active links, piece by piece as the
// get operations return them, and whole as the stand-in server stores them.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_actions.h"
#include "arvocab/ar_qualifier.h"
#include "arvocab/ar_types.h"

namespace arapi {

using ARTimestamp = std::uint32_t;  ///< seconds since 1970-01-01 UTC

// ---------------------------------------------------------------------------------------------
// Forms

enum : std::uint32_t {
  AR_SCHEMA_NONE = 0,
  AR_SCHEMA_REGULAR = 1,
  AR_SCHEMA_JOIN = 2,
  AR_SCHEMA_VIEW = 3,
  AR_SCHEMA_DIALOG = 4,  ///< display-only
  AR_SCHEMA_VENDOR = 5,
};

/// The form type that lists every form, hidden ones too (list forms, get several forms).
inline constexpr std::uint32_t AR_LIST_SCHEMA_ALL_WITH_HIDDEN = 1024;

enum : std::uint32_t { AR_JOIN_OPTION_INNER = 0, AR_JOIN_OPTION_OUTER = 1 };

struct ARJoinSchema {
  std::string memberA;  ///< the primary form
  std::string memberB;  ///< the secondary form
  ARQualifierStruct joinQual;
  std::uint32_t option = AR_JOIN_OPTION_INNER;
  bool operator==(const ARJoinSchema&) const = default;
};

struct ARViewSchema {
  std::string tableName;
  std::string keyField;
  bool operator==(const ARViewSchema&) const = default;
};

struct ARVendorSchema {
  std::string vendorName;
  std::string tableName;
  bool operator==(const ARVendorSchema&) const = default;
};

/// A form's type and what belongs to it: join members, view table, vendor.
struct ARCompoundSchema {
  std::uint32_t schemaType = AR_SCHEMA_REGULAR;
  ARJoinSchema join;      ///< AR_SCHEMA_JOIN
  ARViewSchema view;      ///< AR_SCHEMA_VIEW
  ARVendorSchema vendor;  ///< AR_SCHEMA_VENDOR
  bool operator==(const ARCompoundSchema&) const = default;
};

/// One column of a form's results list.
struct AREntryListFieldStruct {
  std::uint32_t fieldId = 0;
  std::uint32_t columnWidth = 0;
  std::string separator;  ///< at most 10 characters
  bool operator==(const AREntryListFieldStruct&) const = default;
};

struct AREntryListFieldList {
  std::vector<AREntryListFieldStruct> fieldsList;
  std::size_t numItems() const { return fieldsList.size(); }
  bool operator==(const AREntryListFieldList&) const = default;
};

enum : std::uint32_t { AR_SORT_ASCENDING = 1, AR_SORT_DESCENDING = 2 };

struct ARSortStruct {
  std::uint32_t fieldId = 0;
  std::uint32_t sortOrder = AR_SORT_ASCENDING;
  bool operator==(const ARSortStruct&) const = default;
};

struct ARSortList {
  std::vector<ARSortStruct> sortList;
  std::size_t numItems() const { return sortList.size(); }
  bool operator==(const ARSortList&) const = default;
};

inline constexpr std::size_t AR_MAX_INDEX_FIELDS = 16;

struct ARIndexStruct {
  std::vector<std::uint32_t> fieldIds;  ///< at most AR_MAX_INDEX_FIELDS, in index order
  bool unique = false;
  std::string indexName;
  bool operator==(const ARIndexStruct&) const = default;
};

struct ARIndexList {
  std::vector<ARIndexStruct> indexList;
  std::size_t numItems() const { return indexList.size(); }
  bool operator==(const ARIndexList&) const = default;
};

enum : std::uint32_t {
  AR_VUI_TYPE_NONE = 0,
  AR_VUI_TYPE_WINDOWS = 1,
  AR_VUI_TYPE_WEB_RELATIVE = 2,
  AR_VUI_TYPE_WEB_FIXED = 3,
  AR_VUI_TYPE_WIRELESS = 4,
};

/// One view of a form; its properties hold the form's aliases (206 to 209) in that view.
struct ARVuiStruct {
  std::uint32_t vuiId = 0;
  std::string vuiName;
  std::uint32_t vuiType = AR_VUI_TYPE_WINDOWS;
  std::string locale;
  ARPropList props;
  bool operator==(const ARVuiStruct&) const = default;
};

struct ARVuiList {
  std::vector<ARVuiStruct> vuiList;
  std::size_t numItems() const { return vuiList.size(); }
  bool operator==(const ARVuiList&) const = default;
};

/// What every kind of object carries besides its own definition.
struct ARObjectInfo {
  std::string helpText;
  ARTimestamp timestamp = 0;
  std::string owner;
  std::string lastChanged;
  std::string changeDiary;  ///< raw diary text
  ARPropList objPropList;
  bool operator==(const ARObjectInfo&) const = default;
};

/// A whole form as the server keeps it (its fields are kept one by one).
struct ARFormDefinition {
  std::string name;
  ARCompoundSchema schema;
  ARPermissionList groupList;  ///< 1 visible, else hidden
  ARInternalIdList admingrpList;
  AREntryListFieldList getListFields;
  ARSortList sortList;
  ARIndexList indexList;
  std::string defaultVui;  ///< the name of the default view
  ARVuiList vuiList;
  ARObjectInfo info;
  bool operator==(const ARFormDefinition&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Fields

enum : std::uint32_t {
  AR_FIELD_OPTION_REQUIRED = 1,
  AR_FIELD_OPTION_OPTIONAL = 2,
  AR_FIELD_OPTION_SYSTEM = 3,
  AR_FIELD_OPTION_DISPLAY = 4,
};

enum : std::uint32_t { AR_FIELD_OPEN_AT_CREATE = 1, AR_FIELD_PROTECTED_AT_CREATE = 2 };

enum : std::uint32_t {
  AR_QBE_MATCH_ANYWHERE = 1,
  AR_QBE_MATCH_LEADING = 2,
  AR_QBE_MATCH_EQUAL = 3
};

/// Where a field's values live: on its own form, or on a member of a join (schemaIndex 0 the
/// primary, 1 the secondary form), or in a view's or vendor's column.
enum : std::uint32_t {
  AR_FIELD_REGULAR = 1,
  AR_FIELD_JOIN = 2,
  AR_FIELD_VIEW = 3,
  AR_FIELD_VENDOR = 4,
  AR_FIELD_NONE = 0,  ///< display-only fields
};

struct ARFieldMappingStruct {
  std::uint32_t fieldType = AR_FIELD_REGULAR;
  std::uint32_t schemaIndex = 0;  ///< AR_FIELD_JOIN
  std::uint32_t realId = 0;       ///< AR_FIELD_JOIN
  std::string externalName;       ///< AR_FIELD_VIEW, AR_FIELD_VENDOR: the column
  bool operator==(const ARFieldMappingStruct&) const = default;
};

struct AREnumItemStruct {
  std::string itemName;
  std::uint32_t itemNumber = 0;
  bool operator==(const AREnumItemStruct&) const = default;
};

/// What a field's values may be. dataType says which members count: character (maxLength,
/// qbeMatchOperation, charMenu, menuStyle, pattern), integer and real (rangeLow, rangeHigh,
/// precision), selection (enumItems), table (tableSchema, tableServer, tableQualifier,
/// maxRetrieve, numColumns), column (parentFieldId, dataFieldId, colLength), attachment
/// (maxAttachSize).
struct ARFieldLimitStruct {
  std::uint32_t dataType = AR_DATA_TYPE_NULL;
  std::uint32_t maxLength = 0;  ///< 0 = unlimited
  std::uint32_t qbeMatchOperation = AR_QBE_MATCH_ANYWHERE;
  std::string charMenu;
  std::uint32_t menuStyle = 0;
  std::string pattern;
  std::int64_t rangeLow = 0;
  std::int64_t rangeHigh = 0;
  std::uint32_t precision = 0;
  std::vector<AREnumItemStruct> enumItems;
  std::string tableSchema;
  std::string tableServer;
  ARQualifierStruct tableQualifier;
  std::uint32_t maxRetrieve = 0;
  std::uint32_t numColumns = 0;
  std::uint32_t parentFieldId = 0;
  std::uint32_t dataFieldId = 0;
  std::uint32_t colLength = 0;
  std::uint32_t maxAttachSize = 0;
  bool operator==(const ARFieldLimitStruct&) const = default;
};

/// A whole field as the server keeps it.
struct ARFieldDefinition {
  std::uint32_t fieldId = 0;
  std::string fieldName;
  ARFieldMappingStruct fieldMap;
  std::uint32_t dataType = AR_DATA_TYPE_CHAR;
  std::uint32_t option = AR_FIELD_OPTION_OPTIONAL;  ///< the entry mode
  std::uint32_t createMode = AR_FIELD_OPEN_AT_CREATE;
  ARValueStruct defaultVal;
  ARPermissionList permList;  ///< 1 view, else change
  ARFieldLimitStruct limit;
  ARDisplayInstanceList dInstanceList;
  ARObjectInfo info;
  bool operator==(const ARFieldDefinition&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Active links

enum : std::uint32_t {
  AR_EXECUTE_ON_BUTTON = 1,
  AR_EXECUTE_ON_RETURN = 2,
  AR_EXECUTE_ON_SUBMIT = 4,
  AR_EXECUTE_ON_MODIFY = 8,
  AR_EXECUTE_ON_DISPLAY = 16,
  AR_EXECUTE_ON_MENU_CHOICE = 128,
  AR_EXECUTE_ON_LOSE_FOCUS = 256,
  AR_EXECUTE_ON_SET_DEFAULT = 512,
  AR_EXECUTE_ON_QUERY = 1024,
  AR_EXECUTE_ON_AFTER_MODIFY = 2048,
  AR_EXECUTE_ON_AFTER_SUBMIT = 4096,
  AR_EXECUTE_ON_GAIN_FOCUS = 8192,
  AR_EXECUTE_ON_WINDOW_OPEN = 16384,
  AR_EXECUTE_ON_WINDOW_CLOSE = 32768,
  AR_EXECUTE_ON_UNDISPLAY = 65536,
  AR_EXECUTE_ON_COPY_SUBMIT = 131072,
  AR_EXECUTE_ON_LOADED = 262144,
  AR_EXECUTE_ON_INTERVAL = 524288,
  AR_EXECUTE_ON_EVENT = 1048576,
  AR_EXECUTE_ON_TABLE_CONTENT_CHANGE = 2097152,
  AR_EXECUTE_ON_HOVER_FIELD_LABEL = 4194304,
  AR_EXECUTE_ON_HOVER_FIELD_DATA = 8388608,
  AR_EXECUTE_ON_HOVER_FIELD = 16777216,
  AR_EXECUTE_ON_PAGE_EXPAND = 33554432,
  AR_EXECUTE_ON_PAGE_COLLAPSE = 67108864,
};

/// A whole active link as the server keeps it.
struct ARActiveLinkDefinition {
  std::string name;
  std::uint32_t order = 0;
  ARNameList schemaList;  ///< the forms it runs on; the first is the primary form
  ARInternalIdList groupList;
  std::uint32_t executeMask = 0;
  std::uint32_t controlField = 0;  ///< 0 = none
  std::uint32_t focusField = 0;    ///< 0 = none
  std::uint32_t enable = 1;
  ARQualifierStruct query;
  ARActiveLinkActionList actionList;
  ARActiveLinkActionList elseList;
  std::string errorActlinkName;
  std::uint32_t errorActlinkOptions = 0;
  ARObjectInfo info;
  bool operator==(const ARActiveLinkDefinition&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Lists the get-several operations return, one entry per object

struct ARBooleanList {
  std::vector<std::uint8_t> booleanList;
  std::size_t numItems() const { return booleanList.size(); }
};
struct ARUnsignedIntList {
  std::vector<std::uint32_t> unsignedIntList;
  std::size_t numItems() const { return unsignedIntList.size(); }
};
struct ARTextStringList {
  std::vector<std::string> stringList;
  std::size_t numItems() const { return stringList.size(); }
};
struct ARTimestampList {
  std::vector<ARTimestamp> timestampList;
  std::size_t numItems() const { return timestampList.size(); }
};
struct ARNameListList {
  std::vector<ARNameList> nameListList;
  std::size_t numItems() const { return nameListList.size(); }
};
struct ARInternalIdListList {
  std::vector<ARInternalIdList> internalIdListList;
  std::size_t numItems() const { return internalIdListList.size(); }
};
struct ARPermissionListList {
  std::vector<ARPermissionList> permissionList;
  std::size_t numItems() const { return permissionList.size(); }
};
struct ARQualifierList {
  std::vector<ARQualifierStruct> qualifierList;
  std::size_t numItems() const { return qualifierList.size(); }
};
struct ARActiveLinkActionListList {
  std::vector<ARActiveLinkActionList> actionListList;
  std::size_t numItems() const { return actionListList.size(); }
};
struct ARPropListList {
  std::vector<ARPropList> propsList;
  std::size_t numItems() const { return propsList.size(); }
};
struct ARCompoundSchemaList {
  std::vector<ARCompoundSchema> compoundSchema;
  std::size_t numItems() const { return compoundSchema.size(); }
};
struct AREntryListFieldListList {
  std::vector<AREntryListFieldList> listFieldList;
  std::size_t numItems() const { return listFieldList.size(); }
};
struct ARSortListList {
  std::vector<ARSortList> sortListList;
  std::size_t numItems() const { return sortListList.size(); }
};
struct ARIndexListList {
  std::vector<ARIndexList> indexListList;
  std::size_t numItems() const { return indexListList.size(); }
};
struct ARFieldLimitList {
  std::vector<ARFieldLimitStruct> fieldLimitList;
  std::size_t numItems() const { return fieldLimitList.size(); }
};
struct ARFieldMappingList {
  std::vector<ARFieldMappingStruct> mappingList;
  std::size_t numItems() const { return mappingList.size(); }
};
struct ARValueStructList {
  std::vector<ARValueStruct> valueList;
  std::size_t numItems() const { return valueList.size(); }
};
struct ARDisplayInstanceListList {
  std::vector<ARDisplayInstanceList> dInstanceList;
  std::size_t numItems() const { return dInstanceList.size(); }
};

/// Release routines of the definition pieces: each empties its argument.
template <typename T>
void FreeARList(T* list) {
  if (list != nullptr) *list = T{};
}
inline void FreeARCompoundSchema(ARCompoundSchema* s, bool = false) { FreeARList(s); }
inline void FreeAREntryListFieldList(AREntryListFieldList* l, bool = false) { FreeARList(l); }
inline void FreeARSortList(ARSortList* l, bool = false) { FreeARList(l); }
inline void FreeARIndexList(ARIndexList* l, bool = false) { FreeARList(l); }
inline void FreeARFieldLimitStruct(ARFieldLimitStruct* l, bool = false) { FreeARList(l); }
inline void FreeARBooleanList(ARBooleanList* l, bool = false) { FreeARList(l); }
inline void FreeARUnsignedIntList(ARUnsignedIntList* l, bool = false) { FreeARList(l); }
inline void FreeARTextStringList(ARTextStringList* l, bool = false) { FreeARList(l); }
inline void FreeARTimestampList(ARTimestampList* l, bool = false) { FreeARList(l); }
inline void FreeARNameListList(ARNameListList* l, bool = false) { FreeARList(l); }
inline void FreeARInternalIdListList(ARInternalIdListList* l, bool = false) { FreeARList(l); }
inline void FreeARPermissionListList(ARPermissionListList* l, bool = false) { FreeARList(l); }
inline void FreeARQualifierList(ARQualifierList* l, bool = false) { FreeARList(l); }
inline void FreeARActiveLinkActionListList(ARActiveLinkActionListList* l, bool = false) {
  FreeARList(l);
}
inline void FreeARPropListList(ARPropListList* l, bool = false) { FreeARList(l); }

}  // namespace arapi
