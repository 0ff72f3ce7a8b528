#pragma once
// The names and tree items a server window shows for its object types.

#include <optional>
#include <string>
#include <string_view>

#include "common/object_type.h"

namespace veltrane {

/// The plural name of types 0 to 14 ("Forms" ... "SQL Results"); empty for any other.
std::string_view PluralTypeName(ObjectType objectType);

/// One item of the object tree below the root.
struct TreeItem {
  const char* text;
  int image;  ///< index in the tree's picture strip
  ObjectType objectType;
};
/// The tree items in their order (the root, image 0, comes first and is not among them).
inline constexpr TreeItem kObjectTreeItems[] = {
    {"Forms", 1, ObjectType::Forms},
    {"Active Links", 2, ObjectType::ActiveLinks},
    {"Filters", 3, ObjectType::Filters},
    {"Escalations", 4, ObjectType::Escalations},
    {"Active Link Guides", 5, ObjectType::ActiveLinkGuides},
    {"Filter Guides", 6, ObjectType::FilterGuides},
    {"Applications", 7, ObjectType::Applications},
    {"Packing Lists", 8, ObjectType::PackingLists},
    {"Web Services", 9, ObjectType::WebServices},
    {"Menus", 10, ObjectType::Menus},
    {"Fields", 12, ObjectType::Fields},
    {"Images", 11, ObjectType::Images},
    {"Messages", 13, ObjectType::Messages},
    {"Notifications", 14, ObjectType::Notifications},
    {"SQL", 15, ObjectType::SqlResults},
};
inline constexpr int kRootImage = 0;
/// The number of pictures in the tree's strip.
inline constexpr int kTreeImageCount = 17;
/// The most characters of the server name the root shows.
inline constexpr int kRootTextLength = 64;

/// Whether the View By restriction applies to the type's searches: not to Forms, Applications,
/// Packing Lists, Web Services, Menus, Images or SQL Results.
bool TypeOffersViewBy(ObjectType objectType);

/// The type of a tree item by its exact text; None for any other text (the root).
ObjectType TypeOfTreeText(std::string_view text);

/// The type of a tree item among types 0 to 13 (as the Column Preferences tree has them) by its
/// exact text; no value for any other text.
std::optional<ObjectType> CriteriaTypeOfTreeText(std::string_view text);

/// The root's text: the server name, cut to 64 characters.
std::string RootText(const std::string& serverName);

/// The count pane's text: "Forms: %d" and the like for types 0 to 13, "SQL Results: Displaying
/// %d of %d" (rows listed, rows matched) for SQL Results, empty for any other type.
std::string CountPaneText(ObjectType objectType, int rowCount, int sqlMatchCount);

/// The count pane after a search that left out rows whose check failed: "Forms: 10 (2 could
/// not be checked)"; empty for a type without a plural name.
std::string UncheckedPaneText(ObjectType objectType, int rowCount, int uncheckedRows);

/// The count pane's text with the number of listed objects whose definition could not be read:
/// "Filters: 21 (3 could not be read)"; the text as it is when there are none.
std::string WithUnreadObjects(std::string paneText, int unreadObjects);

/// The count pane after a search the server refused: "Active Links: search failed" and the
/// like; empty for a type without a plural name.
std::string FailedSearchPaneText(ObjectType objectType);

}  // namespace veltrane
