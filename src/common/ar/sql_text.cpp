/*
 * Doubles single quotes for use inside an SQL literal: O'Brien becomes O''Brien. The surrounding
 * quotes are the caller's to add.
 */
#include "common/ar/sql_text.h"

namespace veltrane {

std::string SqlQuoted(const std::string& text) {
  std::string quoted;
  quoted.reserve(text.size());
  for (char c : text) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  return quoted;
}

}  // namespace veltrane
