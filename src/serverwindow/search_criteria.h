#pragma once
// What the search bar keeps per object type: the chosen criterion and the text typed for each
// criterion, so that coming back to a type or a criterion shows what was typed before.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/object_type.h"

namespace veltrane {

/// The criteria record of one object type (0 to 13). One record type serves every object type;
/// each type uses the fields its criteria show.
struct SearchCriteria {
  std::string criterion;    ///< the name of the current criterion ("All", "Name", ...)
  std::string description;  ///< the read-only text of the list criteria
  std::string listValue;    ///< the chosen action, menu, field, message or notification type
  std::string nameText;
  std::string aliasText;
  std::string modifiedByText;
  std::string modifiedSinceText;
  std::string fieldIdText;
  std::string executeOnText;
  std::uint32_t modifiedSinceTime = 0;  ///< seconds since 1970 (the low 32 bits)
  std::string changeHistoryText;
  std::string helpText;
  std::string imageTypeText;
  std::string messageText;
  std::string messageNumberText;
  std::string notificationText;

  bool operator==(const SearchCriteria&) const = default;
};

/// Where the search text of a criterion comes from and whether the person may type it.
struct CriterionText {
  std::string SearchCriteria::*field = nullptr;
  bool readOnly = false;
  /// Whether the text is written back into the field when the search text loses the focus.
  bool stored = false;
};

/// The search text of the criterion of the object type; no value for a criterion the type does
/// not offer.
std::optional<CriterionText> TextOfCriterion(ObjectType objectType, std::string_view criterion);

/// The description "All" gives when it is chosen from the criteria menu ("Display all forms",
/// "All Active Links based on "View By" settings", ...); empty for types outside 0 to 13.
std::string AllDescription(ObjectType objectType);

/// The record a new search bar starts with: criterion "All" and the type's description (Images:
/// "Display all images"); types 0 to 11 also Modified Since now (time and its text).
SearchCriteria StartCriteria(ObjectType objectType, std::uint32_t now, const std::string& nowText);

/// The search text loses the focus: keeps the text in the field the criterion shows, when that
/// criterion keeps its text.
void StoreSearchText(SearchCriteria& record, ObjectType objectType, const std::string& text);

}  // namespace veltrane
