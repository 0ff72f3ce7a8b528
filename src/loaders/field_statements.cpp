#include "loaders/field_statements.h"

#include "common/ar/sql_text.h"
#include "common/texts/code_texts.h"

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

// The block's ids on the block's forms also reads a form's field whose id only another form's
// row has; the completion passes over it. Asking for each form's own ids instead (an OR of one
// IN list per form, or a UNION ALL of one select per form) reads only the pairs wanted, but
// SQLite takes 2 to 6 times as long for it: on the generated server of 200,000 fields the
// blocks of the "All" search read a tenth more rows this way, in 189 ms against 1,045 ms.
std::string FieldCharDetailsStatement(const std::string& fieldIds, const std::string& schemaIds,
                                      const std::string& viewByCondition) {
  std::string statement =
      "SELECT schemaId, fieldId, maxLength, qbeMatchOp, charMenu FROM field_char WHERE fieldId "
      "IN (" +
      fieldIds + ") AND schemaId IN (" + schemaIds + ")";
  if (!viewByCondition.empty()) statement += " " + viewByCondition;
  return statement;
}

std::string FieldCharDetailsRangeStatement(std::optional<std::int64_t> after, std::int64_t upTo,
                                           const std::string& viewByClause) {
  std::string statement =
      "SELECT schemaId, fieldId, maxLength, qbeMatchOp, charMenu FROM field_char WHERE ";
  if (after) statement += "schemaId > " + std::to_string(*after) + " AND ";
  statement += "schemaId <= " + std::to_string(upTo);
  if (!viewByClause.empty()) statement += " AND " + viewByClause;
  return statement;
}

std::string FieldCountStatement() { return "SELECT COUNT(*) FROM field WHERE fieldId != 15"; }

}  // namespace veltrane
