/*
 * Stores images through ImageWriter and reads them back whole with ReadImages, by name with
 * ListImageNames, and by SQL on the image table. The name is the key: storing it again replaces
 * the content under the same imageId. Names and types are checked before anything is stored, and a
 * refusal is reported in the caller's status list. ImageChecksum is tested by itself, without a
 * database.
 */
#include "arserver/image_store.h"

#include <gtest/gtest.h>

#include "arvocab/ar_errors.h"
#include "support/sample_definitions.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

// Fills in fixed details around the three values that vary, so two calls with the same arguments
// give equal images.
ARImageDefinition Image(const std::string& name, const std::string& type,
                        std::vector<std::uint8_t> bytes) {
  ARImageDefinition image;
  image.name = name;
  image.imageType = type;
  image.description = "The picture of " + name;
  image.content.bytes = std::move(bytes);
  image.info.timestamp = 1700000000;
  image.info.owner = "Demo";
  image.info.lastChanged = "Support";
  // The literal is cut after each \x04 because a hex escape takes in all hex digits that follow;
  // joined to Demo it would swallow the D and the e.
  image.info.changeDiary =
      "1700000000\x04"
      "Demo\x04"
      "Drawn.\x03";
  return image;
}

class ImageStoreTest : public SampleServerTest {
 protected:
  // Opens a new writer for each image, so whatever a later Put knows of an earlier one comes from
  // the database.
  bool Put(const ARImageDefinition& image, ARStatusList* status) {
    ImageWriter writer(Db());
    return writer.Put(image, status);
  }
};

TEST_F(ImageStoreTest, AnImageComesBackAsStoredAndItsRowIsDerived) {
  std::vector<std::uint8_t> bytes;
  // The cast keeps the value modulo 256, so i = 37 gives 259 and is stored as 3. As 7 is odd, the
  // 512 steps reach each byte value twice, zero included.
  for (int i = 0; i < 512; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7));
  const auto image = Image("Logo", "png", bytes);
  ARStatusList status;
  ASSERT_TRUE(Put(image, &status));
  ASSERT_TRUE(Put(Image("Banner", "jpg", {1, 2, 3}), &status));
  EXPECT_EQ(ReadImages(Db(), {"Logo"}).front(), image);
  EXPECT_EQ(
      Cells(Db(),
            "SELECT name, imageType, description, timestamp, lastChanged FROM image "
            "WHERE name = 'Logo'"),
      (std::vector<std::string>{"Logo", "png", "The picture of Logo", "1700000000", "Support"}));
  // A name that is not stored leaves an empty place instead of shortening the result. An empty
  // list of names, as below, reads all images.
  const auto several = ReadImages(Db(), {"Banner", "Gone", "Logo"});
  ASSERT_EQ(several.size(), 3u);
  EXPECT_EQ(several[0]->name, "Banner");
  EXPECT_FALSE(several[1].has_value());
  EXPECT_EQ(several[2]->content.bytes, bytes);
  EXPECT_EQ(ReadImages(Db(), {}).size(), 2u);
}

TEST_F(ImageStoreTest, StoringANameAgainKeepsItsId) {
  ARStatusList status;
  ASSERT_TRUE(Put(Image("Logo", "png", {1}), &status));
  const auto id = Cells(Db(), "SELECT imageId FROM image WHERE name = 'Logo'");
  ASSERT_TRUE(Put(Image("Logo", "gif", {2, 3}), &status));
  // Without a WHERE clause the two cells also show that the second Put added no row.
  EXPECT_EQ(Cells(Db(), "SELECT imageId, imageType FROM image"),
            (std::vector<std::string>{id.at(0), "gif"}));
  EXPECT_EQ(ReadImages(Db(), {"Logo"}).front()->content.bytes, (std::vector<std::uint8_t>{2, 3}));
}

TEST_F(ImageStoreTest, NamesAndTypesThatCannotBeFilesAreRefused) {
  // The type may be neither empty nor eleven letters long, nor hold a dot or slash. For the name,
  // 255 characters are too many, while 254 are accepted at the end.
  const std::pair<std::string, std::string> cases[] = {
      {"", "png"},   {std::string(255, 'x'), "png"}, {"Slash", "../png"}, {"Dot", "p.ng"},
      {"Empty", ""}, {"Long", "abcdefghijk"},
  };
  for (const auto& [name, type] : cases) {
    // A new list for each case, so an error left by the case before cannot satisfy the check.
    ARStatusList status;
    EXPECT_FALSE(Put(Image(name, type, {1}), &status)) << name;
    EXPECT_TRUE(HasARError(status, ARError::BadArgument)) << name;
  }
  EXPECT_EQ(Cells(Db(), "SELECT COUNT(*) FROM sv_image"), (std::vector<std::string>{"0"}));
  ARStatusList status;
  EXPECT_TRUE(Put(Image(std::string(254, 'x'), "JPEG2", {1}), &status));
}

TEST_F(ImageStoreTest, ListsByTypeAndTime) {
  ARStatusList status;
  auto old = Image("Old", "png", {1});
  old.info.timestamp = 1600000000;
  ASSERT_TRUE(Put(old, &status));
  ASSERT_TRUE(Put(Image("New", "png", {1}), &status));
  ASSERT_TRUE(Put(Image("Other", "bmp", {1}), &status));
  const std::string png = "png";
  // A time of 0 and a null type filter nothing. The names come back sorted, not in the order
  // stored, which was Old, New, Other.
  EXPECT_EQ(ListImageNames(Db(), 0, nullptr), (std::vector<std::string>{"New", "Old", "Other"}));
  EXPECT_EQ(ListImageNames(Db(), 0, &png), (std::vector<std::string>{"New", "Old"}));
  // The time lies between Old at 1600000000 and New at 1700000000, so only New is left.
  EXPECT_EQ(ListImageNames(Db(), 1650000000, &png), (std::vector<std::string>{"New"}));
}

TEST(ImageChecksumTest, IsADigestOfTheBytes) {
  const auto a = ImageChecksum({{1, 2, 3}});
  EXPECT_EQ(a.size(), 32u);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(ImageChecksum({{1, 2, 3}}), a);
  EXPECT_NE(ImageChecksum({{1, 2, 4}}), a);
}

}  // namespace
