#pragma once
// How every date and time of the program reads: local time as "%Y/%m/%d %I:%M:%S %p".

#include <cstdint>
#include <string>

namespace veltrane {

/// The local time of an AR timestamp (seconds since 1970), or of the current time when now is
/// set (value is then ignored), as "%Y/%m/%d %I:%M:%S %p"; empty when the time cannot be turned
/// into local time.
std::string FormatTimestamp(bool now, std::uint32_t value);

}  // namespace veltrane
