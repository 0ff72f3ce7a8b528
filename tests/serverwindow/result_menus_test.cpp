/*
 * Pins the context menu of the result lists: which commands an object type's menu holds, which of
 * them are greyed for the current selection, and when the menu opens at all. Greying depends on
 * the type, the number of selected rows and, for forms, the text of the type cell.
 */
#include "serverwindow/result_menus.h"

#include <gtest/gtest.h>

#include "resources/ids.h"
#include "serverwindow/object_types.h"

namespace veltrane {
namespace {

TEST(ResultMenus, GreyingTable) {
  using V = std::vector<int>;
  struct Case {
    int type;
    int selected;
    const char* typeCell;
    V greyed;
  };
  // The type cell is matched exactly, so "regular" in lower case loses record counting and data
  // browsing just as "View" does. With more than one row selected Copy Cell is greyed in each list
  // tried here, and forms lose their reference commands as well.
  const Case cases[] = {
      {0, 1, "Regular", {}},
      {0, 1, "Join", {}},
      {0, 0, "Regular", {}},
      {0, 1, "Display-Only", {ids::kCountRecords, ids::kBrowseData}},
      {0, 1, "View", {ids::kCountRecords, ids::kBrowseData}},
      {0, 1, "regular", {ids::kCountRecords, ids::kBrowseData}},
      {0,
       2,
       "Regular",
       {ids::kCountRecords, ids::kBrowseData, ids::kFormReferences, ids::kDirectlyRelated,
        ids::kCopyCell}},
      {1, 1, "", {}},
      {1, 3, "", {ids::kCopyCell}},
      {4, 1, "", {}},
      {5, 2, "", {ids::kCopyCell}},
      {7, 1, "", {ids::kWorkflow}},
      {8, 2, "", {ids::kCopyCell, ids::kWorkflow}},
      {14, 2, "", {ids::kCopyCell}},
  };
  for (const Case& c : cases) {
    // The vectors are compared element by element, so the order of the greyed commands counts too.
    EXPECT_EQ(GreyedResultCommands(*ObjectTypeAt(c.type), c.selected, c.typeCell), c.greyed)
        << c.type << " " << c.selected << " " << c.typeCell;
  }
}

TEST(ResultMenus, MenusPerType) {
  const std::vector<int> forms = {ids::kExportCsv,         ids::kExportFormsHtmlDetails,
                                  ids::kExportDefinitions, ids::kSelectAllRows,
                                  ids::kRemoveRows,        ids::kFormReferences,
                                  ids::kDirectlyRelated,   ids::kBrowseData,
                                  ids::kCountRecords,      ids::kCopyCell};
  EXPECT_EQ(CommandsOf(ResultListMenu(ObjectType::Forms)), forms);
  EXPECT_EQ(
      CaptionOf(ResultListMenu(ObjectType::Applications), ids::kExportApplicationsHtmlDetails),
      "HMTL Details");
  const std::vector<int> fields = {ids::kExportCsv,  ids::kExportHtml, ids::kSelectAllRows,
                                   ids::kRemoveRows, ids::kCopyCell,   ids::kFieldReferences};
  EXPECT_EQ(CommandsOf(ResultListMenu(ObjectType::Fields)), fields);
  EXPECT_EQ(CaptionOf(ResultListMenu(ObjectType::Images), ids::kExportImageFiles), "File");
  EXPECT_EQ(CaptionOf(ResultListMenu(ObjectType::SqlResults), ids::kConvertToDateTime),
            "Convert to Date/Time");
  EXPECT_EQ(CommandsOf(ResultListMenu(ObjectType::PackingLists)),
            CommandsOf(ResultListMenu(ObjectType::ActiveLinkGuides)));
  EXPECT_EQ(ResultListMenuNumber(ObjectType::WebServices), 50037);
  EXPECT_TRUE(ResultListMenu(ObjectType::None).empty());
}

TEST(ResultMenus, MenuOnlyOnARowOfAFilledList) {
  // The arguments are the row count and the row that was hit: -1 means no row, and an empty list
  // shows no menu even for row 0.
  EXPECT_TRUE(ShowsResultListMenu(3, 0));
  EXPECT_FALSE(ShowsResultListMenu(3, -1));
  EXPECT_FALSE(ShowsResultListMenu(0, 0));
}

}  // namespace
}  // namespace veltrane
