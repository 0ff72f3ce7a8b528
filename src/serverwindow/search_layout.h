#pragma once
// The search bar's controls and what it shows for each object type: which controls show, which
// are enabled, the criterion, the search text and whether it can be typed.

#include <array>
#include <string>

#include "common/object_type.h"
#include "serverwindow/search_criteria.h"

namespace veltrane {

/// The search bar's controls, in the order they are bound.
enum SearchControl {
  kExpandControl,       ///< "...." (50419): the text editor on the SQL statement
  kCriterionControl,    ///< read-only box naming the criterion (50392)
  kCriteriaControl,     ///< pops up the criteria menu (50181)
  kSearchControl,       ///< runs the search (50191)
  kSearchTextControl,   ///< the search text (50423)
  kViewByControl,       ///< "View By" (50330)
  kSqlCommandsControl,  ///< the SQL Commands dialog (50237)
  kViewByCheckControl,  ///< "View By Selected Form(s)" (50235)
  kSqlEditControl,      ///< the SQL statement (50222)
  kRunSqlControl,       ///< runs the SQL statement (50224)
  kSearchControlCount
};

/// A rectangle in dialog units (a quarter of the average character width across, an eighth of
/// the character height down).
struct DialogRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const DialogRect&) const = default;
};

/// One control: its id, caption (empty for picture buttons and edits), place and size, the
/// picture of picture buttons (0 for none) and whether it shows before any layout ran.
struct SearchControlInfo {
  int id;
  const char* caption;
  DialogRect rect;
  int icon;
  bool visibleAtFirst;
};

/// The ten controls in binding order.
const std::array<SearchControlInfo, kSearchControlCount>& SearchBarControls();

/// The size of the search bar in dialog units.
inline constexpr DialogRect kSearchBarRect = {0, 0, 412, 54};

/// A dialog-unit rectangle in pixels of the font the bar was drawn for (8-point "MS Sans
/// Serif": 6 x 13 pixels a character at 96 dots an inch).
DialogRect DialogToPixels(const DialogRect& rect);

/// What the bar shows for one object type.
struct SearchBarLayout {
  std::array<bool, kSearchControlCount> visible{};
  std::array<bool, kSearchControlCount> enabled{};
  bool setsTexts = false;  ///< whether the texts below are written into the controls
  std::string criterionText;
  std::string searchText;
  bool searchReadOnly = false;
  bool focusSearchText = false;
};

/// The layout of the type: types 0 to 13 show the record's criterion (record must then be
/// given), SQL Results the SQL controls, any other type nothing. viewByChecked is the state of
/// the check box, which enables the View By button.
SearchBarLayout LayoutSearchBar(ObjectType objectType, const SearchCriteria* record,
                                bool viewByChecked);

}  // namespace veltrane
