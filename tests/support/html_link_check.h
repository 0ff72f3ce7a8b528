#pragma once
// The link checker of the HTML export's tests: every link of every page of a folder must name a
// file of that folder (or an anchor on one).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace veltrane::testing {

/// Every href of the .html files of folder that names no file of the folder, as "page: href";
/// links with a scheme (the credit's web address) are not checked, nor the style sheet when
/// withSupportFiles is clear.
std::vector<std::string> BrokenLinks(const std::filesystem::path& folder,
                                     bool withSupportFiles = false);

/// The number of hrefs BrokenLinks looked at in folder.
std::size_t LinkCount(const std::filesystem::path& folder);

/// Passes when BrokenLinks finds none; the failure lists the first ones.
::testing::AssertionResult AllLinksResolve(const std::filesystem::path& folder,
                                           bool withSupportFiles = false);

}  // namespace veltrane::testing
