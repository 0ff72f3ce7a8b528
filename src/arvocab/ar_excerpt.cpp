/*
 * Copies printable ASCII and whole UTF-8 sequences, and escapes other bytes one at a time.
 * Utf8SequenceLength makes that choice for bytes from 0x80 up, its 0 meaning escape. Each pass
 * counts one character, however many bytes it reads or writes.
 */
#include "arvocab/ar_excerpt.h"

#include <cstdint>

namespace arapi {

// i must be below text.size(), as the lead byte is read before the length check.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  std::uint32_t code = 0;
  // C0 and C1 could only start overlong two-byte forms; refusing them here lets the overlong test
  // below skip length 2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  const bool surrogate = code >= 0xD800 && code < 0xE000;
  if (overlong || surrogate || code > 0x10FFFF) return 0;
  return length;
}

namespace {

void AppendEscaped(std::string& out, unsigned char c) {
  static const char* hex = "0123456789abcdef";
  switch (c) {
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
  }
}

}  // namespace

std::string Excerpt(std::string_view text, std::size_t length) {
  std::string out;
  std::size_t characters = 0;
  std::size_t i = 0;
  while (i < text.size() && characters < length) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
      ++i;
    } else if (const std::size_t sequence = c >= 0x80 ? Utf8SequenceLength(text, i) : 0) {
      out.append(text.substr(i, sequence));
      i += sequence;
    } else {
      AppendEscaped(out, c);
      ++i;
    }
    ++characters;
  }
  // Bytes left over mean the limit ended the loop; a text of exactly length characters gets no
  // dots.
  if (i < text.size()) out += "...";
  return out;
}

}  // namespace arapi
