/*
 * Checks the table that describes the details window of each object kind, and the lookups built on
 * it. A kind selects its layout, the layout names its pages, and the text of a tree item selects a
 * page by its position among the categories. The last test covers the decision that an object is
 * missing, made from the server's status list.
 */
#include "details/details_layout.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(DetailsLayout, EveryKindHasItsOwnLayoutWithItsFirstPageInTheTree) {
  for (int i = 0; i < kDetailsKindCount; ++i) {
    // Relies on the kinds being numbered from 0 without gaps up to kDetailsKindCount.
    const auto kind = static_cast<DetailsKind>(i);
    const DetailsViewLayout& layout = DetailsLayoutOf(kind);
    // Fails if a layout stands under the wrong kind, for example after a new kind is put in the
    // middle.
    EXPECT_EQ(layout.kind, kind) << layout.viewClass;
    ASSERT_TRUE(PageOfCategory(DetailsCategories(kind), layout.firstPage).has_value())
        << layout.viewClass;
    const std::vector<std::string> categories = DetailsCategories(kind);
    EXPECT_TRUE(PageOfCategory(categories, "Change History").has_value()) << layout.viewClass;
    // Forms are left out of this check alone; their Change History page is still required above.
    if (kind != DetailsKind::Form) {
      EXPECT_EQ(categories.back(), "Help Text") << layout.viewClass;
    }
  }
}

TEST(DetailsLayout, ActiveLinkWindow) {
  const DetailsViewLayout& layout = DetailsLayoutOf(DetailsKind::ActiveLink);
  EXPECT_EQ(DetailsCategories(DetailsKind::ActiveLink),
            (std::vector<std::string>{"General", "Actions", "Permissions", "Change History",
                                      "Help Text"}));
  EXPECT_EQ(layout.notFoundNumber, 346);
  EXPECT_EQ(layout.treeId, 1298);
  EXPECT_EQ(layout.frameSize.height, 655);
  EXPECT_EQ(layout.pageRect.height, 486);
  EXPECT_EQ(layout.pages[0].pageClass, "PPActivelinkBasic");
}

TEST(DetailsLayout, FirstPages) {
  EXPECT_EQ(FirstPageOf(DetailsKind::ActiveLink), 0u);
  // A field window opens on its second page, so the first page is not simply position 0.
  EXPECT_EQ(FirstPageOf(DetailsKind::Field), 1u);
  EXPECT_EQ(FirstPageOf(DetailsKind::Menu), 0u);
  EXPECT_EQ(DetailsLayoutOf(DetailsKind::Form).firstPage, "Views");
}

TEST(DetailsLayout, TreeItemTextPicksThePageExactly) {
  const std::vector<std::string> categories = DetailsCategories(DetailsKind::Filter);
  EXPECT_EQ(PageOfCategory(categories, "Actions"), 1u);
  EXPECT_EQ(PageOfCategory(categories, "Help Text"), 3u);
  // No trimming and no change of case: a tree text must equal the category letter for letter. A
  // text that matches nothing gives no page.
  EXPECT_FALSE(PageOfCategory(categories, "actions").has_value());
  EXPECT_FALSE(PageOfCategory(categories, "Actions ").has_value());
  EXPECT_FALSE(PageOfCategory(categories, "Permissions").has_value());
}

TEST(DetailsLayout, MissingObjectIsTheKindsNumberFirst) {
  auto status = [](std::vector<std::int32_t> numbers) {
    arapi::ARStatusList list;
    for (std::int32_t number : numbers) {
      list.statusList.push_back({arapi::AR_RETURN_ERROR, number, "text", std::nullopt});
    }
    return list;
  };
  EXPECT_TRUE(IsObjectMissing(status({346}), 346));
  EXPECT_TRUE(IsObjectMissing(status({346, 90}), 346));
  // The first message decides. The same two numbers in the other order mean that another error
  // came first, so the object is not taken as missing.
  EXPECT_FALSE(IsObjectMissing(status({90, 346}), 346));
  EXPECT_FALSE(IsObjectMissing(status({}), 346));
  EXPECT_FALSE(IsObjectMissing(status({323}), 346));
  EXPECT_FALSE(IsObjectMissing(status({0}), 0));  // kinds without a number never miss
}

}  // namespace
}  // namespace veltrane
