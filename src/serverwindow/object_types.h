#pragma once
// The kinds of object a server window lists: the numbers that index the document's result
// lists, the search bar's criteria, the context menus and the column preferences, with the
// names the window shows for them.

#include <optional>
#include <string>
#include <string_view>

namespace veltrane {

/// The object types, in their fixed order.
namespace ObjectType {
inline constexpr int Forms = 0;
inline constexpr int ActiveLinks = 1;
inline constexpr int Filters = 2;
inline constexpr int Escalations = 3;
inline constexpr int ActiveLinkGuides = 4;
inline constexpr int FilterGuides = 5;
inline constexpr int Applications = 6;
inline constexpr int PackingLists = 7;
inline constexpr int WebServices = 8;
inline constexpr int Menus = 9;
inline constexpr int Fields = 10;
inline constexpr int Images = 11;
inline constexpr int Messages = 12;
inline constexpr int Notifications = 13;
inline constexpr int SqlResults = 14;
/// What the window shows while the tree's root (the server) is selected.
inline constexpr int None = 15;
}  // namespace ObjectType

/// The number of result lists of a server window (types 0 to 15).
inline constexpr int kResultListCount = 16;
/// The number of types with search criteria and column preferences (0 to 13).
inline constexpr int kCriteriaTypeCount = 14;

/// The plural name of types 0 to 14 ("Forms" ... "SQL Results"); empty for any other.
std::string_view PluralTypeName(int objectType);

/// One item of the object tree below the root.
struct TreeItem {
  const char* text;
  int image;  ///< index in the tree's picture strip
  int objectType;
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
bool TypeOffersViewBy(int objectType);

/// The type of a tree item by its exact text; None for any other text (the root).
int TypeOfTreeText(std::string_view text);

/// The type of a tree item among types 0 to 13 (as the Column Preferences tree has them) by its
/// exact text; no value for any other text.
std::optional<int> CriteriaTypeOfTreeText(std::string_view text);

/// The root's text: the server name, cut to 64 characters.
std::string RootText(const std::string& serverName);

/// The count pane's text: "Forms: %d" and the like for types 0 to 13, "SQL Results: Displaying
/// %d of %d" (rows listed, rows matched) for SQL Results, empty for any other type.
std::string CountPaneText(int objectType, int rowCount, int sqlMatchCount);

/// The count pane after a search the server refused: "Active Links: search failed" and the
/// like; empty for a type without a plural name.
std::string FailedSearchPaneText(int objectType);

}  // namespace veltrane
