#pragma once
// Code texts the details pages share with the rest of the program.

#include <cstdint>
#include <string>

namespace veltrane {

/// "None" for group type 0, "View" for 1, "Change" for any other value.
std::string GroupTypeText(std::uint32_t groupType);

}  // namespace veltrane
