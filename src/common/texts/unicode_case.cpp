#include "common/texts/unicode_case.h"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

namespace veltrane {
namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }
char FoldedAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// ICU takes texts of up to INT_MAX bytes; longer ones go in pieces that end between letters.
// The root mappings look at no neighbouring letter, so pieces map as the whole would.
constexpr std::size_t kLargestPiece = std::size_t{1} << 30;

// A letter has at most three continuation bytes; past them the bytes are no UTF-8 anyway.
std::size_t PieceEnd(std::string_view text, std::size_t from) {
  std::size_t end = std::min(text.size(), from + kLargestPiece);
  for (int back = 0;
       back < 3 && end < text.size() && U8_IS_TRAIL(static_cast<unsigned char>(text[end]));
       ++back) {
    --end;
  }
  return end;
}

// ICU copies bytes that are not valid UTF-8 as they are, which is what these texts want.
template <class Map>
std::string MapUtf8(std::string_view text, Map map) {
  std::string mapped;
  mapped.reserve(text.size());
  icu::StringByteSink<std::string> sink(&mapped);
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = PieceEnd(text, from);
    UErrorCode error = U_ZERO_ERROR;
    map(icu::StringPiece(text.data() + from, static_cast<std::int32_t>(end - from)), sink, error);
    // Only a lack of memory fails here; the text then stays as it was.
    if (U_FAILURE(error)) return std::string(text);
    from = end;
  }
  return mapped;
}

std::u32string Letters(std::string_view text) {
  std::u32string letters;
  letters.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) letters.push_back(NextLetter(text, at));
  return letters;
}

template <class Ascii>
std::u32string AsciiLetters(std::string_view text, Ascii ascii) {
  std::u32string letters(text.size(), U'\0');
  std::transform(text.begin(), text.end(), letters.begin(),
                 [&](char c) { return static_cast<char32_t>(ascii(c)); });
  return letters;
}

}  // namespace

char32_t NextLetter(std::string_view text, std::size_t& at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x80) {
    ++at;
    return byte;
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + at);
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - at, 4));
  std::int32_t read = 0;
  UChar32 letter = 0;
  U8_NEXT(bytes, read, length, letter);
  if (letter < 0) {
    ++at;
    return static_cast<char32_t>(0x110000 + byte);
  }
  at += static_cast<std::size_t>(read);
  return static_cast<char32_t>(letter);
}

bool IsWholeUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (NextLetter(text, at) >= 0x110000) return false;
  }
  return true;
}

std::string UpperCasedUtf8(std::string_view text) {
  if (IsAscii(text)) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), UpperAscii);
    return upper;
  }
  return MapUtf8(text, [](icu::StringPiece piece, icu::ByteSink& sink, UErrorCode& error) {
    // "" is the root locale: no language's rules, whatever the user's locale.
    icu::CaseMap::utf8ToUpper("", 0, piece, sink, nullptr, error);
  });
}

std::string CaseFoldedUtf8(std::string_view text) {
  if (IsAscii(text)) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), FoldedAscii);
    return folded;
  }
  return MapUtf8(text, [](icu::StringPiece piece, icu::ByteSink& sink, UErrorCode& error) {
    icu::CaseMap::utf8Fold(U_FOLD_CASE_DEFAULT, piece, sink, nullptr, error);
  });
}

std::u32string UpperCaseText(std::string_view text) {
  if (IsAscii(text)) return AsciiLetters(text, UpperAscii);
  return Letters(UpperCasedUtf8(text));
}

std::u32string CaseFoldedText(std::string_view text) {
  if (IsAscii(text)) return AsciiLetters(text, FoldedAscii);
  return Letters(CaseFoldedUtf8(text));
}

}  // namespace veltrane
