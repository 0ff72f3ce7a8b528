#include "htmldoc/html_text.h"

#include <array>
#include <cstdint>

namespace veltrane {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the UTF-8 sequence that starts at text[at], or 0 when none does (overlong forms,
// surrogates and values above U+10FFFF count as none).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(at);
  std::size_t length = 0;
  std::uint32_t minimum = 0;
  std::uint32_t code = 0;
  if (first < 0x80) return 1;
  if ((first & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80, code = first & 0x1F;
  } else if ((first & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, code = first & 0x0F;
  } else if ((first & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, code = first & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return 0;
  return length;
}

// Whether a byte goes into a page as it is: all below 0x80 but & < > ", DEL and the control
// characters other than tab, line feed and carriage return (bytes from 0x80 up are looked at
// as UTF-8).
constexpr std::array<bool, 256> kStaysAsItIs = [] {
  std::array<bool, 256> stays{};
  for (int byte = 0x20; byte < 0x7F; ++byte) stays[byte] = true;
  for (const char c : {'&', '<', '>', '"'}) stays[static_cast<unsigned char>(c)] = false;
  for (const char c : {'\t', '\n', '\r'}) stays[static_cast<unsigned char>(c)] = true;
  return stays;
}();

// What stands in a page for a byte that does not stay as it is (a byte of 0x80 and above is
// here one that starts no UTF-8 sequence).
std::string_view Replacement(unsigned char byte) {
  switch (byte) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    default:
      return kReplacement;
  }
}

// Whether a byte stands in an href as it is; every other is written as %XX.
constexpr std::array<bool, 256> kUnreservedInHref = [] {
  std::array<bool, 256> unreserved{};
  for (int c = 'a'; c <= 'z'; ++c) unreserved[c] = true;
  for (int c = 'A'; c <= 'Z'; ++c) unreserved[c] = true;
  for (int c = '0'; c <= '9'; ++c) unreserved[c] = true;
  for (const char c : std::string_view("-._~!$'()*+,;=@")) {
    unreserved[static_cast<unsigned char>(c)] = true;
  }
  return unreserved;
}();

}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string out;
  AppendEscapedHtml(out, text);
  return out;
}

void AppendEscapedHtml(std::string& out, std::string_view text) {
  out.reserve(out.size() + text.size() + text.size() / 8);
  std::size_t from = 0;  // the start of the run of bytes that stay as they are
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (kStaysAsItIs[byte]) {
      ++at;
      continue;
    }
    if (byte >= 0x80) {
      const std::size_t length = Utf8SequenceLength(text, at);
      if (length != 0) {
        at += length;
        continue;
      }
    }
    out.append(text.data() + from, at - from);
    out += Replacement(byte);
    from = ++at;
  }
  out.append(text.data() + from, text.size() - from);
}

std::string PageHref(std::string_view pageName) {
  std::string out;
  AppendPageHref(out, pageName);
  return out;
}

// Runs of bytes that stay as they are are copied at once.
void AppendPageHref(std::string& out, std::string_view pageName) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out.reserve(out.size() + pageName.size());
  std::size_t from = 0;
  for (std::size_t at = 0; at < pageName.size(); ++at) {
    const auto byte = static_cast<unsigned char>(pageName[at]);
    if (kUnreservedInHref[byte]) continue;
    out.append(pageName.data() + from, at - from);
    const char escaped[3] = {'%', kHex[byte >> 4], kHex[byte & 0x0F]};
    out.append(escaped, 3);
    from = at + 1;
  }
  out.append(pageName.data() + from, pageName.size() - from);
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\n' && (at == 0 || text[at - 1] != '\r')) out += '\r';
    out += text[at];
  }
  return out;
}

}  // namespace veltrane
