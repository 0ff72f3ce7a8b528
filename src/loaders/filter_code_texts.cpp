#include "loaders/filter_code_texts.h"

#include <array>
#include <string_view>

namespace veltrane {
namespace {

struct Operation {
  std::uint32_t value;
  std::string_view name;
};

// In the order the text names them; the server's decomposition walks the same order.
constexpr std::array<Operation, 6> kOperations = {{
    {64, "Service"},
    {16, "Merge"},
    {8, "Delete"},
    {4, "Submit"},
    {2, "Modify"},
    {1, "Get Entry"},
}};

}  // namespace

std::string FilterExecuteOnText(std::uint32_t operationMask) {
  std::uint32_t remaining = operationMask;
  std::string text;
  for (const Operation& operation : kOperations) {
    if (remaining < operation.value) continue;
    remaining -= operation.value;
    if (!text.empty()) text += ", ";
    text += operation.name;
  }
  return text.empty() ? "None" : text;
}

}  // namespace veltrane
