/*
 * Fills a sample server with images and form entries made from a seed, then inspects what was
 * stored through ReadImages and through SQL on the forms' own tables. Two tests check kinds of
 * content, counts and ranges; exact equality is asked for only where two servers are filled from
 * the same seed and compared.
 */
#include "arserver/content_generator.h"

#include <gtest/gtest.h>

#include <map>

#include "arvocab/ar_errors.h"
#include "arserver/image_store.h"
#include "support/sample_definitions.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

using ContentGeneratorTest = SampleServerTest;

TEST_F(ContentGeneratorTest, ImagesAreRealPicturesOfEachTypeInTurn) {
  ARStatusList status;
  ASSERT_TRUE(GenerateImages(Db(), 3, 8, &status));
  const auto images = ReadImages(Db(), {});
  ASSERT_EQ(images.size(), 8u);
  const std::map<std::string, std::vector<std::uint8_t>> signatures = {
      {"png", {0x89, 'P', 'N', 'G'}},
      {"jpg", {0xFF, 0xD8, 0xFF, 0xE0}},
      {"gif", {'G', 'I', 'F', '8'}},
      {"bmp", {'B', 'M', 0x36, 0x00}}};
  std::map<std::string, int> types;
  for (const auto& image : images) {
    ++types[image->imageType];
    const auto& bytes = image->content.bytes;
    ASSERT_GE(bytes.size(), 4u);
    const auto& signature = signatures.at(image->imageType);
    // For a bitmap only the letters BM are compared, since the bytes after them hold the file's
    // size and vary with the picture.
    EXPECT_TRUE(std::equal(signature.begin(), signature.end() - (image->imageType == "bmp" ? 2 : 0),
                           bytes.begin()))
        << image->name;
  }
  EXPECT_EQ(types, (std::map<std::string, int>{{"bmp", 2}, {"gif", 2}, {"jpg", 2}, {"png", 2}}));
  EXPECT_EQ(images.front()->name, "Generated Image 00001");
}

TEST_F(ContentGeneratorTest, EntriesHoldValuesOfEachFieldsType) {
  ARStatusList status;
  ASSERT_TRUE(GenerateEntries(Db(), 5, {"Ticket", "Person", "Ticket Join"}, 4, 40, &status));
  // A form's entries live in a table named T plus its schemaId, so an id of 12 would give T12.
  const auto table = [&](const std::string& form) {
    return 'T' + Cells(Db(), "SELECT schemaId FROM arschema WHERE name = '" + form + "'").at(0);
  };
  EXPECT_EQ(Cells(Db(), "SELECT COUNT(*) FROM " + table("Ticket")),
            (std::vector<std::string>{"40"}));
  const int others = std::stoi(Cells(Db(), "SELECT COUNT(*) FROM " + table("Person")).at(0));
  EXPECT_LE(others, 8);
  // Selections hold a labelled number but now and then one without a label; diaries are diaries.
  const auto statuses = Cells(Db(), "SELECT DISTINCT C7 FROM " + table("Ticket") + " ORDER BY 1");
  EXPECT_GE(statuses.size(), 3u);
  // Cells shows an SQL NULL as the text "NULL"; a filled diary must contain the \x04 separator,
  // which plain text would lack.
  for (const auto& diary : Cells(Db(), "SELECT C536870920 FROM " + table("Ticket"))) {
    EXPECT_TRUE(diary == "NULL" || diary.find('\x04') != std::string::npos) << diary;
  }
}

TEST_F(ContentGeneratorTest, TheSameSeedGivesTheSameContent) {
  auto second = m_servers.CreateServer("other");
  StoreSamples(*second);
  ARStatusList status;
  ASSERT_TRUE(GenerateImages(Db(), 9, 4, &status));
  ASSERT_TRUE(GenerateEntries(Db(), 9, {"Ticket"}, 3, 0, &status));
  ASSERT_TRUE(GenerateImages(second->Db(), 9, 4, &status));
  ASSERT_TRUE(GenerateEntries(second->Db(), 9, {"Ticket"}, 3, 0, &status));
  // The table name comes from the first server's id but is used on both. That works because both
  // were given the same samples, so Ticket has the same id in each.
  const std::string entries =
      "SELECT * FROM " + std::string("T") +
      Cells(Db(), "SELECT schemaId FROM arschema WHERE name = 'Ticket'").at(0);
  EXPECT_EQ(Cells(Db(), entries), Cells(second->Db(), entries));
  EXPECT_EQ(ReadImages(Db(), {}), ReadImages(second->Db(), {}));
}

}  // namespace
