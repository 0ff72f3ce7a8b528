#pragma once
// One entry of a form as definition text carries it: the form's name and each field's value
// as text (entry_values.h says how each data type is written).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace arserver {

struct EntryRecord {
  std::string form;
  std::vector<std::pair<std::uint32_t, std::string>> values;  ///< field id, value text
};

}  // namespace arserver
