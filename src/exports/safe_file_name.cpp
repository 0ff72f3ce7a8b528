/*
 * Turns object names into file names by two independent steps: MakeSafeFileName swaps refused
 * characters one for one, keeping the length, and FitFileName shortens what is too long, using a
 * hash of the full name as a tag.
 */
#include "exports/safe_file_name.h"

#include <cstdint>
#include <cstdio>

namespace veltrane {
namespace {

std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// The length of the longest front of text not above limit bytes that ends at a letter boundary.
std::size_t FrontAtBoundary(std::string_view text, std::size_t limit) {
  std::size_t length = limit < text.size() ? limit : text.size();
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back until it no
  // longer splits one.
  while (length > 0 && length < text.size() &&
         (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
    --length;
  }
  return length;
}

}  // namespace

std::string MakeSafeFileName(std::string_view name) {
  static constexpr std::string_view kUnsafe = "\\/:*?<>|\"";
  std::string safe(name);
  for (char& c : safe) {
    const std::size_t at = kUnsafe.find(c);
    // The digit is the position plus one: ':' is at 2 and becomes '3'.
    if (at != std::string_view::npos) c = static_cast<char>('1' + at);
  }
  return safe;
}

std::string FitFileName(std::string_view fileName) {
  if (fileName.size() <= kMaxFileNameBytes) return std::string(fileName);
  const std::size_t dot = fileName.rfind('.');
  const std::string_view extension = dot != std::string_view::npos && fileName.size() - dot <= 16
                                         ? fileName.substr(dot)
                                         : std::string_view();
  char tag[16];
  std::snprintf(tag, sizeof tag, "~%08x", static_cast<unsigned>(Fnv1a(fileName)));
  // The 9 is "~" plus eight digits; with ".def" this leaves 255 - 4 - 9 = 242 bytes.
  const std::size_t room = kMaxFileNameBytes - extension.size() - 9;
  std::string fitted(fileName.substr(0, FrontAtBoundary(fileName, room)));
  fitted += tag;
  fitted += extension;
  return fitted;
}

}  // namespace veltrane
