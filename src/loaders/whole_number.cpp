/*
 * Trims blanks, parses the rest as a long long and prints the value anew: " 007 " gives "7".
 */
#include "loaders/whole_number.h"

#include <charconv>

namespace veltrane {

std::optional<std::string> WholeNumberText(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  long long value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // Refuses "12a", where parsing stops early, and numbers beyond long long.
  if (error != std::errc() || stop != end) return std::nullopt;
  return std::to_string(value);
}

}  // namespace veltrane
