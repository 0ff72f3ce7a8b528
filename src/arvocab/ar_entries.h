#pragma once
// Entries (records) of a form as the entry operations return them: each entry's id and the
// values of the fields asked for, in the order asked for.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"

namespace arapi {

/// The id of an entry: one Request ID for an entry of a regular form; for a join, the ids of
/// the member entries it joins (primary first; an outer join's missing member gives "").
struct AREntryIdList {
  std::vector<std::string> entryIdList;
  std::size_t numItems() const { return entryIdList.size(); }
  bool operator==(const AREntryIdList&) const = default;
};

/// One field's value in an entry.
struct ARFieldValueStruct {
  std::uint32_t fieldId = 0;
  ARValueStruct value;
  bool operator==(const ARFieldValueStruct&) const = default;
};

struct ARFieldValueList {
  std::vector<ARFieldValueStruct> fieldValueList;
  std::size_t numItems() const { return fieldValueList.size(); }
  bool operator==(const ARFieldValueList&) const = default;
};

/// One entry of a list: its id and its values.
struct AREntryListFieldValueStruct {
  AREntryIdList entryId;
  ARFieldValueList entryValues;
  bool operator==(const AREntryListFieldValueStruct&) const = default;
};

struct AREntryListFieldValueList {
  std::vector<AREntryListFieldValueStruct> entryList;
  std::size_t numItems() const { return entryList.size(); }
  bool operator==(const AREntryListFieldValueList&) const = default;
};

inline void FreeARFieldValueList(ARFieldValueList* list, bool = false) {
  if (list != nullptr) list->fieldValueList.clear();
}
inline void FreeAREntryListFieldValueList(AREntryListFieldValueList* list, bool = false) {
  if (list != nullptr) list->entryList.clear();
}

}  // namespace arapi
