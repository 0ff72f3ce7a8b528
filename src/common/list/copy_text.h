#pragma once
// The text that Copy puts on the clipboard: the cell of a list last right-clicked, shared by
// every window whose lists offer Copy.

#include <string>

namespace veltrane {

/// The text of the list cell last right-clicked (empty below the last row), one for the
/// process.
std::string& CopyText();

}  // namespace veltrane
