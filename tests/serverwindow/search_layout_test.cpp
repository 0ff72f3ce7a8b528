/*
 * Checks the search bar as a computed layout: an object type, a criteria record and the View By
 * tick decide which controls are visible and enabled, which text the search field shows and
 * whether it can be edited. The record also supplies the start texts and takes back what was
 * typed, with the criterion choosing the field in both directions.
 */
#include "serverwindow/search_layout.h"

#include <gtest/gtest.h>

#include "resources/ids.h"
#include "serverwindow/object_types.h"
#include "support/object_type_cases.h"

namespace veltrane {
namespace {

using testing::TypeAt;

// A record whose every text names its field, so a layout shows which field it took.
SearchCriteria Labelled(const std::string& criterion) {
  SearchCriteria r;
  r.criterion = criterion;
  r.description = "description";
  r.listValue = "listValue";
  r.nameText = "nameText";
  r.aliasText = "aliasText";
  r.modifiedByText = "modifiedByText";
  r.modifiedSinceText = "modifiedSinceText";
  r.fieldIdText = "fieldIdText";
  r.executeOnText = "executeOnText";
  r.changeHistoryText = "changeHistoryText";
  r.helpText = "helpText";
  r.imageTypeText = "imageTypeText";
  r.messageText = "messageText";
  r.messageNumberText = "messageNumberText";
  r.notificationText = "notificationText";
  return r;
}

TEST(SearchLayout, TextShownPerTypeAndCriterion) {
  struct Case {
    int type;
    const char* criterion;
    const char* shown;
    bool readOnly;
  };
  // A criterion without a text of its own shows the description, read-only. Values picked from a
  // list are read-only too, while typed values can be edited; Modified Since and Execute On have
  // their own texts and still cannot be typed into.
  const Case cases[] = {
      {0, "All", "description", true},
      {0, "Forms Containing Data", "description", true},
      {0, "Form Type", "description", true},
      {0, "Name", "nameText", false},
      {0, "Alias", "aliasText", false},
      {0, "Modified By", "modifiedByText", false},
      {0, "Modified Since", "modifiedSinceText", true},
      {0, "Change History", "changeHistoryText", false},
      {0, "Help Text", "helpText", false},
      {1, "Enabled", "description", true},
      {1, "Field ID", "fieldIdText", false},
      {1, "Execute On", "executeOnText", true},
      {1, "Action", "listValue", true},
      {2, "Disabled", "description", true},
      {2, "Execute On", "executeOnText", true},
      {3, "Escalation Type", "description", true},
      {3, "Action", "listValue", true},
      {4, "Empty Guides", "description", true},
      {5, "Help Text", "helpText", false},
      {6, "All", "description", true},
      {8, "Modified Since", "modifiedSinceText", true},
      {9, "Orphaned Menus", "description", true},
      {9, "Menu Type", "listValue", true},
      {10, "Field ID", "fieldIdText", false},
      {10, "Field Type", "listValue", true},
      {11, "Image Type", "imageTypeText", false},
      {11, "Change History", "changeHistoryText", false},
      {12, "Message Text", "messageText", false},
      {12, "Message Number", "messageNumberText", false},
      {12, "Message Type", "listValue", true},
      {13, "Notification Text", "notificationText", false},
      {13, "Notification Type", "listValue", true},
  };
  for (const Case& c : cases) {
    const SearchCriteria record = Labelled(c.criterion);
    const SearchBarLayout layout = LayoutSearchBar(TypeAt(c.type), &record, false);
    EXPECT_TRUE(layout.setsTexts);
    EXPECT_EQ(layout.criterionText, c.criterion);
    EXPECT_EQ(layout.searchText, c.shown) << c.type << " " << c.criterion;
    EXPECT_EQ(layout.searchReadOnly, c.readOnly) << c.type << " " << c.criterion;
    EXPECT_TRUE(layout.focusSearchText);
  }
}

TEST(SearchLayout, CriteriaATypeDoesNotOffer) {
  // Help Text is a criterion of forms and Execute On one of active links, but the lookup depends
  // on the type as well, so the same names give nothing for types 11 and 0.
  EXPECT_FALSE(TextOfCriterion(TypeAt(11), "Help Text"));
  EXPECT_FALSE(TextOfCriterion(TypeAt(12), "Name"));
  EXPECT_FALSE(TextOfCriterion(TypeAt(0), "Execute On"));
  EXPECT_FALSE(TextOfCriterion(TypeAt(14), "All"));
}

TEST(SearchLayout, ControlsAndViewByPerType) {
  using V = std::array<bool, kSearchControlCount>;
  //             expand crit   critBtn search text   viewBy sqlCmd check  sqlEdit run
  const V criteria{false, true, true, true, true, true, false, true, false, false};
  const V sql{true, false, false, false, false, false, true, false, true, true};
  const V none{};
  const SearchCriteria record = Labelled("All");
  for (int type = 0; type <= 16; ++type) {
    for (bool checked : {false, true}) {
      const SearchBarLayout layout = LayoutSearchBar(TypeAt(type), &record, checked);
      // Types 0 to 13 get the criteria controls, 14 the SQL ones, and 15 and 16 nothing. Type 14,
      // for example, fails the first test and passes the second, so it expects the expand, SQL
      // commands, SQL edit and run controls.
      const V& expected = type < 14 ? criteria : type == 14 ? sql : none;
      EXPECT_EQ(layout.visible, expected) << type;
      // From type 14 on no text is written and the focus stays away from the search field,
      // although a record was passed in.
      if (type >= 14) {
        EXPECT_FALSE(layout.setsTexts);
        EXPECT_FALSE(layout.focusSearchText);
        continue;
      }
      const bool offers = type == 1 || type == 2 || type == 3 || type == 4 || type == 5 ||
                          type == 10 || type == 12 || type == 13;
      EXPECT_EQ(layout.enabled[kViewByCheckControl], offers) << type;
      // The View By button needs both a type that offers it and the tick. Type 1 unticked has the
      // check box enabled and the button disabled; type 0 has both disabled even when ticked,
      // although both are visible.
      EXPECT_EQ(layout.enabled[kViewByControl], offers && checked) << type;
    }
  }
}

TEST(SearchLayout, ControlsOfTheBar) {
  const auto& controls = SearchBarControls();
  const int order[] = {ids::kExpandButton,      ids::kCriterionEdit, ids::kCriteriaButton,
                       ids::kSearchButton,      ids::kSearchEdit,    ids::kViewByButton,
                       ids::kSqlCommandsButton, ids::kViewByCheck,   ids::kSqlEdit,
                       ids::kRunSqlButton};
  // The position in this table matters beyond the drawing order: the same index constants pick a
  // control here and its entry in the layout's enabled array, so moving a control means moving its
  // constant too.
  for (int i = 0; i < kSearchControlCount; ++i) EXPECT_EQ(controls[i].id, order[i]);
  EXPECT_EQ(controls[kViewByCheckControl].caption, std::string("View By Selected Form(s)"));
  EXPECT_EQ(controls[kSearchTextControl].rect, (DialogRect{149, 34, 238, 13}));
  // The search and run buttons lie on the same spot.
  EXPECT_EQ(controls[kSearchControl].rect, controls[kRunSqlControl].rect);
  // The bar is 88 pixels high in the font it was drawn for.
  EXPECT_EQ(DialogToPixels(kSearchBarRect).height, 88);
  EXPECT_EQ(DialogToPixels(kSearchBarRect).width, 618);
}

TEST(SearchCriteria, StartRecords) {
  const SearchCriteria forms = StartCriteria(ObjectType::Forms, 1000, "then");
  EXPECT_EQ(forms.criterion, "All");
  EXPECT_EQ(forms.description, "Display all forms");
  EXPECT_EQ(forms.modifiedSinceTime, 1000u);
  EXPECT_EQ(forms.modifiedSinceText, "then");
  // The start description and AllDescription differ by one capital, images against Images. Both
  // spellings are pinned, so one cannot stand in for the other.
  EXPECT_EQ(StartCriteria(ObjectType::Images, 0, "").description, "Display all images");
  EXPECT_EQ(AllDescription(ObjectType::Images), "Display all Images");
  EXPECT_EQ(StartCriteria(ObjectType::Filters, 0, "").description,
            "All Filters based on \"View By\" settings");
  const SearchCriteria messages = StartCriteria(ObjectType::Messages, 1000, "then");
  // Messages get no start time: the 1000 and the text passed in are dropped, where forms keep
  // both.
  EXPECT_EQ(messages.modifiedSinceTime, 0u);
  EXPECT_TRUE(messages.modifiedSinceText.empty());
}

TEST(SearchCriteria, LosingTheFocusKeepsTypedTexts) {
  SearchCriteria record = Labelled("Name");
  StoreSearchText(record, ObjectType::Forms, "HPD:Help Desk");
  EXPECT_EQ(record.nameText, "HPD:Help Desk");
  record.criterion = "All";
  StoreSearchText(record, ObjectType::Forms, "typed over");
  EXPECT_EQ(record.description, "description");  // the list criteria keep nothing
  record.criterion = "Form Type";
  StoreSearchText(record, ObjectType::Forms, "Join");
  // Form Type has no field of its own and is kept in the description, the field the layout shows
  // for it.
  EXPECT_EQ(record.description, "Join");
  record.criterion = "Execute On";
  StoreSearchText(record, ObjectType::ActiveLinks, "Submit");
  EXPECT_EQ(record.executeOnText, "Submit");
  StoreSearchText(record, ObjectType::Filters, "Modify");
  // The layout shows an Execute On text for filters as it does for active links, but storing one
  // has no effect for filters, so Modify leaves the earlier Submit in place.
  EXPECT_EQ(record.executeOnText, "Submit");
}

}  // namespace
}  // namespace veltrane
