#pragma once
// Numbers, flags, texts, byte strings and typed values as the definition text writes them,
// and back.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "arvocab/ar_types.h"

namespace arserver::deftext {

std::string Text(const std::string& v);
std::string Text(bool v);
std::string Text(double v);
std::string Text(const std::vector<std::uint8_t>& v);
template <typename T>
requires std::is_integral_v<T> std::string Text(T v) { return std::to_string(v); }

/// Each Parse returns false when the text is not of the member's kind.
bool Parse(const std::string& text, std::string& v);
bool Parse(const std::string& text, bool& v);
bool Parse(const std::string& text, double& v);
bool Parse(const std::string& text, std::vector<std::uint8_t>& v);
template <typename T>
requires std::is_integral_v<T>
bool Parse(const std::string& text, T& v) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

/// What a member of that kind takes, for messages.
const char* Expected(const std::string&);
const char* Expected(bool);
template <typename T>
requires std::is_integral_v<T>
const char* Expected(T) {
  return std::is_signed_v<T> ? "a whole number" : "a whole number of 0 or more";
}

/// A value with its data type on one line: "<type>:<content>" ("4:Summary", "2:60", "0:").
std::string ValueText(const arapi::ARValueStruct& v);
bool ParseValueText(const std::string& text, arapi::ARValueStruct& v);
inline constexpr const char* kValueShape = "<data type>:<value>, such as 4:text or 2:60";

/// A key (as an excerpt, arvocab/ar_excerpt.h) in quotes followed by the rest of a reason:
/// "key" takes ...
std::string Quoted(std::string_view key, std::string_view rest);

}  // namespace arserver::deftext
