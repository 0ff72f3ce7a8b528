/*
 * Tests the conversions between object types and the texts shown for them: tree entries to types,
 * and types to the count pane and the root entry. Texts that match no type give None or nullopt,
 * and None in turn gives an empty pane text.
 */
#include "serverwindow/object_types.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(ObjectTypes, TreeTextsAndCountPane) {
  EXPECT_EQ(TypeOfTreeText("Fields"), ObjectType::Fields);
  EXPECT_EQ(TypeOfTreeText("SQL"), ObjectType::SqlResults);
  EXPECT_EQ(TypeOfTreeText("fields"), ObjectType::None);  // exact comparison
  EXPECT_EQ(TypeOfTreeText("my-server"), ObjectType::None);
  // "SQL" is a type of the tree but has no search criteria, so the two lookups differ for it.
  EXPECT_EQ(CriteriaTypeOfTreeText("SQL"), std::nullopt);
  EXPECT_EQ(CriteriaTypeOfTreeText("Notifications"), ObjectType::Notifications);

  EXPECT_EQ(CountPaneText(ObjectType::ActiveLinks, 12, 0), "Active Links: 12");
  // SQL results name both the rows displayed and the total, as the list may hold only part of
  // them.
  EXPECT_EQ(CountPaneText(ObjectType::SqlResults, 100, 250), "SQL Results: Displaying 100 of 250");
  EXPECT_EQ(CountPaneText(ObjectType::None, 3, 0), "");
  EXPECT_EQ(WithUnreadObjects("Filters: 21", 3), "Filters: 21 (3 could not be read)");
  EXPECT_EQ(WithUnreadObjects("Filters: 21", 0), "Filters: 21");
  EXPECT_EQ(FailedSearchPaneText(ObjectType::ActiveLinks), "Active Links: search failed");
  EXPECT_EQ(FailedSearchPaneText(ObjectType::None), "");
}

TEST(ObjectTypes, RootShowsAtMost64Characters) {
  EXPECT_EQ(RootText(std::string(70, 's')), std::string(64, 's'));
  EXPECT_EQ(RootText("arserver"), "arserver");
  // A cut never splits a letter: 63 letters and then a two-byte one.
  const std::string name = std::string(63, 'a') + "\xC3\xA9" + "z";
  // The result has 65 bytes but 64 characters, so the limit counts characters and only the "z" is
  // dropped.
  EXPECT_EQ(RootText(name), std::string(63, 'a') + "\xC3\xA9");
}

}  // namespace
}  // namespace veltrane
