#pragma once
// The SQL of the form searches. Every statement returns the same eight columns first, one row
// per form (the alias search: one per matching display property row, ordered by form name).
// Forms are never restricted by View By.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

/// The columns of the form statements.
namespace FormColumn {
inline constexpr int Name = 0;
inline constexpr int Id = 1;
inline constexpr int Type = 2;
inline constexpr int NumFields = 3;
inline constexpr int NumVuis = 4;
inline constexpr int HelpText = 5;
inline constexpr int Timestamp = 6;
inline constexpr int LastChanged = 7;
inline constexpr int SearchedText = 8;  ///< the text searches only
inline constexpr int PropShort = 8;     ///< the alias search only
inline constexpr int PropLong = 9;      ///< the alias search only
}  // namespace FormColumn

/// What the search text of "All", "Forms Containing Data" and "Form Type" chooses: the
/// statement, and whether each form's records are counted to keep only those with data.
struct FormListChoice {
  std::string statement;
  bool countRecords = false;
};

/// "Display all forms", "Regular", "Join", "View", "Display-Only", "Vendor" and "All regular
/// forms with a record count > 0", compared exactly; no value for any other text.
std::optional<FormListChoice> FormListStatement(std::string_view searchText);

/// Names LIKE the pattern as typed (its quotes doubled here; % and _ are the person's).
std::string FormsByNameStatement(const std::string& pattern);

/// Last changed by user (its quotes doubled here).
std::string FormsModifiedByStatement(const std::string& user);

/// Changed at or after time (seconds since 1970, its low 32 bits).
std::string FormsModifiedSinceStatement(std::int64_t time);

/// "Help Text" or "Change History": every form with that text as column 8; no value for another
/// criterion.
std::optional<std::string> FormsTextStatement(std::string_view criterion);

/// The forms with a display property row whose short or long text holds the alias anywhere
/// (its quotes doubled here), with those texts as columns 8 and 9, ordered by form name.
std::string FormsByAliasStatement(const std::string& alias);

/// The encoded display properties 206 to 209 whose value is exactly the alias, as the server's
/// property texts hold them ("\206\4\8\Incident\"), in that order.
std::vector<std::string> AliasPropertyPatterns(const std::string& alias);

/// The number of records of the form with the id (the server's decimal text of column 1).
std::string FormRecordCountStatement(const std::string& schemaId);

}  // namespace veltrane
