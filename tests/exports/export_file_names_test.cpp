#include "exports/export_file_names.h"

#include <gtest/gtest.h>

#include "exports/safe_file_name.h"

namespace veltrane {
namespace {

TEST(ExportFileNamesTest, TheNameIsMadeSafeAndFitsAFileName) {
  EXPECT_EQ(MakeExportFileName("/tmp/out/", "HD: Status/New", "gif"),
            "/tmp/out/HD3 Status2New.gif");
  // Blanks, dots and letters of any script are kept.
  EXPECT_EQ(MakeExportFileName("/o/", " ..Größe. ", "png"), "/o/ ..Größe. .png");
  // A name of 254 characters still ends in its extension, within the file name limit, and two
  // such names that differ only at the end get two files.
  const std::string longName(253, 'n');
  const std::string fitted = MakeExportFileName("/o/", longName + "a", "jpeg");
  EXPECT_LE(fitted.size() - 3, kMaxFileNameBytes);
  EXPECT_EQ(fitted.substr(fitted.size() - 5), ".jpeg");
  EXPECT_NE(fitted, MakeExportFileName("/o/", longName + "b", "jpeg"));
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
