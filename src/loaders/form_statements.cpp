/*
 * Builds the SQL text of the form searches; nothing here runs a statement. The searches on
 * arschema alone share one column list, so their rows can be read by the FormColumn positions. The
 * alias search joins a second table and spells the same columns out again, so a change to the list
 * belongs in both places.
 */
#include "loaders/form_statements.h"

#include <array>
#include <utility>

#include "common/ar/sql_text.h"

namespace veltrane {
namespace {

// The order is that of FormColumn. FROM is kept apart so that a text search can add its column as
// number 8.
constexpr const char* kColumns =
    "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, lastChanged";
constexpr const char* kTable = " FROM arschema";

std::string Where(const std::string& condition) {
  return kColumns + std::string(kTable) + " WHERE " + condition;
}

constexpr std::array<std::pair<std::string_view, int>, 5> kFormTypes = {{
    {"Regular", 1},
    {"Join", 2},
    {"View", 3},
    {"Display-Only", 4},
    {"Vendor", 5},
}};

}  // namespace

std::optional<FormListChoice> FormListStatement(std::string_view searchText) {
  if (searchText == "Display all forms") return FormListChoice{kColumns + std::string(kTable)};
  // Same statement as "Regular"; only countRecords differs, which leaves the counting to the
  // caller.
  if (searchText == "All regular forms with a record count > 0") {
    return FormListChoice{Where("schemaType = 1"), true};
  }
  for (const auto& [name, code] : kFormTypes) {
    if (name == searchText) return FormListChoice{Where("schemaType = " + std::to_string(code))};
  }
  return std::nullopt;
}

std::string FormsByNameStatement(const std::string& pattern) {
  return Where("name LIKE '" + SqlQuoted(pattern) + "'");
}

std::string FormsModifiedByStatement(const std::string& user) {
  return Where("lastChanged = '" + SqlQuoted(user) + "'");
}

std::string FormsModifiedSinceStatement(std::int64_t time) {
  // The cast wraps: 4294967296 becomes 0 and -1 becomes 4294967295.
  return Where("timestamp >= " + std::to_string(static_cast<std::uint32_t>(time)));
}

std::optional<std::string> FormsTextStatement(std::string_view criterion) {
  const char* column = criterion == "Help Text"        ? ", helpText"
                       : criterion == "Change History" ? ", changeDiary"
                                                       : nullptr;
  if (column == nullptr) return std::nullopt;
  return kColumns + std::string(column) + kTable;
}

std::string FormsByAliasStatement(const std::string& alias) {
  const std::string anywhere = "'%" + SqlQuoted(alias) + "%'";
  return "SELECT b.name, b.schemaId, b.schemaType, b.numFields, b.numVuis, b.helpText, "
         "b.timestamp, b.lastChanged, a.propShort, a.propLong FROM field_dispprop a, arschema b "
         "WHERE (a.propShort LIKE " +
         anywhere + " OR a.propLong LIKE " + anywhere +
         ") AND b.schemaId = a.schemaId ORDER BY b.name";
}

std::vector<std::string> AliasPropertyPatterns(const std::string& alias) {
  std::vector<std::string> patterns;
  for (const char* tag : {"206", "207", "208", "209"}) {
    // The length counts bytes, not letters, so a two-byte UTF-8 letter adds 2. The tag is made a
    // string first because adding a char to a plain pointer would only move the pointer.
    patterns.push_back('\\' + std::string(tag) + "\\4\\" + std::to_string(alias.size()) + "\\" +
                       alias + "\\");
  }
  return patterns;
}

std::string FormRecordCountStatement(const std::string& schemaId) {
  // The id goes in unquoted as part of the table name, "12" giving T12, so it must be plain
  // decimal text.
  return "SELECT COUNT(C1) FROM T" + schemaId;
}

}  // namespace veltrane
