// The corpus of bad definition texts: small files kept beside this test, and huge ones made
// here. Each is refused with its named error and line, in a message of readable size, and the
// server is left exactly as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "arserver/definition_text.h"
#include "arserver/text_tree.h"
#include "arvocab/ar_errors.h"
#include "support/database_content.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

// One text to be refused, with the error and line expected. The text is a function so that the
// huge ones are built when their test runs, not when the cases are listed.
struct BadText {
  std::string name;
  std::function<std::string()> text;
  ARError error;
  int line;  ///< 0: no line is named
};

// Keeps failure output to the case's name instead of a dump of the struct's bytes.
void PrintTo(const BadText& bad, std::ostream* out) { *out << bad.name; }

// A corpus file names what it expects in its first line: "# expect <number> line <line>".
std::vector<BadText> CorpusFiles() {
  // The cases are gathered before any test runs, and a file's stem becomes part of a test name, so
  // it may hold only letters, digits and underscores.
  std::vector<BadText> cases;
  const auto folder = SourceDir() / "tests/arserver/data/bad_definitions";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string path = entry.path().string();
    const std::string text = ReadFileBytes(path);
    int number = 0;
    int line = 0;
    // One number read is enough: a file that gives only the error keeps line at 0. A file without
    // even that is skipped here, which the test EveryFileNamesWhatItExpects turns into a failure.
    if (std::sscanf(text.c_str(), "# expect %d line %d", &number, &line) < 1) continue;
    cases.push_back({entry.path().stem().string(), [text] { return text; },
                     static_cast<ARError>(number), line});
  }
  // Directory order is unspecified; sorting gives the tests the same order everywhere.
  std::sort(cases.begin(), cases.end(), [](auto& a, auto& b) { return a.name < b.name; });
  return cases;
}

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  text.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

const std::string kForm =
    "begin form\n  name : HD\n  begin field\n    id : 1\n    name : Request ID\n  end\n"
    "  begin field\n    id : 7\n    name : Status\n    data type : 6\n    begin limit\n"
    "      data type : 6\n      begin selection\n        label : New\n      end\n    end\n"
    "  end\nend\n";  // 18 lines
const int kFormLines = 18;
const std::string kMegabyte(1 << 20, 'k');

std::vector<BadText> HugeTexts() {
  // Each line of the nested texts opens one block, so the first block beyond the limit stands on
  // line kMaxBlockDepth + 1.
  const int deepest = static_cast<int>(kMaxBlockDepth);
  return {
      {"nesting_of_400000_blocks",
       [] { return Repeat("begin form\n", 400000) + Repeat("end\n", 400000); },
       ARError::DefinitionBad, deepest + 1},
      {"nesting_of_400000_blocks_without_ends", [] { return Repeat("begin form\n", 400000); },
       ARError::DefinitionBad, deepest + 1},
      {"key_of_a_megabyte", [] { return "begin form\n  " + kMegabyte + " : x\nend\n"; },
       ARError::DefinitionBad, 2},
      {"block_name_of_a_megabyte", [] { return "begin " + kMegabyte + "\nend\n"; },
       ARError::DefinitionBad, 1},
      {"form_name_of_a_megabyte", [] { return "begin form\n  name : " + kMegabyte + "\nend\n"; },
       ARError::DefinitionBad, 1},
      {"field_name_of_a_megabyte",
       [] {
         return "begin form\n  name : A\n  begin field\n    id : 1\n    name : " + kMegabyte +
                "\n  end\nend\n";
       },
       ARError::DefinitionBad, 3},
      {"qualification_of_a_megabyte",
       [] {
         return kForm + "begin active link\n  name : A\n  form : HD\n  run if : 'Status' = \"" +
                kMegabyte + "\nend\n";
       },
       ARError::DefinitionBad, kFormLines + 4},
      {"qualification_field_of_a_megabyte",
       [] {
         return kForm + "begin active link\n  name : A\n  form : HD\n  run if : '" + kMegabyte +
                "' = 1\nend\n";
       },
       ARError::DefinitionBad, kFormLines + 4},
      {"qualification_nested_a_million_times",
       [] {
         // A parser that recursed once per parenthesis without a limit would exhaust the stack
         // here instead of returning an error.
         return kForm +
                "begin active link\n  name : A\n  form : HD\n  run if : " + Repeat("(", 1000000) +
                "\nend\n";
       },
       ARError::DefinitionBad, kFormLines + 4},
      {"assignment_nested_a_million_times",
       [] {
         return kForm +
                "begin active link\n  name : A\n  form : HD\n  begin action\n    type : 2\n"
                "    begin set\n      field : 7\n      value : " +
                Repeat("-", 1000000) +
                "$Status$\n"
                "    end\n  end\nend\n";
       },
       ARError::DefinitionBad, kFormLines + 8},
      {"entry_value_of_a_megabyte",
       [] {
         return kForm + "begin entry\n  form : HD\n  value : 7 : " + std::string(1 << 20, '9') +
                "\nend\n";
       },
       ARError::DefinitionBad, kFormLines + 3},
      {"carriage_returns_only_for_a_megabyte",
       [] { return Repeat("begin form\r  name : A\rend\r", 40000); }, ARError::DefinitionBad, 1},
      {"half_a_million_repeated_lines",
       [] {
         return "begin form\n  name : A\n" + Repeat("  admin group : 1\n", 500000) +
                "  colour : red\nend\n";
       },
       ARError::DefinitionBad, 500003},
      {"random_bytes",
       [] {
         // The fixed seed makes the same bytes on each run, as the standard defines this
         // generator's sequence.
         std::mt19937 random(15);
         std::string bytes(1 << 20, '\0');
         for (char& c : bytes) c = static_cast<char>(random());
         return bytes;
       },
       ARError::DefinitionBad, 0},
  };
}

class BadDefinitionTextTest : public ::testing::TestWithParam<BadText> {
 protected:
  void SetUp() override {
    m_store = m_servers.CreateServer("hd");
    ASSERT_TRUE(m_store);
    ARStatusList status;
    // Gives the server a definition of its own, so the comparison of content before and after
    // would also show a loss.
    ASSERT_TRUE(ImportDefinitionText(m_store->Db(), "begin form\n  name : Kept\nend\n", &status));
  }
  TestServerDirectory m_servers;
  std::unique_ptr<ServerStore> m_store;
};

TEST_P(BadDefinitionTextTest, IsRefusedWithItsErrorAndLineAndChangesNothing) {
  const BadText& bad = GetParam();
  const std::string before = DatabaseContent(m_store->Db());
  ARStatusList status;
  EXPECT_FALSE(ImportDefinitionText(m_store->Db(), bad.text(), &status));
  ASSERT_EQ(status.numItems(), 1u);
  const auto& entry = status.statusList[0];
  EXPECT_EQ(entry.messageNum, static_cast<int>(bad.error));
  const std::string appended = entry.appendedText.value_or("");
  if (bad.line > 0) {
    EXPECT_EQ(appended.rfind("line " + std::to_string(bad.line) + ": ", 0), 0u) << appended;
  } else {
    EXPECT_EQ(appended.rfind("line ", 0), 0u) << appended;
  }
  // A message a person can read: short, and nothing in it a terminal would act on.
  EXPECT_LT(appended.size(), 400u) << appended.substr(0, 400);
  // The unsigned type matters: as signed chars, the bytes of UTF-8 letters would be negative and
  // count as below 0x20.
  for (const unsigned char c : appended) EXPECT_FALSE(c < 0x20 || c == 0x7f) << appended;
  EXPECT_EQ(DatabaseContent(m_store->Db()), before);
}

INSTANTIATE_TEST_SUITE_P(Corpus, BadDefinitionTextTest, ::testing::ValuesIn(CorpusFiles()),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Huge, BadDefinitionTextTest, ::testing::ValuesIn(HugeTexts()),
                         [](const auto& info) { return info.param.name; });

// A name is held in 254 bytes, as the AR System's name slots and the tables' columns hold it:
// 127 letters of two bytes fit, 254 of them are refused, and the refusal says what it counted.
TEST(DefinitionTextNames, TheLimitCountsBytesAndTheRefusalSaysSo) {
  std::string fits, tooLong;
  // Each letter is two bytes. The first 127 make fits 254 bytes long; the other 127 go to tooLong,
  // which the next line brings to 254 letters, or 508 bytes.
  for (int i = 0; i < 254; ++i) (i < 127 ? fits : tooLong) += "\xC3\xA9";
  tooLong = fits + tooLong;
  const struct {
    const char* kind;
    std::function<std::string(const std::string&)> text;
  } cases[] = {
      {"form", [](const std::string& name) { return "begin form\n  name : " + name + "\nend\n"; }},
      {"field",
       [](const std::string& name) {
         return "begin form\n  name : F\n  begin field\n    id : 8\n    name : " + name +
                "\n  end\nend\n";
       }},
      {"active link",
       [](const std::string& name) {
         // The active link needs its form to exist, so kForm comes first in the same text.
         return kForm + "begin active link\n  name : " + name + "\n  form : HD\nend\n";
       }},
      {"container",
       [](const std::string& name) {
         return "begin container\n  name : " + name + "\n  type : 2\nend\n";
       }},
  };
  for (const auto& c : cases) {
    // A fresh server for each kind, so definitions imported for one cannot affect the next.
    TestServerDirectory servers;
    auto store = servers.CreateServer("names");
    ARStatusList status;
    EXPECT_TRUE(ImportDefinitionText(store->Db(), c.text(fits), &status)) << c.kind;
    EXPECT_FALSE(ImportDefinitionText(store->Db(), c.text(tooLong), &status)) << c.kind;
    ASSERT_FALSE(status.empty()) << c.kind;
    // The same status went through both imports, so the refusal is read from its last entry.
    const std::string reason = status.statusList.back().appendedText.value_or("");
    EXPECT_NE(reason.find("the " + std::string(c.kind) + " name \""), std::string::npos) << reason;
    EXPECT_NE(reason.find("\" has 508 bytes; a name has 1 to 254 bytes"), std::string::npos)
        << reason;
    EXPECT_EQ(reason.find("characters"), std::string::npos) << reason;
  }
}

TEST(BadDefinitionCorpus, EveryFileNamesWhatItExpects) {
  const auto folder = SourceDir() / "tests/arserver/data/bad_definitions";
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    ++files;
    EXPECT_EQ(ReadFileBytes(entry.path().string()).rfind("# expect ", 0), 0u) << entry.path();
  }
  // CorpusFiles drops a file whose first line has no readable number; equal counts show that none
  // went untested that way.
  EXPECT_EQ(files, CorpusFiles().size());
}

}  // namespace
