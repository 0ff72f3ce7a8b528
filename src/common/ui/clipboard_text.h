#pragma once
// Text put on the system clipboard.

#include <string>

namespace veltrane {

/// Puts text on the clipboard; returns false when the clipboard cannot be opened.
bool PutTextOnClipboard(const std::string& text);

}  // namespace veltrane
