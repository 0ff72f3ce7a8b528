/*
 * Checks the text form of diaries: encoding a list, decoding it again, adding an entry to text
 * that is already encoded, and the position and reason given for damaged text. Round trips hold
 * encoder and decoder to each other, comparing entry by entry. One test also spells out the
 * encoded bytes, because a round trip alone would not notice both sides changing together.
 */
#include "arserver/diary_codec.h"

#include <gtest/gtest.h>

#include "expression_fixture.h"

namespace arserver {
namespace {

using arapi::ARDiaryList;
using arapi::ARDiaryStruct;

ARDiaryList Diary(std::vector<ARDiaryStruct> entries) { return ARDiaryList{std::move(entries)}; }

// The text is optional, so a null text and an empty one compare as different, and the codec has to
// keep them apart.
bool operator==(const ARDiaryStruct& a, const ARDiaryStruct& b) {
  return a.user == b.user && a.timeVal == b.timeVal && a.value == b.value;
}

void ExpectSame(const ARDiaryList& actual, const ARDiaryList& expected) {
  // A length mismatch leaves this helper at once, which keeps the loop from indexing past the end
  // of a shorter actual list.
  ASSERT_EQ(actual.numItems(), expected.numItems());
  for (std::size_t i = 0; i < expected.numItems(); ++i) {
    EXPECT_TRUE(actual.diaryList[i] == expected.diaryList[i]) << "entry " << i;
  }
}

TEST(DiaryCodec, RawTextHoldsTimesAndUsersAsPlainText) {
  const ARDiaryList diary = Diary({{"Demo", 1700000000, "a\nb"}, {"Allen", 5, std::nullopt}});
  // \x04 parts the fields and \x03 ends an entry. A null text drops its separator too, so Allen's
  // entry ends right after the name. The literals are split because a hex escape would swallow a
  // following D, 5 or A.
  EXPECT_EQ(EncodeDiary(diary),
            "1700000000\x04"
            "Demo\x04"
            "a\nb\x03"
            "5\x04"
            "Allen\x03");
}

TEST(DiaryCodec, EntriesRoundTrip) {
  const std::string everyByte = [] {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
    return bytes;
  }();
  const ARDiaryList diaries[] = {
      Diary({}),
      Diary({{"Demo", 0, ""}}),
      Diary({{"Demo", 4294967295u, std::nullopt}}),
      Diary({{"", 1, "no user"}}),
      Diary({{"Demo", 1, "line\r\nline\n\n"}, {"Ünïcödé", 2, "ß € 中文"}}),
      Diary({{"Demo", 1,
              "holds \x03, \x04 and \x1B"
              "03 itself"}}),
      Diary({{"odd\x03\x04\x1Buser", 7, everyByte}, {"Demo", 8, "after"}}),
  };
  for (const ARDiaryList& diary : diaries) {
    const auto decoded = DecodeDiary(EncodeDiary(diary));
    ASSERT_TRUE(decoded) << decoded.error.reason;
    ExpectSame(*decoded.value, diary);
  }
}

TEST(DiaryCodec, AppendingAddsOneEntryAtTheEnd) {
  const ARDiaryList before = Diary({{"Demo", 10, "created"}});
  std::string raw = AppendDiaryEntry(EncodeDiary(before), "Allen", 20, "changed\x04");
  raw = AppendDiaryEntry(raw, "Bob", 30, "");
  const auto decoded = DecodeDiary(raw);
  ASSERT_TRUE(decoded) << decoded.error.reason;
  ExpectSame(*decoded.value,
             Diary({{"Demo", 10, "created"}, {"Allen", 20, "changed\x04"}, {"Bob", 30, ""}}));
  EXPECT_EQ(AppendDiaryEntry("", "Demo", 1, "x"), EncodeDiary(Diary({{"Demo", 1, "x"}})));
}

TEST(DiaryCodec, DamagedDiariesAreRefusedWithAReason) {
  using Case = testing::FailureCase;
  // Positions count from 1 and in characters, not bytes: in the last case é counts once, which
  // puts the escape at 8. A missing end mark or bad time stamp is reported at the start of its
  // entry, a damaged escape at the escape itself.
  const Case cases[] = {
      {"plain text", 1, "entry 1 has no end mark"},
      {"1\x04"
       "Demo\x04"
       "a\x03"
       "2\x04"
       "Allen\x04"
       "cut",
       10, "entry 2 has no end mark"},
      {"123\x03", 1, "entry 1 has no user name"},
      {"\x04"
       "Demo\x03",
       1, "entry 1 has no valid time stamp ('')"},
      {"x1\x04"
       "Demo\x03",
       1, "entry 1 has no valid time stamp ('x1')"},
      {"-1\x04"
       "Demo\x03",
       1, "has no valid time stamp"},
      {"4294967296\x04"
       "Demo\x03",
       1, "has no valid time stamp"},
      {"1\x04"
       "De\x1B"
       "99mo\x03",
       5, "entry 1 holds a damaged escape in its user name"},
      {"1\x04"
       "Demo\x04"
       "ab\x1B",
       1, "entry 1 has no end mark"},
      {"1\x04"
       "Demo\x04"
       "ab\x1B\x03",
       10, "entry 1 holds a damaged escape in its text"},
      {"1\x04"
       "Dé\x04"
       "ab\x1B"
       "1\x03",
       8, "damaged escape in its text"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(testing::FailsWith(DecodeDiary(c.input), c.position, c.reason)) << c.input;
  }
}

}  // namespace
}  // namespace arserver
