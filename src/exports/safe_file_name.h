#pragma once
// Object names made fit for file names: the characters Windows refuses replaced, and names too
// long for the file systems cut so that two names still get two files.

#include <cstddef>
#include <string>
#include <string_view>

namespace veltrane {

/// The longest file name, in bytes, that the file systems take.
inline constexpr std::size_t kMaxFileNameBytes = 255;

/// name with \ / : * ? < > | " replaced, in that order, by the digits 1 to 9. Every object name
/// that goes into a file name or a link target passes through it.
std::string MakeSafeFileName(std::string_view name);

/// A file name that fits kMaxFileNameBytes: fileName itself when it does; else its front, cut
/// at a letter boundary, then "~" and eight hexadecimal digits of a hash of the whole name, then
/// the extension (from the last "."). Two long names that differ anywhere get different files.
std::string FitFileName(std::string_view fileName);

}  // namespace veltrane
