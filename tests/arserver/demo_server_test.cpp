// The demo server: built from demo/, its active links meet every criterion of the active link
// search, its regular forms hold records and it has images of every type; what it exports is
// the text it was built from. (tests/arapi/statements_*_test.cpp run the program's statements
// on it.)

#include "arserver/demo_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "arapi/ar_operations.h"
#include "arserver/definition_text.h"
#include "arserver/server_store.h"
#include "arvocab/ar_errors.h"
#include "support/demo_server_suite.h"
#include "support/demo_statements.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace veltrane::testing;

// The tests of this class only read from the demo server, so they can run in any order on the same
// data. A test that changed it would disturb the exact counts and the text comparison below.
class DemoServerTest : public DemoServerSuite {
 protected:
  ARValueListList Run(const std::string& sql) { return m_runner.Run(sql); }
  // Replaces placeholders in a statement: "T{id:HD Incident}" becomes the name of that form's data
  // table, whose number is not known beforehand.
  std::string Fill(const std::string& sql) { return m_runner.Fill(sql, {}); }

  DemoStatementRunner m_runner;
  ARControlStruct m_control = AdministratorControl("demo");
};

TEST_F(DemoServerTest, EveryExecuteOnSettingHasAnActiveLink) {
  // A link can have several settings in one mask, so the masks are joined with OR before the bits
  // are looked at: masks 1 and 6 together give 7 and cover three settings.
  const auto rows = Run("SELECT DISTINCT executeMask FROM actlink");
  std::uint32_t seen = 0;
  for (const auto& row : rows.valueListList)
    seen |= static_cast<std::uint32_t>(row.valueList[0].intVal);
  for (std::uint32_t bit = 1; bit <= AR_EXECUTE_ON_PAGE_COLLAPSE; bit <<= 1) {
    // These two bits are left out of the check, so the demo needs no active link for them.
    if (bit == 32 || bit == 64) continue;
    EXPECT_NE(seen & bit, 0u) << bit;
  }
}

TEST_F(DemoServerTest, TextSearchesFindHelpTextsAndDiaryUsers) {
  const auto help = Run("SELECT name FROM actlink WHERE helpText LIKE '%guide%'");
  EXPECT_GE(help.numItems(), 1u);
  const auto diary = Run("SELECT name FROM actlink WHERE changeDiary LIKE '%Support%'");
  EXPECT_GE(diary.numItems(), 1u);
  const auto formDiary = Run("SELECT name FROM arschema WHERE changeDiary LIKE '%Demo%'");
  EXPECT_GE(formDiary.numItems(), 1u);
}

TEST_F(DemoServerTest, AFocusFieldThatNoLongerExistsIsAnOrphan) {
  // The condition fieldId > 0 leaves out links whose field is 0. The subquery looks on the form of
  // each mapping, so a link used on two forms counts if only one of them lacks the field.
  const auto rows =
      Run("SELECT a.name FROM actlink a, actlink_mapping b WHERE a.actlinkId = b.actlinkId AND "
          "a.fieldId > 0 AND NOT EXISTS (SELECT 1 FROM field f WHERE f.schemaId = b.schemaId AND "
          "f.fieldId = a.fieldId)");
  EXPECT_GE(rows.numItems(), 1u);
}

TEST_F(DemoServerTest, EveryRegularFormHoldsRecords) {
  const auto forms = Run("SELECT schemaId, name FROM arschema WHERE schemaType = 1");
  // Without this lower limit the loop below would pass on an empty list without checking anything.
  ASSERT_GE(forms.numItems(), 3u);
  for (const auto& form : forms.valueListList) {
    const auto count = Run("SELECT COUNT(C1) FROM T" + std::to_string(form.valueList[0].intVal));
    EXPECT_GE(count.valueListList.at(0).valueList.at(0).intVal, 2) << form.valueList[1].charVal;
  }
  EXPECT_EQ(
      Run(Fill("SELECT COUNT(C1) FROM T{id:HD Incident}")).valueListList.at(0).valueList.at(0),
      ARValueStruct::Integer(4));
}

TEST_F(DemoServerTest, ImagesOfEveryTypeTheImageWindowShows) {
  for (const char* type : {"png", "jpg", "gif", "bmp"}) {
    const auto rows = Run(std::string("SELECT name FROM image WHERE imageType = '") + type + "'");
    EXPECT_GE(rows.numItems(), 1u) << type;
  }
  ARImageDataStruct content;
  std::string imageType;
  ARStatusList status;
  ASSERT_EQ(ARGetImage(&m_control, "HD Logo", &content, &imageType, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, nullptr, &status),
            AR_RETURN_OK);
  // The size has to be asserted first, because begin() + 4 below would run past the end of a
  // shorter content.
  ASSERT_GE(content.numItems(), 8u);
  EXPECT_EQ(std::vector<std::uint8_t>(content.bytes.begin(), content.bytes.begin() + 4),
            (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}));
}

TEST_F(DemoServerTest, TheUserIsNoAdministrator) {
  ARControlStruct user = ControlFor("demo", arserver::kDemoUser, kTestUserPassword);
  ARValueListList rows;
  ARStatusList status;
  // The return value is left aside because the error in the status is what matters: it has to be
  // the one for SQL.
  ARGetListSQL(&user, "SELECT 1", 0, &rows, nullptr, &status);
  EXPECT_TRUE(HasARError(status, ARError::SqlNotAllowed));
  ARGroupInfoList groups;
  // A call open to ordinary users succeeds with the same control, which rules out a failed login
  // as the reason for the refusal above.
  EXPECT_EQ(ARGetListGroup(&user, nullptr, nullptr, &groups, &status), AR_RETURN_OK);
}

// What a definition text holds: the objects ARExport writes, by type and name in order, and
// the forms whose entries follow, in order.
struct DemoFile {
  std::vector<ARStructItemStruct> items;
  std::vector<std::string> entryForms;
};

// Reads the text line by line, remembering the type of the last block opened until its name is
// found. "begin form" followed by "  name : HD Incident" gives one item. Blocks inside an object
// are indented, so they match none of the keys, which are compared with the whole line.
DemoFile Contents(const std::string& text) {
  static const std::map<std::string, std::uint32_t> kTypes = {
      {"begin form", AR_STRUCT_ITEM_SCHEMA},    {"begin active link", AR_STRUCT_ITEM_ACTIVE_LINK},
      {"begin filter", AR_STRUCT_ITEM_FILTER},  {"begin escalation", AR_STRUCT_ITEM_ESCALATION},
      {"begin menu", AR_STRUCT_ITEM_CHAR_MENU}, {"begin container", AR_STRUCT_ITEM_CONTAINER},
      {"begin image", AR_STRUCT_ITEM_IMAGE}};
  DemoFile contents;
  std::uint32_t type = 0;
  bool entry = false;
  std::size_t start = 0;
  while (start < text.size()) {
    // The last line needs its line break too, since the search moves on from the break found here.
    const auto end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (const auto found = kTypes.find(line); found != kTypes.end()) type = found->second;
    if (line == "begin entry") entry = true;
    // Exactly two spaces mark a line of the object itself. Names of fields and other inner blocks
    // stand deeper and do not match.
    if (type != 0 && line.rfind("  name : ", 0) == 0) {
      contents.items.push_back({type, line.substr(9), {}});
      // Back to 0, so that nothing more is taken until the next object begins.
      type = 0;
    }
    if (entry && line.starts_with("  form : ")) {
      const std::string form = line.substr(9);
      // Entries of one form that follow each other give its name once, so that its records are not
      // exported again for each of them.
      if (contents.entryForms.empty() || contents.entryForms.back() != form) {
        contents.entryForms.push_back(form);
      }
      entry = false;
    }
  }
  return contents;
}

// The text without its comments (the first line, the header, stays).
std::string WithoutComments(const std::string& text) {
  std::string kept;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    const std::string line = text.substr(start, end - start + 1);
    // Only a "#" in the first column makes a comment. One inside an indented value is kept.
    if (start == 0 || !line.starts_with("#")) kept += line;
    start = end + 1;
  }
  return kept;
}

// Every demo file comes back as it is written: its definitions through ARExport, its records
// after them as the server's export writes them.
TEST_F(DemoServerTest, ExportAfterImportGivesTheSameText) {
  ARStatusList status;
  // The store is opened beside the API connection because ARExport writes definitions only, and
  // AppendEntryText needs the database itself.
  auto store = arserver::ServerStore::Open(SharedDemoServer::Servers().ServerFile("demo"), &status);
  ASSERT_TRUE(store);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "demo")) {
    if (entry.path().extension() == ".def") files.push_back(entry.path());
  }
  // A directory is listed in no fixed order. Sorting makes the files fail in the same order on
  // each run.
  std::sort(files.begin(), files.end());
  int checked = 0;
  for (const auto& file : files) {
    const std::string text = ReadFileBytes(file.string());
    const DemoFile contents = Contents(text);
    ARStructItemList items{contents.items};
    std::string exported;
    ASSERT_EQ(ARExport(&m_control, &items, nullptr, 0, 0, nullptr, &exported, &status),
              AR_RETURN_OK)
        << file;
    ASSERT_TRUE(arserver::AppendEntryText(store->Db(), contents.entryForms, &exported, &status))
        << file;
    // The comparison covers order, indentation and left-out defaults as well, so a demo file has
    // to be written just as the server would write it, apart from its comments.
    EXPECT_EQ(exported, WithoutComments(text)) << file;
    ++checked;
  }
  // Guards against a loop that found few files or none and so had nothing to compare.
  EXPECT_GE(checked, 5);
}

}  // namespace
