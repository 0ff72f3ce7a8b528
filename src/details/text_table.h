#pragma once

#include <string>
#include <vector>

namespace veltrane {

class ListModel;

/// A list of a page: column captions and rows of cell texts.
struct TextTable {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

/// Replaces the list's columns and rows by the table's (columns left aligned).
void FillListModel(ListModel& list, const TextTable& table);

}  // namespace veltrane
