#pragma once
// The AR System's numeric codes as the words the lists, details windows and pages show.

#include <cstdint>
#include <string>

namespace veltrane {

/// The name of an AR data type code ("Integer", "Character", "Date/Time", ...); "Unknown" for
/// any code without one.
std::string DataTypeText(std::uint32_t type);

/// The code of a field type caption of the field search ("Integer", "Attachment Field",
/// "Button", ...), compared exactly; 1000 for any other name.
int DataTypeFromName(const std::string& name);

/// 1 "Regular", 2 "Join", 3 "View", 4 "Display-Only", 5 "Vendor", else "Unknown".
std::string FormTypeText(int type);

/// 0 "None", 1 "View", else "Change".
std::string GroupTypeText(int type);

/// A duration in words: "%u hours, %u minutes, %u seconds and %u milliseconds   [%u
/// Milliseconds Total]", each word singular when its number is 1. Whole days are left out of
/// the hours; they count in the total only.
std::string DurationText(std::uint32_t milliseconds);

}  // namespace veltrane
