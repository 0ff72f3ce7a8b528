#include "common/text_compare.h"

#include <cwctype>

namespace veltrane {
namespace {

// Reads one code point at position i and moves i past it. A byte that does not start a valid
// sequence stands for itself, shifted above every code point so it sorts after letters.
char32_t NextLetter(std::string_view text, std::size_t& i) {
  const auto byte = static_cast<unsigned char>(text[i]);
  const auto invalid = [&] {
    ++i;
    return static_cast<char32_t>(0x110000 + byte);
  };
  if (byte < 0x80) {
    ++i;
    return byte;
  }
  int length = 0;
  char32_t value = 0;
  if ((byte & 0xE0) == 0xC0) {
    length = 2;
    value = byte & 0x1F;
  } else if ((byte & 0xF0) == 0xE0) {
    length = 3;
    value = byte & 0x0F;
  } else if ((byte & 0xF8) == 0xF0) {
    length = 4;
    value = byte & 0x07;
  } else {
    return invalid();
  }
  if (i + static_cast<std::size_t>(length) > text.size()) return invalid();
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) return invalid();
    value = (value << 6) | (next & 0x3F);
  }
  i += static_cast<std::size_t>(length);
  return value;
}

char32_t Fold(char32_t letter) {
  if (letter < 0x80) {
    return letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter;
  }
  if (letter > 0x10FFFF) return letter;
  return static_cast<char32_t>(std::towlower(static_cast<std::wint_t>(letter)));
}

}  // namespace

std::u32string FoldedText(std::string_view text) {
  std::u32string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) folded.push_back(Fold(NextLetter(text, i)));
  return folded;
}

int CompareTextIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const char32_t x = Fold(NextLetter(a, i));
    const char32_t y = Fold(NextLetter(b, j));
    if (x != y) return x < y ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace veltrane
