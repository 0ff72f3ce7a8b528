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

// The chooser asked about the name as typed; a name the extension was appended to, that names
// something already there, is asked about once more.
TEST(SaveFileName, AsksBeforeReplacingANameTheChooserNeverSaw) {
  struct Case {
    const char* chosen;
    bool exists;
    bool ask;
  };
  const Case cases[] = {
      {"/tmp/list", true, true},       // "/tmp/list.csv" is there: ask
      {"/tmp/list", false, false},     // nothing of the name: write
      {"/tmp/list.csv", true, false},  // the chooser asked itself
      {"/tmp/list.txt", true, false},
  };
  for (const Case& c : cases) {
    const std::string path = AppendDefaultExtension(c.chosen, ".csv");
    EXPECT_EQ(AskBeforeReplacing(c.chosen, path, c.exists), c.ask) << c.chosen << " " << c.exists;
  }
  EXPECT_EQ(ReplaceQuestionText("/tmp/my 'list'.csv"),
            "A file named \"my 'list'.csv\" already exists in \"/tmp/\".\nDo you want to "
            "replace it?");
}

}  // namespace
}  // namespace veltrane
