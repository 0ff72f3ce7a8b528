#include "common/save_file_name.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(SaveFileName, DefaultExtensionOnlyWhenNameHasNone) {
  struct Case {
    const char* path;
    const char* extension;
    const char* expected;
  };
  const Case cases[] = {
      {"/tmp/list", ".csv", "/tmp/list.csv"},
      {"/tmp/list.txt", ".csv", "/tmp/list.txt"},
      {"/tmp/my.folder/list", ".csv", "/tmp/my.folder/list.csv"},
      {"/tmp/list", "html", "/tmp/list.html"},
      {"/tmp/list", "", "/tmp/list"},
      {"/tmp/.hidden", ".csv", "/tmp/.hidden.csv"},
  };
  for (const Case& c : cases) EXPECT_EQ(AppendDefaultExtension(c.path, c.extension), c.expected);
}

}  // namespace
}  // namespace veltrane
