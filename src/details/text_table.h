#pragma once

#include <string>
#include <vector>

namespace veltrane {

/// A list of a page: column captions and rows of cell texts.
struct TextTable {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

}  // namespace veltrane
