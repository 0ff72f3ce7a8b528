#include "common/list/text_sort_key.h"

#include <cstdint>

#include "common/texts/text_compare.h"

namespace veltrane {
namespace {

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

// UTF-8 keeps the order of the letters it encodes; letters above the last code point (bytes that
// stand for themselves when they do not read as UTF-8) follow as 0xF8 and three bytes, high
// first, which no UTF-8 sequence starts with.
void AppendOrdered(std::string& key, char32_t letter) {
  const auto put = [&key](std::uint32_t byte) { key.push_back(static_cast<char>(byte)); };
  if (letter < 0x80) {
    put(letter);
  } else if (letter < 0x800) {
    put(0xC0 | (letter >> 6));
    put(0x80 | (letter & 0x3F));
  } else if (letter < 0x10000) {
    put(0xE0 | (letter >> 12));
    put(0x80 | ((letter >> 6) & 0x3F));
    put(0x80 | (letter & 0x3F));
  } else if (letter < 0x110000) {
    put(0xF0 | (letter >> 18));
    put(0x80 | ((letter >> 12) & 0x3F));
    put(0x80 | ((letter >> 6) & 0x3F));
    put(0x80 | (letter & 0x3F));
  } else {
    put(0xF8);
    put((letter >> 16) & 0xFF);
    put((letter >> 8) & 0xFF);
    put(letter & 0xFF);
  }
}

char FoldedAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

}  // namespace

std::string TextSortKey(std::string_view text) {
  std::string key;
  AppendTextSortKey(key, text);
  return key;
}

// Most list texts are plain ASCII, whose folding is the letters A to Z made small.
void AppendTextSortKey(std::string& key, std::string_view text) {
  if (IsAscii(text)) {
    for (const char c : text) key.push_back(FoldedAscii(c));
    return;
  }
  key.reserve(key.size() + text.size());
  for (const char32_t letter : FoldedText(text)) AppendOrdered(key, letter);
}

int CompareTextsForSorting(std::string_view a, std::string_view b) {
  return CompareTextIgnoringCase(a, b);
}

}  // namespace veltrane
