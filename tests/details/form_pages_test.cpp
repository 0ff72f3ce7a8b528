/*
 * Feeds hand-made index, results list and sort data to the functions that build form pages, using
 * a small field catalog in place of a server. Most cases turn on field 99, which the catalog
 * lacks, because the pages treat a lost field differently.
 */
#include "details/form_pages.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The third value is the data type: 6 comes out as "Selection" on the sort page.
FormFieldCatalog Catalog() {
  FormFieldCatalog catalog;
  catalog.fields = {{1, "Request ID", 4}, {7, "Status", 6}, {8, "Short Description", 4}};
  return catalog;
}

TEST(FormPages, ViewTypeTexts) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0", "None"},
      {"1", "Windows"},
      {"2", "Web (Fields Relative Position)"},
      {"3", "Web (Fields Fixed Position)"},
      {"4", "Wireless"},
      {"5", ""},
      {"", ""},
      {"12", ""}};
  for (const auto& [code, text] : cases) EXPECT_EQ(VuiTypeText(code), text) << code;
}

TEST(FormPages, IndexesNumberedFromOneWithoutFieldsTheFormLost) {
  arapi::ARIndexList indexes;
  // Field 99 is dropped from the first definition, and rows are numbered by position: "three"
  // becomes 1 and "one" becomes 2.
  indexes.indexList = {{{1, 99, 8}, true, "three"}, {{7}, false, "one"}};
  EXPECT_EQ(FormIndexesPage(indexes, Catalog()).table.rows,
            (Rows{{"1", "Yes", "Request ID; Short Description"}, {"2", "No", "Status"}}));
}

TEST(FormPages, ResultsListAndSortOfFieldsTheFormHasOrLost) {
  arapi::AREntryListFieldList listFields;
  // Here a lost field keeps its row and width, with an empty name.
  listFields.fieldsList = {{8, 40, " "}, {99, 10, ""}};
  EXPECT_EQ(ResultsListFieldsPage(listFields, Catalog()).table.rows,
            (Rows{{"Short Description", " ", "40"}, {"", "", "10"}}));
  arapi::ARSortList sortList;
  sortList.sortList = {{7, arapi::AR_SORT_ASCENDING}, {99, arapi::AR_SORT_DESCENDING}};
  EXPECT_EQ(SortPage(sortList, Catalog()).table.rows,
            (Rows{{"Status", "7", "Selection", "Ascending"}, {"", "99", "Unknown", "Descending"}}));
  EXPECT_TRUE(SortPage({}, Catalog()).table.rows.empty());
}

TEST(FormPages, ViewsStatementDoublesQuotes) {
  EXPECT_NE(FormViewsStatement("It's").find("b.name = 'It''s'"), std::string::npos);
  EXPECT_EQ(JoinTypeChoices(), (std::vector<std::string>{"Inner", "Outer"}));
}

}  // namespace
}  // namespace veltrane
