#pragma once
// The menu searches of a server window: one loader per criterion, the unused and orphaned menu
// searches with their checks of each menu, and the row record of the Menus list. Menus have no
// form relation (View By never applies) and every statement returns each menu once.

#include <cstdint>
#include <string>

#include "loaders/loader_skeleton.h"

namespace veltrane {

/// One row of the Menus list.
struct MenuRecord {
  std::string name;
  std::string type;    ///< MenuTypeName
  std::string menuId;  ///< decimal; kept, not shown
  std::string helpText;
  std::string modifiedBy;
  std::string refreshOn;  ///< MenuRefreshName
  std::string modified;   ///< ChangeTimeText text
};

/// The list's columns.
namespace MenuListColumn {
inline constexpr int Name = 0;
inline constexpr int Type = 1;
inline constexpr int RefreshOn = 2;
inline constexpr int Modified = 3;
inline constexpr int ModifiedBy = 4;
inline constexpr int HelpText = 5;
}  // namespace MenuListColumn

/// The record as a list row: the six columns, menuId left out.
ListRow MenuListRow(MenuRecord record);

/// "All", "Unused Menus", "Orphaned Menus" and "Menu Type" (text names the type); the text is
/// read first, so a type name picks its type whatever the criterion. Anything else refuses.
LoadOutcome LoadMenus(const LoaderTarget& target, const std::string& criterion,
                      const std::string& text);

/// "Name": a LIKE pattern as typed.
LoadOutcome LoadMenusByName(const LoaderTarget& target, const std::string& pattern);

/// "Modified By": last changed by the user.
LoadOutcome LoadMenusModifiedBy(const LoaderTarget& target, const std::string& user);

/// "Modified Since": changed at or after time (seconds since 1970).
LoadOutcome LoadMenusModifiedSince(const LoaderTarget& target, std::int64_t time);

/// "Change History" and "Help Text": the text, ignoring case, anywhere in that text. Leaves the
/// Stop and Cancel flags as they are.
LoadOutcome LoadMenusByText(const LoaderTarget& target, const std::string& criterion,
                            const std::string& text);

/// Runs a menu statement into the Menus list, one row per menu.
LoadOutcome FillMenuRows(const LoaderTarget& target, const std::string& statement);

/// The menus of the statement that no field and no active link Change Field action names.
/// A menu whose check failed is not called unused: it is left out, the person is told which,
/// and the outcome counts it in uncheckedRows.
LoadOutcome FindUnusedMenus(const LoaderTarget& target, const std::string& statement);

/// The search menus of the statement whose source form the server does not have; a menu whose
/// check failed is left out and counted as in FindUnusedMenus.
LoadOutcome FindOrphanedMenus(const LoaderTarget& target, const std::string& statement);

}  // namespace veltrane
