#include "common/list/shown_cell_text.h"

namespace veltrane {

bool HasLineBreak(std::string_view text) {
  // Two runs of memchr: find_first_of tries each letter against both breaks in turn.
  return text.find('\n') != std::string_view::npos || text.find('\r') != std::string_view::npos;
}

std::string OneLineCellText(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    line += kLineBreakMark;
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return line;
}

}  // namespace veltrane
