/*
 * Checks the two steps that make a name fit for a file: MakeSafeFileName swaps nine characters for
 * digits, and FitFileName shortens what exceeds kMaxFileNameBytes.
 */
#include "exports/safe_file_name.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(SafeFileName, SafeNamesReplaceTheNineCharactersByDigits) {
  // Each digit is the character's place in this row: backslash 1, slash 2, colon 3, up to the
  // double quote, 9.
  EXPECT_EQ(MakeSafeFileName("\\/:*?<>|\""), "123456789");
  EXPECT_EQ(MakeSafeFileName("HD:Console Clear"), "HD3Console Clear");
  EXPECT_EQ(MakeSafeFileName("a/b\\c"), "a2b1c");
  EXPECT_EQ(MakeSafeFileName("100% & 'quoted' _x_ Caf\xC3\xA9"), "100% & 'quoted' _x_ Caf\xC3\xA9");
  EXPECT_EQ(MakeSafeFileName(""), "");
  // Two names that differ only in a replaced character share one file.
  EXPECT_EQ(MakeSafeFileName("Shared:Name"), MakeSafeFileName("Shared3Name"));
}

TEST(SafeFileName, LongNamesAreCutAtALetterAndToldApart) {
  EXPECT_EQ(FitFileName("short.def"), "short.def");
  const std::string exact(kMaxFileNameBytes, 'x');
  EXPECT_EQ(FitFileName(exact), exact);
  const std::string longer = exact + "y.def";
  const std::string fitted = FitFileName(longer);
  EXPECT_EQ(fitted.size(), kMaxFileNameBytes);
  EXPECT_TRUE(fitted.ends_with(".def"));
  // The names differ only past the limit, so a plain cut would make them equal.
  EXPECT_NE(fitted, FitFileName(exact + "z.def"));
}

}  // namespace
}  // namespace veltrane
