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
  const Case cases[] = {
      {{}, ""},
      {{Entry("Demo", 1234567890, "a\nb")},
       "2009/02/13 11:31:30 PM           Demo\r\n   a\r\n   b\r\n\r\n"},
      {{Entry("Demo", 0, std::nullopt)}, "1970/01/01 12:00:00 AM           Demo\r\n   \r\n\r\n"},
      {{Entry("A", 0, "x\r\ny")}, "1970/01/01 12:00:00 AM           A\r\n   x\r\r\n   y\r\n\r\n"},
      {{Entry("A", 0, "one"), Entry("B", 3600, "two"), Entry("Grüße", 7200, "three")},
       "1970/01/01 12:00:00 AM           A\r\n   one\r\n\r\n"
       "1970/01/01 01:00:00 AM           B\r\n   two\r\n\r\n"
       "1970/01/01 02:00:00 AM           Grüße\r\n   three\r\n\r\n"},
  };
  for (const Case& c : cases) {
    arapi::ARDiaryList diary;
    diary.diaryList = c.entries;
    EXPECT_EQ(FormatHistory(diary), c.expected);
  }
}

TEST(HistoryText, HelpTextLinesBecomeCrLf) {
  EXPECT_EQ(HelpTextForEdit("one line"), "one line");
  EXPECT_EQ(HelpTextForEdit("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(HelpTextForEdit(""), "");
}

TEST(HistoryText, ReplaceAllDoesNotRescanWhatItInserted) {
  EXPECT_EQ(ReplaceAll("$\\a$\\", "$\\", "$"), "$a$");
  EXPECT_EQ(ReplaceAll("\n\n", "\n", "\r\n"), "\r\n\r\n");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

}  // namespace
}  // namespace veltrane
