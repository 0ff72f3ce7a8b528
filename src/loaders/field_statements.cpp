#include "loaders/field_statements.h"

#include "common/code_texts.h"
#include "common/sql_text.h"

namespace veltrane {
namespace {

constexpr const char* kColumns =
    "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, b.name, "
    "a.lastChanged, a.schemaId";
constexpr const char* kTables = " FROM field a, arschema b WHERE ";
constexpr const char* kJoined = "b.schemaId = a.schemaId";

// The statements whose condition follows the join, field 15 left out last.
std::string Joined(const std::string& condition) {
  return kColumns + std::string(kTables) + kJoined + condition + " AND a.fieldId != 15 %s";
}

// The statements that leave out field 15 before the join.
std::string FifteenFirst(const std::string& textColumn) {
  return kColumns + textColumn + kTables + "a.fieldId != 15 AND " + kJoined + " %s";
}

}  // namespace

std::string FieldListStatement(std::string_view criterion, const std::string& text) {
  if (criterion == "All") return FifteenFirst("");
  if (text == "DATA Fields Only") {
    std::string condition = " AND a.fOption != 4";
    for (const char* type : {"37", "31", "32", "33", "34", "35", "36", "42", "43"}) {
      condition += " AND a.datatype != " + std::string(type);
    }
    return Joined(condition);
  }
  return Joined(" AND a.datatype = " + std::to_string(DataTypeFromName(text)));
}

std::string FieldsModifiedByStatement(const std::string& user) {
  return Joined(" AND a.lastChanged = '" + SqlQuoted(user) + "'");
}

std::string FieldsModifiedSinceStatement(std::int64_t time) {
  return Joined(" AND a.timestamp >= " + std::to_string(static_cast<std::uint32_t>(time)));
}

std::string FieldsByIdStatement(const std::string& fieldId) {
  return Joined(" AND a.fieldId = " + fieldId);
}

std::string FieldsByNameStatement(const std::string& pattern) {
  return Joined(" AND a.fieldName LIKE '" + SqlQuoted(pattern) + "'");
}

std::optional<std::string> FieldsTextStatement(std::string_view criterion) {
  if (criterion == "Change History") return FifteenFirst(", a.changeDiary");
  if (criterion == "Help Text") return FifteenFirst(", a.helpText");
  return std::nullopt;
}

// Each form's own ids: the block's ids asked for on all of the block's forms would read every
// form's fields of those ids (the ids 1 to 8 are on every form).
std::string FieldCharDetailsStatement(
    const std::map<std::string, std::set<std::string>>& fieldIdsByForm,
    const std::string& viewByCondition) {
  std::string statement =
      "SELECT schemaId, fieldId, maxLength, qbeMatchOp, charMenu FROM field_char WHERE (";
  for (const auto& [schemaId, fieldIds] : fieldIdsByForm) {
    if (statement.back() != '(') statement += " OR ";
    statement += "(schemaId = " + schemaId + " AND fieldId IN (";
    for (const std::string& fieldId : fieldIds) {
      if (statement.back() != '(') statement += ", ";
      statement += fieldId;
    }
    statement += "))";
  }
  statement += ')';
  if (!viewByCondition.empty()) statement += " " + viewByCondition;
  return statement;
}

}  // namespace veltrane
