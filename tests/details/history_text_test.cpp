/*
 * Checks how stored diary entries, help texts and change times become the text a details page
 * shows. FormatHistory writes each entry as a header line with time and user, then the text
 * indented by three spaces, then a blank line. FormatHistory and HelpTextForEdit both reduce CR LF
 * and a lone CR to one LF. ReplaceAll is a plain string helper tested beside them.
 */
#include "details/history_text.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

arapi::ARDiaryStruct Entry(std::string user, std::uint32_t time, std::optional<std::string> text) {
  return {std::move(user), time, std::move(text)};
}

TEST(HistoryText, FormatHistoryLayout) {
  struct Case {
    std::vector<arapi::ARDiaryStruct> entries;
    const char* expected;
  };
  // The times are seconds since 1970, expected as UTC: 3600 gives 01:00:00 AM. An entry without
  // text still gets one indented, empty line.
  const Case cases[] = {
      {{}, ""},
      {{Entry("Demo", 1234567890, "a\nb")},
       "2009/02/13 11:31:30 PM           Demo\n   a\n   b\n\n"},
      {{Entry("Demo", 0, std::nullopt)}, "1970/01/01 12:00:00 AM           Demo\n   \n\n"},
      // Text saved with CR LF (or an old Mac's CR) has one break per line, not two.
      {{Entry("A", 0, "x\r\ny\rz")}, "1970/01/01 12:00:00 AM           A\n   x\n   y\n   z\n\n"},
      {{Entry("A", 0, "one"), Entry("B", 3600, "two"), Entry("Grüße", 7200, "three")},
       "1970/01/01 12:00:00 AM           A\n   one\n\n"
       "1970/01/01 01:00:00 AM           B\n   two\n\n"
       "1970/01/01 02:00:00 AM           Grüße\n   three\n\n"},
  };
  for (const Case& c : cases) {
    arapi::ARDiaryList diary;
    diary.diaryList = c.entries;
    EXPECT_EQ(FormatHistory(diary), c.expected);
  }
}

TEST(HistoryText, StoredTextsGetOneBreakPerLine) {
  // A CR LF pair is one break, but CR CR and LF followed by CR LF are two, so blank lines survive.
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {
      {"", ""},
      {"one line", "one line"},
      {"a\nb\n", "a\nb\n"},
      {"a\r\nb\r\n", "a\nb\n"},
      {"a\r\rb", "a\n\nb"},
      {"a\n\r\nb", "a\n\nb"},
  };
  for (const auto& c : cases) EXPECT_EQ(HelpTextForEdit(c.stored), c.shown) << c.stored;
}

// An object the server keeps no time for shows no time, not the first second of 1970.
TEST(HistoryText, NoTimestampShowsNoTime) {
  ChangeRecord record;
  record.owner = "Demo";
  const arapi::ARControlStruct control{};
  EXPECT_EQ(HistoryTextsOf(control, record).lastChangedTime, "");
  record.timestamp = 1234567890;
  EXPECT_EQ(HistoryTextsOf(control, record).lastChangedTime, "2009/02/13 11:31:30 PM");
}

TEST(HistoryText, ReplaceAllDoesNotRescanWhatItInserted) {
  EXPECT_EQ(ReplaceAll("$\\a$\\", "$\\", "$"), "$a$");
  // The inserted CR LF holds the searched LF, so a search that resumed inside it would never end.
  EXPECT_EQ(ReplaceAll("\n\n", "\n", "\r\n"), "\r\n\r\n");
  // An empty search text would match at every position; the input comes back unchanged.
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

}  // namespace
}  // namespace veltrane
