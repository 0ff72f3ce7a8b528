#pragma once
// The AR System API's basic structures, as the program reads and writes them: the control
// record, status lists, values and SQL results, name and id lists, groups, permissions,
// display properties and diary entries.
//
// Every structure owns its members. The release routines (FreeARStatusList, ...) empty their
// argument, so callers can keep the rule of releasing what a call returned.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace arapi {

inline constexpr int kMaxNameLength = 254;     ///< object names
inline constexpr int kMaxUserLength = 254;     ///< user names in the control record
inline constexpr int kMaxPasswordLength = 30;  ///< passwords in the control record
inline constexpr int kMaxServerLength = 64;    ///< server names in the control record

// ---------------------------------------------------------------------------------------------
// Control record

/// The record every call gets: who calls which server. Its published layout is 2644 bytes.
struct ARControlStruct {
  std::int32_t cacheId = 0;                    // offset 0
  std::uint8_t reserved4[4] = {};              // offset 4
  char user[kMaxUserLength + 1] = {};          // offset 8
  char password[kMaxPasswordLength + 1] = {};  // offset 263
  std::uint8_t localeInfo[228] = {};           // offset 294: the localisation block, all zero
  std::uint8_t reserved522[6] = {};            // offset 522
  char authString[2048] = {};                  // offset 528
  char server[kMaxServerLength + 1] = {};      // offset 2576
  std::uint8_t reserved2641[3] = {};           // offset 2641
};
static_assert(sizeof(ARControlStruct) == 2644, "the published size of the control record");

/// Copies text into one of the control record's fields, cut to the field's room (the last byte
/// stays NUL).
template <std::size_t N>
void SetControlText(char (&field)[N], const std::string& text) {
  const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
  text.copy(field, length);
  for (std::size_t i = length; i < N; ++i) field[i] = '\0';
}

// ---------------------------------------------------------------------------------------------
// Status list

enum : std::uint32_t {
  AR_RETURN_OK = 0,
  AR_RETURN_WARNING = 1,
  AR_RETURN_ERROR = 2,
  AR_RETURN_FATAL = 3,
  AR_RETURN_BAD_STATUS = 4,
};

/// One server message: type (AR_RETURN_*), number, text and appended text (either may be absent).
struct ARStatusStruct {
  std::uint32_t messageType = AR_RETURN_OK;
  std::int32_t messageNum = 0;
  std::optional<std::string> messageText;
  std::optional<std::string> appendedText;
  bool operator==(const ARStatusStruct&) const = default;
};

/// The messages of one call. Empty after a call that succeeded.
struct ARStatusList {
  std::vector<ARStatusStruct> statusList;
  std::size_t numItems() const { return statusList.size(); }
  bool empty() const { return statusList.empty(); }
  bool operator==(const ARStatusList&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Values

enum : std::uint32_t {
  AR_DATA_TYPE_NULL = 0,
  AR_DATA_TYPE_KEYWORD = 1,
  AR_DATA_TYPE_INTEGER = 2,
  AR_DATA_TYPE_REAL = 3,
  AR_DATA_TYPE_CHAR = 4,
  AR_DATA_TYPE_DIARY = 5,
  AR_DATA_TYPE_ENUM = 6,
  AR_DATA_TYPE_TIME = 7,
  AR_DATA_TYPE_BITMASK = 8,
  AR_DATA_TYPE_BYTES = 9,
  AR_DATA_TYPE_DECIMAL = 10,
  AR_DATA_TYPE_ATTACH = 11,
  AR_DATA_TYPE_CURRENCY = 12,
  AR_DATA_TYPE_DATE = 13,
  AR_DATA_TYPE_TIME_OF_DAY = 14,
  AR_DATA_TYPE_TRIM = 31,
  AR_DATA_TYPE_CONTROL = 32,
  AR_DATA_TYPE_TABLE = 33,
  AR_DATA_TYPE_COLUMN = 34,
  AR_DATA_TYPE_PAGE = 35,         ///< panel
  AR_DATA_TYPE_PAGE_HOLDER = 36,  ///< panel holder
  AR_DATA_TYPE_ATTACH_POOL = 37,
  AR_DATA_TYPE_ULONG = 40,
  AR_DATA_TYPE_VIEW = 42,
  AR_DATA_TYPE_DISPLAY = 43,  ///< flashboard
};

/// A typed value. Which member holds it depends on dataType:
/// intVal for keyword (the keyword code), integer, enum, time (seconds since 1970), bit mask,
/// date (day number), time of day (seconds since midnight) and unsigned; realVal for real;
/// charVal for character, diary (raw text), decimal and currency (as text); bytes for bytes
/// and attachments. Null has none.
struct ARValueStruct {
  std::uint32_t dataType = AR_DATA_TYPE_NULL;
  std::int64_t intVal = 0;
  double realVal = 0.0;
  std::string charVal;
  std::vector<std::uint8_t> bytes;

  static ARValueStruct Null() { return {}; }
  static ARValueStruct Integer(std::int32_t value) { return Number(AR_DATA_TYPE_INTEGER, value); }
  static ARValueStruct Unsigned(std::uint32_t value) { return Number(AR_DATA_TYPE_ULONG, value); }
  static ARValueStruct Number(std::uint32_t type, std::int64_t value) {
    ARValueStruct v;
    v.dataType = type;
    v.intVal = value;
    return v;
  }
  static ARValueStruct Real(double value) {
    ARValueStruct v;
    v.dataType = AR_DATA_TYPE_REAL;
    v.realVal = value;
    return v;
  }
  static ARValueStruct Char(std::string value) { return Text(AR_DATA_TYPE_CHAR, std::move(value)); }
  static ARValueStruct Text(std::uint32_t type, std::string value) {
    ARValueStruct v;
    v.dataType = type;
    v.charVal = std::move(value);
    return v;
  }
  bool operator==(const ARValueStruct&) const = default;
};

/// One row of an SQL result, or any list of values.
struct ARValueList {
  std::vector<ARValueStruct> valueList;
  std::size_t numItems() const { return valueList.size(); }
  bool operator==(const ARValueList&) const = default;
};

/// The rows of an SQL result.
struct ARValueListList {
  std::vector<ARValueList> valueListList;
  std::size_t numItems() const { return valueListList.size(); }
  bool operator==(const ARValueListList&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Lists of names, ids, groups and permissions

struct ARNameList {
  std::vector<std::string> nameList;
  std::size_t numItems() const { return nameList.size(); }
  bool operator==(const ARNameList&) const = default;
};

/// Ids such as an active link's permitted groups (stored signed).
struct ARInternalIdList {
  std::vector<std::int32_t> internalIdList;
  std::size_t numItems() const { return internalIdList.size(); }
  bool operator==(const ARInternalIdList&) const = default;
};

enum : std::uint32_t { AR_GROUP_TYPE_NONE = 0, AR_GROUP_TYPE_VIEW = 1, AR_GROUP_TYPE_CHANGE = 2 };

struct ARGroupInfoStruct {
  std::int32_t groupId = 0;
  std::uint32_t groupType = AR_GROUP_TYPE_NONE;
  ARNameList groupName;  ///< the first name is the group's name
  bool operator==(const ARGroupInfoStruct&) const = default;
};

struct ARGroupInfoList {
  std::vector<ARGroupInfoStruct> groupList;
  std::size_t numItems() const { return groupList.size(); }
  bool operator==(const ARGroupInfoList&) const = default;
};

/// Forms and containers: 1 visible, else hidden. Fields: 1 view, else change.
struct ARPermissionStruct {
  std::int32_t groupId = 0;
  std::uint32_t permissions = 0;
  bool operator==(const ARPermissionStruct&) const = default;
};

struct ARPermissionList {
  std::vector<ARPermissionStruct> permissionList;
  std::size_t numItems() const { return permissionList.size(); }
  bool operator==(const ARPermissionList&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Properties and display instances

enum : std::uint32_t {
  AR_DPROP_LABEL = 20,
  AR_DPROP_ALIAS_SINGULAR = 206,
  AR_DPROP_ALIAS_PLURAL = 207,
  AR_DPROP_ALIAS_SHORT_SINGULAR = 208,
  AR_DPROP_ALIAS_SHORT_PLURAL = 209,
  AR_OPROP_INTERVAL_VALUE = 60021,  ///< an active link's interval in seconds
};

struct ARPropStruct {
  std::uint32_t prop = 0;
  ARValueStruct value;
  bool operator==(const ARPropStruct&) const = default;
};

struct ARPropList {
  std::vector<ARPropStruct> props;
  std::size_t numItems() const { return props.size(); }
  bool operator==(const ARPropList&) const = default;
};

/// How a field shows in one view of its form.
struct ARDisplayInstanceStruct {
  std::uint32_t vui = 0;
  ARPropList props;
  bool operator==(const ARDisplayInstanceStruct&) const = default;
};

struct ARDisplayInstanceList {
  ARPropList commonProps;
  std::vector<ARDisplayInstanceStruct> dInstanceList;
  std::size_t numItems() const { return dInstanceList.size(); }
  bool operator==(const ARDisplayInstanceList&) const = default;
};

// ---------------------------------------------------------------------------------------------
// Diary

/// One diary entry: who wrote it, when (seconds since 1970) and what (may be absent).
struct ARDiaryStruct {
  std::string user;
  std::uint32_t timeVal = 0;
  std::optional<std::string> value;
};

struct ARDiaryList {
  std::vector<ARDiaryStruct> diaryList;
  std::size_t numItems() const { return diaryList.size(); }
};

// ---------------------------------------------------------------------------------------------
// Release routines: each empties its argument.

inline void FreeARStatusList(ARStatusList* list, bool = false) {
  if (list != nullptr) list->statusList.clear();
}
inline void FreeARValueList(ARValueList* list, bool = false) {
  if (list != nullptr) list->valueList.clear();
}
inline void FreeARValueListList(ARValueListList* list, bool = false) {
  if (list != nullptr) list->valueListList.clear();
}
inline void FreeARNameList(ARNameList* list, bool = false) {
  if (list != nullptr) list->nameList.clear();
}
inline void FreeARInternalIdList(ARInternalIdList* list, bool = false) {
  if (list != nullptr) list->internalIdList.clear();
}
inline void FreeARGroupInfoList(ARGroupInfoList* list, bool = false) {
  if (list != nullptr) list->groupList.clear();
}
inline void FreeARPermissionList(ARPermissionList* list, bool = false) {
  if (list != nullptr) list->permissionList.clear();
}
inline void FreeARPropList(ARPropList* list, bool = false) {
  if (list != nullptr) list->props.clear();
}
inline void FreeARDisplayInstanceList(ARDisplayInstanceList* list, bool = false) {
  if (list != nullptr) *list = {};
}
inline void FreeARDiaryList(ARDiaryList* list, bool = false) {
  if (list != nullptr) list->diaryList.clear();
}

}  // namespace arapi
