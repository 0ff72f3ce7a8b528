#pragma once
// Code texts the details pages share with the rest of the program: times and group types.

#include <cstdint>
#include <string>

namespace veltrane {

/// The time (seconds since 1970), or the current time when now is set, as local time
/// "%Y/%m/%d %I:%M:%S %p".
std::string FormatTimestamp(bool now, std::uint32_t timeValue);

/// "None" for group type 0, "View" for 1, "Change" for any other value.
std::string GroupTypeText(std::uint32_t groupType);

}  // namespace veltrane
