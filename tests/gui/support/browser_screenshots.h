#pragma once
// Photographs of pages the program wrote, taken by a headless Chromium (Debian's chromium).

#include <string>

namespace veltrane::gui {

/// Opens the page in a headless Chromium with a fresh profile and saves what it shows as
/// <name>.png in the folder that VELTRANE_SCREENSHOTS names (or a temporary one). False, with
/// the failure reported, when Chromium is missing or wrote no picture.
bool SaveBrowserScreenshot(const std::string& pagePath, const std::string& name);

}  // namespace veltrane::gui
