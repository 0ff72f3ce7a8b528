#pragma once
// The texts of a field's coded settings that the Fields list shows.

#include <string>

namespace veltrane {

/// 1 "Required", 2 "Optional", 3 "System", 4 "Display", any other code "Unknown".
std::string EntryModeText(int entryMode);

/// 1 "Anywhere", 2 "Leading", 3 "Equal", any other code "Unknown".
std::string QbeMatchText(int qbeMatch);

/// The maximum length as it is, or "n/a" when it is empty (no limit).
std::string MaxLengthText(const std::string& maxLength);

}  // namespace veltrane
