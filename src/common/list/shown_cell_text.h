#pragma once
// What a list draws for a cell: the text on one line. A list row has room for one line only;
// a cell that holds several (an SQL value, a character field's entry) shows its breaks as a
// mark, while copies and exports keep the text as it is.

#include <string>
#include <string_view>

namespace veltrane {

/// The mark drawn in place of each line break of a cell.
inline constexpr std::string_view kLineBreakMark = "\u00b6";

/// Whether text holds a line break (LF or CR).
bool HasLineBreak(std::string_view text);

/// text on one line: each line break (CR LF, LF or a lone CR) becomes kLineBreakMark.
std::string OneLineCellText(std::string_view text);

}  // namespace veltrane
