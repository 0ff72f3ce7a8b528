#include "common/unicode_case.h"

#include <gtest/gtest.h>

#include <clocale>

namespace veltrane {
namespace {

TEST(UnicodeCase, UpperCaseIsTheFullMappingWhateverTheLocale) {
  struct Case {
    const char* text;
    std::u32string_view upper;
  };
  const Case cases[] = {
      {"abc xyz_09", U"ABC XYZ_09"},
      {"ärger mit größe", U"ÄRGER MIT GRÖSSE"},  // ß has no one-letter capital
      {"überprüft", U"ÜBERPRÜFT"},
      {"οδος ς", U"ΟΔΟΣ Σ"},  // both sigmas
      {"ǆ ǅ", U"Ǆ Ǆ"},        // the title-case digraph too
      {"ﬁx", U"FIX"},         // a ligature becomes two letters
      {"ÿ ı ſ", U"Ÿ I S"},
      {"кириллица", U"КИРИЛЛИЦА"},
      {"𐐨", U"𐐀"},  // beyond the first plane
      {"ALREADY UPPER 日本", U"ALREADY UPPER 日本"},
  };
  for (const char* locale : {"C", "C.UTF-8"}) {
    std::setlocale(LC_ALL, locale);
    for (const Case& c : cases) {
      EXPECT_EQ(UpperCaseText(c.text), std::u32string(c.upper)) << c.text << " in " << locale;
    }
  }
  std::setlocale(LC_ALL, "C");
}

TEST(UnicodeCase, FoldingMakesTextsThatDifferOnlyInCaseEqual) {
  const std::pair<const char*, const char*> same[] = {{"Straße", "STRASSE"},
                                                      {"ΟΔΟΣ", "οδος"},
                                                      {"Überprüft", "ÜBERPRÜFT"},
                                                      {"Ǆ", "ǆ"},
                                                      {"ﬁ", "FI"},
                                                      {"ΣΑΣ", "σας"},
                                                      {"K", "k"},
                                                      {"Ω", "ω"}};
  for (const auto& [a, b] : same) EXPECT_EQ(CaseFoldedText(a), CaseFoldedText(b)) << a;
  EXPECT_NE(CaseFoldedText("a"), CaseFoldedText("ä"));
  // ASCII folds to lower case, so "_" keeps its place before the letters.
  EXPECT_EQ(CaseFoldedText("AB_c"), U"ab_c");
}

TEST(UnicodeCase, BytesThatAreNoUtf8StandForThemselves) {
  constexpr char32_t kShifted = 0x110000;  // a byte that is no letter, above every code point
  struct Case {
    std::string_view text;
    std::u32string letters;
  };
  const Case cases[] = {
      {"\xff", {kShifted + 0xFF}},
      {"1\xc3", {U'1', kShifted + 0xC3}},                                     // cut short
      {"\xc3(", {kShifted + 0xC3, U'('}},                                     // broken off
      {"\xc0\xaf", {kShifted + 0xC0, kShifted + 0xAF}},                       // an overlong "/"
      {"\xed\xa0\x80", {kShifted + 0xED, kShifted + 0xA0, kShifted + 0x80}},  // a surrogate
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpperCaseText(c.text), c.letters);
    EXPECT_EQ(CaseFoldedText(c.text), c.letters);
  }
  EXPECT_EQ(UpperCaseText(std::string_view("a\0b", 3)), std::u32string(U"A\0B", 3));
}

}  // namespace
}  // namespace veltrane
