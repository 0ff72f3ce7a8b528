/*
 * Builds the SQL text of the menu searches and of the checks on single menus; nothing is run here.
 * The searches share one column list, so one row reader serves them all. An unknown type or
 * criterion gives no statement, which the loaders turn into a refusal or pass over.
 */
#include "loaders/menu_statements.h"

#include <array>
#include <utility>

#include "common/ar/sql_text.h"

namespace veltrane {
namespace {

// Cells are read by position, so a column inserted in the middle would shift those after it.
constexpr const char* kColumns =
    "SELECT name, charMenuId, timestamp, refreshCode, helptext, menuType, lastChanged";

std::string Statement(const std::string& condition) {
  return kColumns + std::string(" FROM char_menu") + condition;
}

// The names and codes have to agree with MenuTypeName, which turns the same codes back into names.
constexpr std::array<std::pair<std::string_view, int>, 5> kTypes = {{
    {"Character", 1},
    {"Search", 2},
    {"File", 3},
    {"SQL", 4},
    {"Data Dictionary", 6},
}};

}  // namespace

std::string AllMenusStatement() { return Statement(""); }

std::optional<std::string> MenusOfTypeStatement(std::string_view typeName) {
  for (const auto& [name, code] : kTypes) {
    if (name == typeName) return Statement(" WHERE menuType = " + std::to_string(code));
  }
  return std::nullopt;
}

std::string OrphanCandidatesStatement() {
  return Statement(" WHERE menuType != 1 AND menuType != 3 AND menuType != 4 AND menuType != 6");
}

std::string MenusModifiedByStatement(const std::string& user) {
  return Statement(" WHERE lastChanged = '" + SqlQuoted(user) + "'");
}

std::string MenusModifiedSinceStatement(std::int64_t time) {
  return Statement(" WHERE timestamp >= " + std::to_string(time));
}

std::string MenusByNameStatement(const std::string& pattern) {
  return Statement(" WHERE name LIKE '" + SqlQuoted(pattern) + "'");
}

std::optional<std::string> MenusTextStatement(std::string_view criterion) {
  // The searched text goes after the shared columns, at index 7, so that indexes 0 to 6 keep their
  // meaning.
  const char* column = criterion == "Change History" ? ", changeDiary"
                       : criterion == "Help Text"    ? ", helpText"
                                                     : nullptr;
  if (column == nullptr) return std::nullopt;
  return kColumns + std::string(column) + " FROM char_menu";
}

std::string FieldsUsingMenuStatement(const std::string& menuName) {
  return "SELECT fieldId FROM field_char WHERE charMenu = '" + SqlQuoted(menuName) + "'";
}

std::string ChangeFieldsUsingMenuStatement(const std::string& menuName) {
  return "SELECT actlinkId FROM actlink_set_char WHERE charMenu = '" + SqlQuoted(menuName) + "'";
}

// The id is compared as a number, without quotes, so menuId must be decimal text; an empty one
// would leave the condition incomplete.
std::string SearchMenuFormStatement(const std::string& menuId) {
  return "SELECT arschema FROM char_menu_query WHERE charMenuId = " + menuId;
}

std::string FormExistsStatement(const std::string& formName) {
  return "SELECT name FROM arschema WHERE name = '" + SqlQuoted(formName) + "'";
}

}  // namespace veltrane
