/*
 * Runs the image searches against the demo server and checks which images are listed, in what
 * order, and how each load ends. A search that finds nothing or fails empties the list, while a
 * refused or cancelled one leaves the earlier rows. Those tests therefore put in a row beforehand
 * and look at whether it survived.
 */
#include "loaders/image_loaders.h"

#include <gtest/gtest.h>

#include "common/texts/time_texts.h"
#include "support/loader_fixture.h"

namespace veltrane {
namespace {

using testing::DemoLoaderTest;
namespace Column = ImageListColumn;

class ImageLoadersTest : public DemoLoaderTest {
 protected:
  ImageLoadersTest() { objectType = ObjectType::Images; }
};

// In name order, as the list is expected to show them.
const std::vector<std::string> kDemoImages = {
    "HD Banner",       "HD Broken Picture",   "HD Logo",
    "HD Priority Bar", "HD Status: New/Open", "O'Brien's Badge"};

TEST_F(ImageLoadersTest, AllListsEveryImageOnceWhateverTheViewBy) {
  const std::string clause = "((schemaId = " + FormId("HD Console") + "))";
  EXPECT_EQ(LoadImages(Target(clause), "All", "Display all images").end, LoadEnd::Listed);
  EXPECT_EQ(Names(), kDemoImages);
  const auto row = RowNamed("HD Logo");
  ASSERT_EQ(row.size(), 5u);
  EXPECT_EQ(row[Column::ImageType], "png");
  EXPECT_EQ(row[Column::Description], "The help desk's logo, shown on the console form.");
  // Formatted by the same function, so the check does not depend on the machine's time zone.
  EXPECT_EQ(row[Column::Modified], FormatTimestamp(false, 1700000400));
  EXPECT_EQ(row[Column::ModifiedBy], "Demo");
  ASSERT_EQ(ui.progresses.size(), 1u);
  EXPECT_EQ(ui.progresses.front().texts.front(), "Processing Images.....");
  // One statement supplies all the columns; no image needs a read of its own.
  EXPECT_EQ(counts.statements, 1);
}

TEST_F(ImageLoadersTest, EachCriterionPicksItsImages) {
  const struct {
    const char* criterion;
    const char* text;
    std::vector<std::string> images;
  } cases[] = {
      {"Image Type", "gif", {"HD Status: New/Open"}},
      {"Image Type", "GIF", {}},  // the type as stored
      {"Name",
       "HD %",
       {"HD Banner", "HD Broken Picture", "HD Logo", "HD Priority Bar", "HD Status: New/Open"}},
      {"Name", "O'Brien%", {"O'Brien's Badge"}},  // the quote reaches the server doubled
      {"Modified By", "Sup%", {"HD Banner", "HD Priority Bar"}},  // a pattern, unlike others
      {"Modified By", "Support", {"HD Banner", "HD Priority Bar"}},
      {"Change History",
       "DREW THE",
       {"HD Banner", "HD Logo", "HD Priority Bar", "HD Status: New/Open", "O'Brien's Badge"}},
      {"Change History", "nobody wrote this", {}},
  };
  for (const auto& c : cases) {
    LoadImages(Target(), c.criterion, c.text);
    EXPECT_EQ(Names(), c.images) << c.criterion << " " << c.text;
  }
  // Cases that match nothing are among those above, so an empty result is not reported as an
  // error.
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(ImageLoadersTest, ModifiedSinceIncludesTheChosenSecond) {
  LoadImagesModifiedSince(Target(), 1700100000);
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD Broken Picture", "O'Brien's Badge"}));
  // Times past 2038 go through whole: nothing is changed that late.
  FillEarlierRow();
  ui.ClearRecords();
  EXPECT_EQ(LoadImagesModifiedSince(Target(), 4102444800).end, LoadEnd::NoRows);
  EXPECT_EQ(list.RowCount(), 0);
  EXPECT_TRUE(ui.progresses.empty());
  // The empty result alone does not show which number was sent. 4102444800 is above 2147483647,
  // the largest signed 32-bit value, so the statement's text is checked too.
  EXPECT_NE(ImagesModifiedSinceStatement(4102444800).find(">= 4102444800"), std::string::npos);
}

TEST_F(ImageLoadersTest, AnUnknownCriterionLeavesTheListAsItWas) {
  FillEarlierRow();
  // A criterion that the form searches know but the image searches do not.
  EXPECT_EQ(LoadImages(Target(), "Help Text", "x").end, LoadEnd::Refused);
  EXPECT_EQ(Names(), std::vector<std::string>{"Earlier Row"});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(ui.messages[0].isError);
}

TEST_F(ImageLoadersTest, AFailingStatementIsShownAndEmptiesTheList) {
  FillEarlierRow();
  LoaderTarget target = Target();
  target.control = testing::UserControl("demo");  // direct SQL is for administrators
  EXPECT_EQ(LoadImages(target, "All", "").end, LoadEnd::Failed);
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(ui.statusLists.size(), 1u);
}

TEST_F(ImageLoadersTest, CancelKeepsTheListAndStopListsWhatWasRead) {
  FillEarlierRow();
  // Cancelled while rows are being read, so the new rows must not have replaced the list yet.
  ui.progressScript.cancelAt = 2;
  EXPECT_EQ(LoadImages(Target(), "All", "").end, LoadEnd::Cancelled);
  EXPECT_EQ(Names(), std::vector<std::string>{"Earlier Row"});
  // Stop at 2, and -1 for no cancel, which also clears the setting of the run before.
  ui.progressScript = {2, -1};
  EXPECT_EQ(LoadImages(Target(), "All", "").end, LoadEnd::Stopped);
  // Positions count from 0, so a stop at 2 keeps rows 0, 1 and 2 of the six images.
  EXPECT_EQ(list.RowCount(), 3);
}

}  // namespace
}  // namespace veltrane
