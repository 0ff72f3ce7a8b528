#pragma once
// The SQL of the field searches. Every list statement returns the same nine columns (a tenth for
// the text searches), one row per field and form, never field 15; its last "%s" takes the View
// By condition on b.schemaId.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veltrane {

/// The columns of the field statements.
namespace FieldColumn {
inline constexpr int Name = 0;
inline constexpr int Id = 1;
inline constexpr int DataType = 2;
inline constexpr int HelpText = 3;
inline constexpr int Option = 4;
inline constexpr int Timestamp = 5;
inline constexpr int FormName = 6;
inline constexpr int LastChanged = 7;
inline constexpr int FormId = 8;
inline constexpr int SearchedText = 9;  ///< the text searches only
}  // namespace FieldColumn

/// The alias of the table whose schemaId the View By condition of every field statement
/// compares.
inline constexpr const char* kFieldViewByAlias = "b";

/// "All" (criterion), "DATA Fields Only" (text), or the field type caption (text) turned into
/// its code with DataTypeFromName (an unknown caption matches no field).
std::string FieldListStatement(std::string_view criterion, const std::string& text);

/// Last changed by user (its quotes doubled here).
std::string FieldsModifiedByStatement(const std::string& user);

/// Changed at or after time (seconds since 1970, its low 32 bits).
std::string FieldsModifiedSinceStatement(std::int64_t time);

/// The fields with the id, the digits of a whole number.
std::string FieldsByIdStatement(const std::string& fieldId);

/// Names LIKE the pattern as typed (its quotes doubled here; % and _ are the person's).
std::string FieldsByNameStatement(const std::string& pattern);

/// "Change History" or "Help Text": every field with that text as column 9; no value for
/// another criterion.
std::optional<std::string> FieldsTextStatement(std::string_view criterion);

/// The character details of the fields with any of the ids on any of the forms (comma-separated
/// decimal texts of the server's own cells), as rows of form id, field id, maximum length, QBE
/// match and menu; viewByCondition ("AND " and the document's clause as it is, or empty) is
/// appended unchanged.
std::string FieldCharDetailsStatement(const std::string& fieldIds, const std::string& schemaIds,
                                      const std::string& viewByCondition);

/// The character details of every field on the forms with an id above after (when given) and
/// at most upTo, as FieldCharDetailsStatement gives them; of the forms of the document's View By
/// clause (as it is) too when it is not empty.
std::string FieldCharDetailsRangeStatement(std::optional<std::int64_t> after, std::int64_t upTo,
                                           const std::string& viewByClause);

/// The number of fields the "All" search lists (every field but 15), in one cell.
std::string FieldCountStatement();

}  // namespace veltrane
