/*
 * Loads images from the demo server by name and checks that LoadImageDetails fills the bytes,
 * type, description, help and history, or leaves the image's values empty with a status when the
 * name is unknown.
 */
#include "details/image_details.h"

#include <gtest/gtest.h>

#include "arapi/ar_operations.h"
#include "common/texts/time_texts.h"
#include "support/demo_server_suite.h"
#include "support/test_server.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;

class ImageDetailsTest : public testing::DemoServerSuite {};

TEST_F(ImageDetailsTest, TheBytesAndTextsOfTheImage) {
  const ImageDetails details = LoadImageDetails(AdministratorControl("demo"), "HD Logo");
  EXPECT_TRUE(details.getStatus.empty());
  EXPECT_EQ(details.imageType, "png");
  ASSERT_GE(details.bytes.size(), 8u);
  // A PNG file starts with the byte 0x89 followed by the letters PNG, so index 1 holds the P; the
  // size assertion above keeps the index in range.
  EXPECT_EQ(details.bytes[1], 'P');  // the PNG signature: the bytes as stored
  EXPECT_EQ(details.description, "The help desk's logo, shown on the console form.");
  EXPECT_EQ(details.help, "Drawn for the demo server.");
  EXPECT_EQ(details.history.lastChangedTime, FormatTimestamp(false, 1700000400));
  EXPECT_NE(details.history.diary.find("Drew the picture."), std::string::npos);
}

TEST_F(ImageDetailsTest, AMissingImageGivesEmptyPages) {
  const ImageDetails details = LoadImageDetails(AdministratorControl("demo"), "No Such Image");
  // The result is a plain struct and not an optional, so getStatus is what tells a missing image
  // from an empty one.
  EXPECT_FALSE(details.getStatus.empty());
  EXPECT_TRUE(details.bytes.empty());
  EXPECT_TRUE(details.imageType.empty());
  EXPECT_TRUE(details.history.lastChangedTime.empty());
  EXPECT_TRUE(details.description.empty());
}

}  // namespace
}  // namespace veltrane
