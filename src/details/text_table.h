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

/// The same, with each row placed in ascending order of its first column ignoring case (rows of
/// equal text in the table's order), as the lists that keep themselves sorted show them.
void FillListModelSorted(ListModel& list, const TextTable& table);

}  // namespace veltrane
