#pragma once
// "profile.ini": the application's profile (the progress window's place, the About box's
// texts), a file in the data folder that the toolkit's file configuration reads and writes.
// It is read and checked here first, so that the toolkit only ever sees lines of the shapes
// it reads without complaint: a damaged profile gives the defaults, and the program then
// leaves the file as it was.
//
// The shapes, in UTF-8 without control characters: blank lines; comments starting with ';' or
// '#'; "[group]" or "[group/sub]"; and "key=value". Names are made of the characters the
// toolkit writes unescaped (letters, digits and @_-.*%()); a value's backslashes start \\, \n,
// \r, \t or \", and its unescaped double quotes, if any, enclose it whole.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace veltrane {

/// The file's name inside the data folder.
inline constexpr const char* kProfileFile = "profile.ini";
/// Far more than the program writes (a few lines); a larger file is taken as damaged.
inline constexpr std::size_t kMaxProfileBytes = 64 * 1024;

/// What reading the profile gave.
struct ProfileRead {
  bool damaged = false;  ///< not a profile: the defaults hold and the file must stay as it is
  std::string text;      ///< the checked content; empty when missing or damaged
  std::string reason;    ///< why it is damaged ("line 3: a key is empty", ...)
};

/// Why text is no profile (with the line); none when it is one. Linear in the text's length.
std::optional<std::string> ProfileProblem(std::string_view text);

/// Reads and checks the file at path (only a regular file of at most kMaxProfileBytes).
ProfileRead ReadProfileFile(const std::string& path);

/// The profile's path in the data folder.
std::string ProfileFilePath();

}  // namespace veltrane
