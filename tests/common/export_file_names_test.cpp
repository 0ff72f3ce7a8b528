#include "common/export_file_names.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(ExportFileNamesTest, CharactersAFileNameCannotHoldBecomeDigits) {
  EXPECT_EQ(SafeExportName("a\\b/c:d*e?f<g>h|i\"j"), "a1b2c3d4e5f6g7h8i9j");
  EXPECT_EQ(MakeExportFileName("/tmp/out/", "HD: Status/New", "gif"),
            "/tmp/out/HD3 Status2New.gif");
  // Blanks, dots and letters of any script are kept.
  EXPECT_EQ(SafeExportName(" ..Größe. "), " ..Größe. ");
  // Names that differ in a replaced character stay apart; those that map to the same do not.
  EXPECT_NE(SafeExportName("a/b"), SafeExportName("a\\b"));
  EXPECT_EQ(SafeExportName("a/b"), SafeExportName("a2b"));
}

TEST(ExportFileNamesTest, AnImageExtensionIsItsTypesLettersAndDigits) {
  const std::pair<std::string, std::string> cases[] = {
      {"png", "png"},       {"JPG", "JPG"},
      {"p/ng", "png"},      {"../x", "x"},
      {"tiff2", "tiff2"},   {"", "img"},
      {"../", "img"},       {"12345678", "12345678"},
      {"123456789", "img"}, {std::string(300, 'a'), "img"},
      {"gïf", "gf"},
  };
  for (const auto& [type, extension] : cases)
    EXPECT_EQ(ImageFileExtension(type), extension) << type;
}

}  // namespace
}  // namespace veltrane
