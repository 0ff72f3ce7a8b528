/*
 * Pins down the byte format of the saved HTML options and how loading copes with bad input. The
 * first tests turn settings into bytes and parse them back in memory, including bytes cut off at
 * chosen places. The later ones go through real files in a temporary folder, with a scripted user
 * interface that records the error boxes. A missing file leaves the caller's record alone, while a
 * damaged or unreadable one replaces it with what could be read plus defaults.
 */
#include "htmldoc/html_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "support/odd_files.h"
#include "support/scripted_ui.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

// Gives the four bytes lowest first, whatever the byte order of the machine: 1 becomes 01 00 00
// 00. The cast to unsigned comes before the shift so that a negative value shifts in zeros.
std::string Int32(std::int32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i)
    bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
  return bytes;
}

// The defaults are 87 bytes: eleven switches on, summary-first off, then the two texts after
// their one-byte lengths.
TEST(HtmlSettingsTest, DefaultsAreTheDialogsAndTheirFileIs87Bytes) {
  const HtmlSettings defaults;
  std::string expected;
  for (int i = 0; i < 11; ++i) expected += Int32(1);
  expected += Int32(0);
  // The length byte is a string of its own because a hex escape takes every hex digit that
  // follows, and the "Ac" of "Action" would become part of it. The sizes add up as 48 + 1 + 21 + 1
  // + 16 = 87.
  expected += std::string(1, '\x15') + "Action Request System";
  expected += std::string(1, '\x10') + "Object Reference";
  EXPECT_EQ(HtmlOptionsBytes(defaults), expected);
  EXPECT_EQ(expected.size(), 87u);
}

// Each switch at its offset: the file keeps web services (24) before menus (28), and the layout
// switches after the nine object switches.
TEST(HtmlSettingsTest, EachSwitchHasItsOffset) {
  // The member pointer lets one loop change any switch by its field.
  struct Case {
    std::int32_t HtmlSettings::*member;
    std::size_t offset;
  };
  const Case cases[] = {
      {&HtmlSettings::forms, 0},
      {&HtmlSettings::activeLinks, 4},
      {&HtmlSettings::filters, 8},
      {&HtmlSettings::escalations, 12},
      {&HtmlSettings::activeLinkGuides, 16},
      {&HtmlSettings::filterGuides, 20},
      {&HtmlSettings::webServices, 24},
      {&HtmlSettings::menus, 28},
      {&HtmlSettings::fields, 32},
      {&HtmlSettings::includeBanner, 36},
      {&HtmlSettings::includeSummary, 40},
      {&HtmlSettings::summaryBeforeNavigation, 44},
  };
  for (const Case& c : cases) {
    HtmlSettings settings;
    // Flips the switch against its default, so that summaryBeforeNavigation, which starts at 0,
    // changes as well.
    settings.*c.member = settings.*c.member != 0 ? 0 : 1;
    const std::string bytes = HtmlOptionsBytes(settings);
    const std::string defaults = HtmlOptionsBytes(HtmlSettings());
    for (std::size_t at = 0; at < 48; at += 4) {
      // Both sides are true or false: the four bytes must match the defaults everywhere except at
      // the switch's own offset. A switch written to a second place would fail too.
      EXPECT_EQ(bytes.substr(at, 4) == defaults.substr(at, 4), at != c.offset)
          << c.offset << " " << at;
    }
    const HtmlOptionsRead read = ParseHtmlOptions(bytes);
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(read.settings, settings) << c.offset;
  }
}

TEST(HtmlSettingsTest, TextsOfEveryLengthReadBack) {
  // 255 is the largest value one length byte can hold and 254 lies just below it, while 70000 is
  // also more than 16 bits can hold. Zero covers the empty text.
  for (const std::size_t length :
       {std::size_t{0}, std::size_t{254}, std::size_t{255}, std::size_t{70000}}) {
    HtmlSettings settings;
    settings.title = std::string(length, 'T');
    settings.subTitle = "Sous-titre \xC3\xA9";
    const std::string bytes = HtmlOptionsBytes(settings);
    if (length == 0) {
      // Byte 48 is the first one after the twelve switches, the title's length.
      EXPECT_EQ(bytes[48], '\0');
    }
    const HtmlOptionsRead read = ParseHtmlOptions(bytes);
    ASSERT_TRUE(read.complete) << length;
    EXPECT_EQ(read.settings, settings) << length;
  }
}

// Bytes that end early keep the values read before the end; the rest take the defaults.
TEST(HtmlSettingsTest, ShortBytesKeepWhatWasReadBeforeTheDamage) {
  HtmlSettings changed;
  changed.forms = 0;
  changed.menus = 0;
  changed.summaryBeforeNavigation = 1;
  changed.title = "Mine";
  changed.subTitle = "Also mine";
  const std::string bytes = HtmlOptionsBytes(changed);
  // Expected after four bytes: forms is read as 0, while menus and the rest are back at their
  // defaults although the full bytes hold other values.
  HtmlSettings firstSwitch;
  firstSwitch.forms = 0;
  HtmlSettings switchesOnly = changed;
  switchesOnly.title = HtmlSettings().title;
  switchesOnly.subTitle = HtmlSettings().subTitle;
  HtmlSettings withTitle = changed;
  withTitle.subTitle = HtmlSettings().subTitle;
  // Three bytes are not yet a switch, four are the first one, and 48 are all twelve. The title
  // takes its length byte and four letters, so 52 cuts it after "Min" and the default stands,
  // while 53 completes "Mine". One byte short of the end drops the whole sub title: no text is
  // kept in part.
  const struct {
    std::size_t keep;
    HtmlSettings expected;
  } cases[] = {
      {0, HtmlSettings()},
      {3, HtmlSettings()},
      {4, firstSwitch},
      {48, switchesOnly},
      {52, switchesOnly},
      {53, withTitle},
      {bytes.size() - 1, withTitle},
  };
  for (const auto& c : cases) {
    const HtmlOptionsRead read = ParseHtmlOptions(bytes.substr(0, c.keep));
    EXPECT_FALSE(read.complete) << c.keep;
    EXPECT_EQ(read.settings, c.expected) << c.keep;
  }
  // Bytes after the sub title are not read.
  EXPECT_TRUE(ParseHtmlOptions(bytes + "more").complete);
}

class HtmlOptionsFileTest : public ::testing::Test {
 protected:
  std::string Path() const { return m_folder.File("htmloptions.dat"); }

  testing::ScriptedUi ui;
  testing::TempFolder m_folder;
  // Declared after ui because members are built in order and destroyed in reverse, so the object
  // it refers to exists for its whole life.
  ScopedUi m_installed{ui};
};

TEST_F(HtmlOptionsFileTest, SavedFileReadsBackByteForByte) {
  HtmlSettings settings;
  settings.webServices = 0;
  settings.summaryBeforeNavigation = 1;
  settings.subTitle.clear();
  ASSERT_EQ(SaveHTMLOptionsTo(Path(), settings), 1);
  EXPECT_EQ(testing::ReadFileBytes(Path()), HtmlOptionsBytes(settings));
  HtmlSettings read;
  // A value that the file does not hold, to show that the load replaces it.
  read.title = "before";
  EXPECT_EQ(LoadHTMLOptionsFrom(Path(), &read), 1);
  EXPECT_EQ(read, settings);
  EXPECT_TRUE(ui.messages.empty());
}

// Returns 0 like a damaged file, but without a message and without setting defaults, so the
// caller's values stay in force.
TEST_F(HtmlOptionsFileTest, MissingFileLeavesTheRecordAndSaysNothing) {
  HtmlSettings settings;
  settings.title = "kept";
  EXPECT_EQ(LoadHTMLOptionsFrom(Path(), &settings), 0);
  EXPECT_EQ(settings.title, "kept");
  EXPECT_TRUE(ui.messages.empty());
}

// A file of the twelve switches alone reads as damaged: an error box, the switches it holds
// and the default texts.
TEST_F(HtmlOptionsFileTest, DamagedFileShowsAnErrorAndKeepsWhatItHolds) {
  HtmlSettings changed;
  changed.fields = 0;
  testing::WriteFileBytes(Path(), HtmlOptionsBytes(changed).substr(0, 48));
  HtmlSettings settings;
  // Must be gone after the load: the file holds no title, so the default takes its place even
  // though the load returns 0.
  settings.title = "before";
  EXPECT_EQ(LoadHTMLOptionsFrom(Path(), &settings), 0);
  EXPECT_EQ(settings, changed);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].isError);
  EXPECT_NE(ui.messages[0].text.find(Path()), std::string::npos);
}

// A folder, a pipe without writer or an endless device in the file's place is not read: the
// load returns at once with the defaults and says why, and the thing stays.
TEST_F(HtmlOptionsFileTest, SomethingOtherThanAFileIsNotRead) {
  for (const testing::OddFile kind : testing::OddFiles()) {
    testing::TempFolder folder;
    const std::string path = folder.File("htmloptions.dat");
    testing::MakeOddFile(path, kind);
    // Cleared for each kind, so that the count of one below belongs to this load alone.
    ui.ClearRecords();
    HtmlSettings settings;
    settings.title = "before";
    EXPECT_EQ(LoadHTMLOptionsFrom(path, &settings), 0) << testing::OddFileName(kind);
    EXPECT_EQ(settings, HtmlSettings()) << testing::OddFileName(kind);
    ASSERT_EQ(ui.messages.size(), 1u) << testing::OddFileName(kind);
    EXPECT_TRUE(ui.messages[0].isError);
    EXPECT_NE(ui.messages[0].text.find(path), std::string::npos);
    EXPECT_TRUE(testing::IsOddFile(path, kind)) << testing::OddFileName(kind);
  }
}

TEST_F(HtmlOptionsFileTest, UnwritableFolderSavesNothingAndKeepsTheOldFile) {
  ASSERT_EQ(SaveHTMLOptionsTo(Path(), HtmlSettings()), 1);
  // The folder "missing" was never created, so the save has nowhere to write and returns 0. The
  // file saved one level above must not change.
  EXPECT_EQ(SaveHTMLOptionsTo(m_folder.File("missing/htmloptions.dat"), HtmlSettings()), 0);
  EXPECT_EQ(testing::ReadFileBytes(Path()), HtmlOptionsBytes(HtmlSettings()));
}

}  // namespace
}  // namespace veltrane
