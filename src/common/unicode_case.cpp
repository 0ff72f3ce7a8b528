/*
 * Decodes UTF-8 into code points and changes their case, by arithmetic for ASCII and by table
 * lookup for the rest. Text runs through MapText, which lets NextLetter move the position on and
 * hands each value to AppendUpperCase or AppendCaseFold. From 0x80 up both rely on AppendMapped,
 * each with its own pair of tables. A byte outside a valid sequence travels along as a value above
 * 0x10FFFF and comes out unchanged.
 */
#include "common/unicode_case.h"

#include <algorithm>
#include <span>

#include "common/unicode_case_tables.h"

namespace veltrane {
namespace {

using unicode_case::CaseMany;
using unicode_case::CaseRun;

// Both spans are searched by halving, so entries must be sorted by letter and runs by first,
// without overlap.
void AppendMapped(char32_t letter, std::span<const CaseRun> runs, std::span<const CaseMany> many,
                  std::u32string& out) {
  if (letter > 0x10FFFF) {
    out.push_back(letter);
    return;
  }
  const auto several = std::lower_bound(
      many.begin(), many.end(), letter,
      [](const CaseMany& entry, char32_t wanted) { return entry.letter < wanted; });
  // The several-letter table is asked first and wins over a run that also covers the letter.
  if (several != many.end() && several->letter == letter) {
    for (char32_t mapped : several->mapped) {
      if (mapped != 0) out.push_back(mapped);
    }
    return;
  }
  // The last run that starts at or before the letter is the only one that can hold it.
  const auto after =
      std::upper_bound(runs.begin(), runs.end(), letter,
                       [](char32_t wanted, const CaseRun& run) { return wanted < run.first; });
  if (after != runs.begin()) {
    const CaseRun& run = *(after - 1);
    // The stride skips letters inside the range: with first 0x100 and stride 2, 0x104 is mapped
    // but 0x103 falls through and is appended as it is. A stride must not be 0.
    if (letter <= run.last && (letter - run.first) % static_cast<char32_t>(run.stride) == 0) {
      // The sum is signed because a delta can be negative.
      out.push_back(static_cast<char32_t>(static_cast<long>(letter) + run.delta));
      return;
    }
  }
  out.push_back(letter);
}

// The loop ends because NextLetter consumes at least one byte per call.
template <class Append>
std::u32string MapText(std::string_view text, Append append) {
  std::u32string mapped;
  mapped.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) append(NextLetter(text, at), mapped);
  return mapped;
}

}  // namespace

// The position must lie inside the text, since the first byte is read without a test.
char32_t NextLetter(std::string_view text, std::size_t& at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  // Only one byte is consumed, so the next one is tried as a new start: C3 41 gives 0x1100C3 and
  // then 'A'.
  const auto invalid = [&] {
    ++at;
    return static_cast<char32_t>(0x110000 + byte);
  };
  if (byte < 0x80) {
    ++at;
    return byte;
  }
  std::size_t length = 0;
  char32_t value = 0;
  // The least value that needs this length; C0 80 decodes to 0, below 0x80, and is refused as
  // overlong.
  char32_t smallest = 0;
  if ((byte & 0xE0) == 0xC0) {
    length = 2;
    value = byte & 0x1F;
    smallest = 0x80;
  } else if ((byte & 0xF0) == 0xE0) {
    length = 3;
    value = byte & 0x0F;
    smallest = 0x800;
  } else if ((byte & 0xF8) == 0xF0) {
    length = 4;
    value = byte & 0x07;
    smallest = 0x10000;
  } else {
    return invalid();
  }
  if (at + length > text.size()) return invalid();
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return invalid();
    // Each continuation byte adds six bits: C3 9F gives 3, then 3 * 64 + 0x1F = 0xDF.
    value = (value << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past the last code point are not letters.
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return invalid();
  }
  at += length;
  return value;
}

void AppendUtf8(std::string& text, char32_t letter) {
  if (letter < 0x80) {
    text += static_cast<char>(letter);
  } else if (letter < 0x800) {
    text += static_cast<char>(0xC0 | (letter >> 6));
    text += static_cast<char>(0x80 | (letter & 0x3F));
  } else if (letter < 0x10000) {
    text += static_cast<char>(0xE0 | (letter >> 12));
    text += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (letter & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (letter >> 18));
    text += static_cast<char>(0x80 | ((letter >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((letter >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (letter & 0x3F));
  }
}

void AppendUpperCase(char32_t letter, std::u32string& out) {
  if (letter < 0x80) {
    out.push_back(letter >= 'a' && letter <= 'z' ? letter - ('a' - 'A') : letter);
    return;
  }
  AppendMapped(letter, unicode_case::UpperRuns(), unicode_case::UpperMany(), out);
}

void AppendCaseFold(char32_t letter, std::u32string& out) {
  if (letter < 0x80) {
    out.push_back(letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter);
    return;
  }
  AppendMapped(letter, unicode_case::FoldRuns(), unicode_case::FoldMany(), out);
}

std::u32string UpperCaseText(std::string_view text) { return MapText(text, AppendUpperCase); }

std::u32string CaseFoldedText(std::string_view text) { return MapText(text, AppendCaseFold); }

}  // namespace veltrane
