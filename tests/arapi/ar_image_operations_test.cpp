// Get image, get several images and list images, on the demo server's pictures.

#include <gtest/gtest.h>

#include "arvocab/ar_errors.h"
#include "arapi/ar_operations.h"
#include "support/demo_server_suite.h"

namespace {

using namespace arapi;
using namespace veltrane::testing;

// GoogleTest builds a new fixture object for each test, so the control and the status list start
// fresh. Within one test the same status list goes from call to call.
class ImageOperationsTest : public DemoServerSuite {
 protected:
  ARControlStruct m_control = UserControl("demo");
  ARStatusList m_status;
};

TEST_F(ImageOperationsTest, GetImageGivesTheBytesTypeAndCommonMembers) {
  ARImageDataStruct content;
  std::string type, checksum, description, help, owner, lastChanged, diary;
  ARTimestamp timestamp = 0;
  // The output pointers are optional one by one: the null before the status list skips that
  // output, and the call still fills the others.
  ASSERT_EQ(ARGetImage(&m_control, "HD Banner", &content, &type, &timestamp, &checksum,
                       &description, &help, &owner, &lastChanged, &diary, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_TRUE(m_status.empty());
  EXPECT_EQ(type, "jpg");
  // An assertion rather than an expectation, because the two index reads below need the bytes to
  // be there.
  ASSERT_GE(content.numItems(), 4u);
  EXPECT_EQ(content.bytes[0], 0xFF);
  EXPECT_EQ(content.bytes[1], 0xD8);  // a JPEG file
  EXPECT_EQ(checksum.size(), 32u);
  EXPECT_EQ(description, "The banner over the incident form's web view.");
  EXPECT_EQ(timestamp, 1700090000u);
  EXPECT_EQ(owner, "Demo");
  EXPECT_EQ(lastChanged, "Support");
  EXPECT_NE(diary.find("Support"), std::string::npos);
  // Asking for the content and the type only, as the image export does.
  ARImageDataStruct again;
  std::string againType;
  ASSERT_EQ(ARGetImage(&m_control, "HD Banner", &again, &againType, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  // The whole structure is compared, so asking for fewer outputs must not change the content.
  EXPECT_EQ(again, content);
}

TEST_F(ImageOperationsTest, AMissingImageSetsNoOutput) {
  // The three bytes, "kept" and 42 are markers. After the failed call they must still be there,
  // which shows that an output is written only once the image is found.
  ARImageDataStruct content{{1, 2, 3}};
  std::string type = "kept";
  ARTimestamp timestamp = 42;
  EXPECT_EQ(ARGetImage(&m_control, "Gone", &content, &type, &timestamp, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::ImageMissing));
  EXPECT_EQ(content.bytes, (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(type, "kept");
  EXPECT_EQ(timestamp, 42u);
  ARControlStruct wrong = ControlFor("demo", "Demo", "wrong password");
  EXPECT_EQ(ARGetImage(&wrong, "HD Logo", &content, &type, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::LoginFailed));
  EXPECT_EQ(type, "kept");
}

// The missing name stands in the middle on purpose. Every output list stays parallel to the
// request, so index 1 holds the gap (flag 0, type "", no bytes) and "HD Status: New/Open" stays at
// index 2.
TEST_F(ImageOperationsTest, GetSeveralKeepsAPlaceForAMissingName) {
  ARNameList names{{"HD Priority Bar", "Gone", "HD Status: New/Open"}};
  ARBooleanList exists;
  ARNameList found;
  ARTextStringList types, checksums;
  ARImageDataList contents;
  ASSERT_EQ(
      ARGetMultipleImages(&m_control, 0, &names, &exists, &found, &types, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, &checksums, &contents, &m_status),
      AR_RETURN_OK);
  EXPECT_EQ(exists.booleanList, (std::vector<std::uint8_t>{1, 0, 1}));
  EXPECT_EQ(found.nameList, names.nameList);
  EXPECT_EQ(types.stringList, (std::vector<std::string>{"bmp", "", "gif"}));
  EXPECT_EQ(checksums.stringList[1], "");
  EXPECT_EQ(contents.imageDataList[1].numItems(), 0u);
  // A GIF file opens with a six-byte signature, so comparing these bytes shows that the third
  // place holds the right picture and not a shifted one.
  EXPECT_EQ(std::string(contents.imageDataList[2].bytes.begin(),
                        contents.imageDataList[2].bytes.begin() + 6),
            "GIF89a");
  ARNameList all;
  // A null name list asks for every image. The six names agree with the unfiltered ARGetListImage
  // call in the next test.
  ASSERT_EQ(
      ARGetMultipleImages(&m_control, 0, nullptr, nullptr, &all, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
      AR_RETURN_OK);
  EXPECT_EQ(all.numItems(), 6u);
}

TEST_F(ImageOperationsTest, ListImagesByTypeAndTime) {
  ARNameList names;
  ASSERT_EQ(ARGetListImage(&m_control, 0, nullptr, &names, &m_status), AR_RETURN_OK);
  EXPECT_EQ(names.numItems(), 6u);
  const std::string png = "png";
  // Both filters apply together. HD Banner, stamped 1700090000, is later than 1700050000 but is a
  // jpg, so it stays out. The list still holds six names from the call before, and they must be
  // replaced, not added to.
  ASSERT_EQ(ARGetListImage(&m_control, 1700050000, &png, &names, &m_status), AR_RETURN_OK);
  EXPECT_EQ(names.nameList, (std::vector<std::string>{"HD Broken Picture", "O'Brien's Badge"}));
}

// The apostrophe in the image name has to survive the export text, the import and the lookup on
// the other server.
TEST_F(ImageOperationsTest, ExportAndImportCarryImagesByteForByte) {
  ARStructItemList items{{{AR_STRUCT_ITEM_IMAGE, "O'Brien's Badge", {}}}};
  std::string text;
  ARControlStruct admin = AdministratorControl("demo");
  ASSERT_EQ(ARExport(&admin, &items, nullptr, 0, 0, nullptr, &text, &m_status), AR_RETURN_OK);
  ARImageDataStruct before;
  ASSERT_EQ(ARGetImage(&admin, "O'Brien's Badge", &before, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  // The import goes to a second server, so the image read back there can only have come through
  // the exported text.
  SharedDemoServer::Servers().CreateServer("copy");
  ARControlStruct copy = AdministratorControl("copy");
  ASSERT_EQ(ARImport(&copy, text, &m_status), AR_RETURN_OK);
  ARImageDataStruct after;
  ASSERT_EQ(ARGetImage(&copy, "O'Brien's Badge", &after, nullptr, nullptr, nullptr, nullptr,
                       nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_EQ(after, before);
  // Only the name changes in the reused item list, so the error comes from the missing image and
  // not from the kind of item.
  items.structItemList[0].name = "Gone";
  EXPECT_EQ(ARExport(&admin, &items, nullptr, 0, 0, nullptr, &text, &m_status), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::ImageMissing));
}

}  // namespace
