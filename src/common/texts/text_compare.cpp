#include "common/texts/text_compare.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "common/texts/unicode_case.h"

namespace veltrane {
namespace {

char FoldedAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// The number of bytes at the start of a and b (both at least common long) that are the same,
// compared eight at a time.
std::size_t SharedStart(std::string_view a, std::string_view b, std::size_t common) {
  std::size_t i = 0;
  for (; i + 8 <= common; i += 8) {
    std::uint64_t x = 0, y = 0;
    std::memcpy(&x, a.data() + i, 8);
    std::memcpy(&y, b.data() + i, 8);
    if (x != y) {
      const std::uint64_t differ = x ^ y;
      const int bit = std::endian::native == std::endian::little ? std::countr_zero(differ)
                                                                  : std::countl_zero(differ);
      return i + static_cast<std::size_t>(bit / 8);
    }
  }
  while (i < common && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

std::string UpperCaseUtf8(std::string_view text) { return UpperCasedUtf8(text); }

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) NextLetter(text, i);
  return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t taken = 0; taken < count && i < text.size(); ++taken) NextLetter(text, i);
  return text.substr(0, i);
}

std::u32string FoldedText(std::string_view text) { return CaseFoldedText(text); }

// Most texts are ASCII, or start so: the letters are compared as they come until one of the
// texts leaves ASCII, and only the rests are folded. A letter folds alone, whatever stands
// before it, so the rests compare as the whole texts would.
int CompareTextIgnoringCase(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  // Texts that are compared often share a long start (names of one kind): the bytes both hold
  // alike are passed at once, from the start of the letter where they part.
  std::size_t i = SharedStart(a, b, common);
  const auto continues = [](std::string_view text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
  };
  while (i > 0 && (continues(a, i) || continues(b, i))) --i;
  for (; i < common; ++i) {
    if (static_cast<unsigned char>(a[i]) >= 0x80 || static_cast<unsigned char>(b[i]) >= 0x80) {
      const int order = FoldedText(a.substr(i)).compare(FoldedText(b.substr(i)));
      return order < 0 ? -1 : order > 0 ? 1 : 0;
    }
    const char x = FoldedAscii(a[i]);
    const char y = FoldedAscii(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace veltrane
