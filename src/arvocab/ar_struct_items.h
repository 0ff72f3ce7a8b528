#pragma once
// The items of a definition export and import: which object, by type code and name. The codes
// are the AR System's own (a .def file names them), so the program and the server share them.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"

namespace arapi {

enum : std::uint32_t {
  AR_STRUCT_ITEM_SCHEMA = 1,  ///< a form with its fields and views
  AR_STRUCT_ITEM_FILTER = 5,
  AR_STRUCT_ITEM_ACTIVE_LINK = 6,
  AR_STRUCT_ITEM_CHAR_MENU = 8,
  AR_STRUCT_ITEM_ESCALATION = 9,
  AR_STRUCT_ITEM_CONTAINER = 12,
  AR_STRUCT_ITEM_IMAGE = 17,
};

struct ARStructItemStruct {
  std::uint32_t type = AR_STRUCT_ITEM_SCHEMA;
  std::string name;
  ARNameList selectedElements;  ///< not used: always the whole object
};

struct ARStructItemList {
  std::vector<ARStructItemStruct> structItemList;
  std::size_t numItems() const { return structItemList.size(); }
};

}  // namespace arapi
