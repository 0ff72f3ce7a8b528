#include "common/texts/unicode_case.h"

#include <gtest/gtest.h>
#include <unicode/uloc.h>

#include <clocale>
#include <string>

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
  // Neither the C library's locale nor ICU's default (which follows LANG) may bring a
  // language's rules in: Turkish would upper-case "i" to "İ", Greek drop the accents.
  for (const char* locale : {"C", "C.UTF-8", "tr_TR", "el_GR"}) {
    std::setlocale(LC_ALL, locale);
    UErrorCode error = U_ZERO_ERROR;
    uloc_setDefault(locale, &error);
    for (const Case& c : cases) {
      EXPECT_EQ(UpperCaseText(c.text), std::u32string(c.upper)) << c.text << " in " << locale;
    }
    EXPECT_EQ(UpperCasedUtf8("istanbul \u03AC"), "ISTANBUL \u0386") << locale;
    EXPECT_EQ(CaseFoldedUtf8("D\u0130YARBAKIR"), "di\u0307yarbakir") << locale;
  }
  std::setlocale(LC_ALL, "C");
  UErrorCode error = U_ZERO_ERROR;
  uloc_setDefault("en_US", &error);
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
    // As UTF-8 they stay the bytes they were, and the letters beside them are mapped.
    const std::string text = "é" + std::string(c.text) + "ß";
    EXPECT_EQ(UpperCasedUtf8(text), "É" + std::string(c.text) + "SS");
    EXPECT_EQ(CaseFoldedUtf8(text), "é" + std::string(c.text) + "ss");
  }
  EXPECT_EQ(UpperCaseText(std::string_view("a\0b", 3)), std::u32string(U"A\0B", 3));
  EXPECT_EQ(UpperCasedUtf8(std::string_view("é\0b", 4)), std::string("É\0B", 4));
}

}  // namespace
}  // namespace veltrane
