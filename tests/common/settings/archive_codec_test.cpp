/*
 * Writes strings and integers with ArchiveWriter, compares the exact bytes, and reads them back
 * with ArchiveReader. A string is a length prefix followed by its bytes, or a wide marker followed
 * by a count and UTF-16 units, which the reader turns into UTF-8. A read that lacks data gives
 * nullopt.
 */
#include "common/settings/archive_codec.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(ArchiveCodec, StringLengthPrefixAtTheThresholds) {
  struct Case {
    std::size_t length;
    std::string prefix;
  };
  // Lengths up to 254 take one byte; 0xFF announces a 16-bit length, and 0xFFFF after it a 32-bit
  // one. 65534 is 0xFFFE, which in 16 bits would read as the wide-string marker, so it already
  // needs the long form: FF, FF FF, FE FF 00 00.
  const Case cases[] = {
      {0, std::string("\x00", 1)},
      {254, "\xFE"},
      {255, std::string("\xFF\xFF\x00", 3)},
      {65533, "\xFF\xFD\xFF"},
      {65534, std::string("\xFF\xFF\xFF\xFE\xFF\x00\x00", 7)},
  };
  for (const Case& c : cases) {
    const std::string text(c.length, 'a');
    ArchiveWriter writer;
    writer.WriteString(text);
    ASSERT_EQ(writer.Bytes().size(), c.prefix.size() + c.length) << c.length;
    EXPECT_EQ(writer.Bytes().substr(0, c.prefix.size()), c.prefix) << c.length;

    ArchiveReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadString(), text) << c.length;
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(ArchiveCodec, IntegersAreLittleEndian) {
  ArchiveWriter writer;
  writer.WriteInt32(1);
  writer.WriteInt32(-2);
  EXPECT_EQ(writer.Bytes(), std::string("\x01\x00\x00\x00\xFE\xFF\xFF\xFF", 8));
  ArchiveReader reader(writer.Bytes());
  EXPECT_EQ(reader.ReadInt32(), 1);
  EXPECT_EQ(reader.ReadInt32(), -2);
  EXPECT_EQ(reader.ReadInt32(), std::nullopt);
}

TEST(ArchiveCodec, ReadsWideStringsAsUtf8) {
  // Marker 0xFF 0xFFFE, then the count of UTF-16 units and the units, low byte first.
  struct Case {
    std::string units;
    std::string utf8;
  };
  // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its
  // partner becomes U+FFFD (EF BF BD), and the unit after it is still read.
  const Case cases[] = {
      {std::string("A\x00\xE9\x00\xAC\x20", 6), "A\xC3\xA9\xE2\x82\xAC"},  // "Aé€"
      {std::string("\x3D\xD8\x00\xDE", 4), "\xF0\x9F\x98\x80"},            // a pair: U+1F600
      {std::string("\x3D\xD8", 2), "\xEF\xBF\xBD"},                        // a lead at the end
      {std::string("\x3D\xD8"
                   "A\x00",
                   4),
       "\xEF\xBF\xBD"
       "A"},                                                             // a lead alone
      {std::string("\x00\xDE\x3D\xD8", 4), "\xEF\xBF\xBD\xEF\xBF\xBD"},  // a pair turned round
      {std::string("\x00\x00", 2), std::string(1, '\0')},
  };
  for (const Case& c : cases) {
    // The count is in units, not bytes, hence the division by two.
    const std::string bytes =
        std::string("\xFF\xFE\xFF", 3) + static_cast<char>(c.units.size() / 2) + c.units;
    ArchiveReader reader(bytes);
    EXPECT_EQ(reader.ReadString(), c.utf8) << c.utf8;
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(ArchiveCodec, ShortDataGivesNoValueAndKeepsThePosition) {
  const std::string cases[] = {
      "",  // no length
      "\x05"
      "abc",                                           // fewer bytes than the length
      "\xFF\x10",                                      // a cut 16-bit length
      std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7),  // a length far beyond the data
  };
  // The last case announces 0x7FFFFFFF bytes and holds none. A failed read leaves the position at
  // 0, before the prefix it had begun.
  for (const std::string& bytes : cases) {
    ArchiveReader reader(bytes);
    EXPECT_EQ(reader.ReadString(), std::nullopt);
    EXPECT_EQ(reader.Position(), 0u);
  }
}

}  // namespace
}  // namespace veltrane
