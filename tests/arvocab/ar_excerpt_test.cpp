/*
 * Checks that an excerpt is cut by characters and that what cannot be shown as it stands appears
 * as an escape.
 */
#include "arvocab/ar_excerpt.h"

#include <gtest/gtest.h>

namespace {

using arapi::Excerpt;

TEST(Excerpt, CutsLongInputAndShowsControlCharactersAndStrayBytesEscaped) {
  struct Case {
    std::string input;
    std::string shown;
  };
  // The limit is 80: 80 letters pass whole, 81 become 80 and "...". Valid UTF-8 stays, while
  // surrogates (ED A0 80) and overlong forms (C0 AF) are escaped byte by byte.
  const Case cases[] = {
      {"Status", "Status"},
      {"", ""},
      {std::string(80, 'a'), std::string(80, 'a')},
      {std::string(81, 'a'), std::string(80, 'a') + "..."},
      {std::string(1000000, 'k'), std::string(80, 'k') + "..."},
      {"two\nlines\r\tand\x01\x7f", "two\\nlines\\r\\tand\\x01\\x7f"},
      {std::string("nul\0byte", 8), "nul\\x00byte"},
      {"Stra\xC3\x9F"
       "e \xE6\x97\xA5",
       "Stra\xC3\x9F"
       "e \xE6\x97\xA5"},
      {"bad \xC3 \xFF \x80 \xED\xA0\x80 \xC0\xAF",
       "bad \\xc3 \\xff \\x80 \\xed\\xa0\\x80 \\xc0\\xaf"},
  };
  for (const Case& c : cases) EXPECT_EQ(Excerpt(c.input), c.shown) << c.input.substr(0, 40);
}

TEST(Excerpt, CountsCharactersNotBytes) {
  std::string letters;
  // Each letter takes two bytes, so a limit of 80 bytes would stop after 40 letters.
  for (int i = 0; i < 100; ++i) letters += "\xC3\xA9";
  std::string shown;
  for (int i = 0; i < 80; ++i) shown += "\xC3\xA9";
  EXPECT_EQ(Excerpt(letters), shown + "...");
  EXPECT_EQ(Excerpt("abcdef", 3), "abc...");
}

}  // namespace
