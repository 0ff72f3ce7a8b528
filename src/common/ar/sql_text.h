#pragma once
// Typed and server text placed into SQL statements.

#include <string>

namespace veltrane {

/// Text for SQL between single quotes: each single quote doubled.
std::string SqlQuoted(const std::string& text);

}  // namespace veltrane
