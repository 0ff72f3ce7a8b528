#pragma once
// The content of a list page of a details window.

#include <string>

#include "details/text_table.h"

namespace veltrane {

/// A list page: its caption line, columns and rows, and whether the server failed to give
/// them (then the rows are not the whole answer and the page says so).
struct PageList {
  std::string caption;
  TextTable table;
  bool unreadable = false;
};

}  // namespace veltrane
