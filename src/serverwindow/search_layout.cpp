/*
 * Holds the fixed table of the search bar's controls and works out what the bar shows for an
 * object type. LayoutSearchBar touches no control: it returns flags and texts for the caller to
 * apply, taking the search text from the record field that TextOfCriterion names.
 */
#include "serverwindow/search_layout.h"

#include "resources/ids.h"
#include "serverwindow/object_types.h"

namespace veltrane {

const std::array<SearchControlInfo, kSearchControlCount>& SearchBarControls() {
  // The rows must keep the order of SearchControl, whose values index the layout's arrays. The
  // search and run SQL buttons have the same rectangle, which works because no layout shows both.
  static const std::array<SearchControlInfo, kSearchControlCount> controls = {{
      {ids::kExpandButton, "....", {390, 5, 15, 14}, 0, true},
      {ids::kCriterionEdit, "", {7, 34, 122, 13}, 0, true},
      {ids::kCriteriaButton, "", {132, 33, 15, 14}, ids::kIconCriteria, true},
      {ids::kSearchButton, "", {390, 33, 15, 14}, ids::kIconSearch, false},
      {ids::kSearchEdit, "", {149, 34, 238, 13}, 0, true},
      {ids::kViewByButton, "View By", {7, 7, 48, 13}, 0, false},
      {ids::kSqlCommandsButton, "", {390, 19, 15, 14}, ids::kIconSqlCommands, false},
      {ids::kViewByCheck, "View By Selected Form(s)", {58, 10, 130, 8}, 0, false},
      {ids::kSqlEdit, "", {7, 7, 380, 40}, 0, false},
      {ids::kRunSqlButton, "", {390, 33, 15, 14}, ids::kIconSearch, false},
  }};
  return controls;
}

DialogRect DialogToPixels(const DialogRect& rect) {
  constexpr int kCharWidth = 6, kCharHeight = 13;
  // Adding half the divisor rounds to the nearest pixel: a width of 15 gives (90 + 2) / 4 = 23,
  // and a height of 14 gives (182 + 4) / 8 = 23. This holds for values of zero and up.
  auto across = [](int units) { return (units * kCharWidth + 2) / 4; };
  auto down = [](int units) { return (units * kCharHeight + 4) / 8; };
  return {across(rect.x), down(rect.y), across(rect.width), down(rect.height)};
}

SearchBarLayout LayoutSearchBar(ObjectType objectType, const SearchCriteria* record,
                                bool viewByChecked) {
  SearchBarLayout layout;
  layout.enabled.fill(true);
  if (objectType == ObjectType::SqlResults) {
    for (SearchControl shown :
         {kSqlCommandsControl, kSqlEditControl, kRunSqlControl, kExpandControl}) {
      layout.visible[shown] = true;
    }
    // Leaves setsTexts false, so the criterion and search texts are not written for SQL Results.
    return layout;
  }
  // A missing record gives the same result as a type without criteria: everything hidden, and the
  // record is not read.
  if (!HasCriteria(objectType) || record == nullptr) return layout;

  for (SearchControl shown : {kCriteriaControl, kCriterionControl, kSearchTextControl,
                              kSearchControl, kViewByControl, kViewByCheckControl}) {
    layout.visible[shown] = true;
  }
  const bool viewBy = TypeOffersViewBy(objectType);
  layout.enabled[kViewByCheckControl] = viewBy;
  // The button needs both a type that offers View By and the checked box; a check left over from
  // another type does not enable it.
  layout.enabled[kViewByControl] = viewBy && viewByChecked;

  layout.setsTexts = true;
  layout.criterionText = record->criterion;
  // A criterion the type does not offer leaves the search text empty and editable.
  if (const auto text = TextOfCriterion(objectType, record->criterion)) {
    layout.searchText = record->*(text->field);
    layout.searchReadOnly = text->readOnly;
  }
  layout.focusSearchText = true;
  return layout;
}

}  // namespace veltrane
