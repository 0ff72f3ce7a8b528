#pragma once
// What the generators of large servers share: the time their objects are changed around,
// numbered names, and the qualification they use.

#include <cstdint>
#include <string>

#include "arvocab/ar_definitions.h"
#include "arvocab/ar_qualifier.h"

namespace arserver {

/// The generated objects are changed within about three years after this time.
inline constexpr arapi::ARTimestamp kGeneratedBaseTime = 1600000000;

/// "prefix 00042".
std::string Numbered(const char* prefix, int number);

/// 'Status' = value (a selection): every generated form has the selection field 7.
arapi::ARQualifierStruct StatusIs(std::uint32_t value);

}  // namespace arserver
