#pragma once
// How long the names the server keeps may be. The AR System's name slots hold 254 bytes and a
// closing NUL, and so do the name columns of its tables: the limit counts the bytes of a
// name's UTF-8, so a name of letters outside ASCII holds fewer letters.

#include <cstddef>
#include <string>
#include <string_view>

namespace arserver {

/// Whether name has 1 to limit bytes.
bool NameFits(std::string_view name, std::size_t limit);

/// Why a name that does not fit is refused, for a status: what it names ("form", "field",
/// "active link", ...), an excerpt of it and its length in bytes, e.g. the form name "..." has
/// 508 bytes; a name has 1 to 254 bytes (a letter outside ASCII takes 2 to 4 of them).
std::string NameLengthProblem(std::string_view what, std::string_view name, std::size_t limit);

}  // namespace arserver
