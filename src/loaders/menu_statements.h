#pragma once
// The SQL of the menu searches. Every list statement returns the same seven columns (an eighth,
// the searched text, for the text searches), one row per menu; the look-ups tell whether a menu
// is in use and whether a search menu's form exists. Names and typed text are quoted here.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veltrane {

/// The columns of the list statements.
namespace MenuColumn {
inline constexpr int Name = 0;
inline constexpr int Id = 1;
inline constexpr int Timestamp = 2;
inline constexpr int RefreshCode = 3;
inline constexpr int HelpText = 4;
inline constexpr int Type = 5;
inline constexpr int LastChanged = 6;
inline constexpr int SearchedText = 7;  ///< the text searches only
}  // namespace MenuColumn

/// Every menu.
std::string AllMenusStatement();

/// The menus of the type named ("Character", "Search", "File", "SQL", "Data Dictionary"); no
/// value for another name.
std::optional<std::string> MenusOfTypeStatement(std::string_view typeName);

/// The candidates of the orphan search: menus of any type but Character, File, SQL and Data
/// Dictionary.
std::string OrphanCandidatesStatement();

/// Last changed by user.
std::string MenusModifiedByStatement(const std::string& user);

/// Changed at or after time (seconds since 1970).
std::string MenusModifiedSinceStatement(std::int64_t time);

/// Names LIKE the pattern as typed (% and _ are the person's).
std::string MenusByNameStatement(const std::string& pattern);

/// "Change History" or "Help Text": every menu with that text as column 7; no value for another
/// criterion.
std::optional<std::string> MenusTextStatement(std::string_view criterion);

/// The fields whose menu is the one named.
std::string FieldsUsingMenuStatement(const std::string& menuName);

/// The active link Change Field actions that set the menu named.
std::string ChangeFieldsUsingMenuStatement(const std::string& menuName);

/// The source form of the search menu with the id (the server's decimal text).
std::string SearchMenuFormStatement(const std::string& menuId);

/// The form of that name, when the server has it.
std::string FormExistsStatement(const std::string& formName);

}  // namespace veltrane
