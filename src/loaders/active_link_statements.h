#pragma once
// The SQL of the active link searches. Every list statement returns the same thirteen columns
// (a fourteenth for the text searches), one row per active link and mapped form, ordered by
// name; its last "%s" takes the View By condition, on the form id of the table alias given.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veltrane {

/// A list statement and the alias of the table whose schemaId the View By condition compares.
struct ActiveLinkStatement {
  std::string text;
  std::string alias;
};

/// The columns of the list statements.
namespace ActiveLinkColumn {
inline constexpr int Name = 0;
inline constexpr int Order = 1;
inline constexpr int Id = 2;
inline constexpr int ExecuteMask = 3;
inline constexpr int ControlField = 4;
inline constexpr int FocusField = 5;
inline constexpr int Enable = 6;
inline constexpr int FormId = 7;
inline constexpr int HelpText = 8;
inline constexpr int Qualification = 9;
inline constexpr int Timestamp = 10;
inline constexpr int FormName = 11;
inline constexpr int LastChanged = 12;
inline constexpr int SearchedText = 13;  ///< the text searches only
}  // namespace ActiveLinkColumn

/// "All", "Enabled", "Disabled" and "Execute On" (no setting chosen); no value for another
/// criterion.
std::optional<ActiveLinkStatement> ActiveLinkListStatement(std::string_view criterion);

/// The active links with an action of the type named ("Call Guide", "Set Fields", ...): one row
/// per action of that type and mapped form. No value for a name that is not an action type.
std::optional<ActiveLinkStatement> ActiveLinkActionStatement(std::string_view actionName);

/// Changed at or after time (seconds since 1970, its low 32 bits).
ActiveLinkStatement ActiveLinkModifiedSinceStatement(std::int64_t time);

/// Last changed by user (its quotes are doubled here).
ActiveLinkStatement ActiveLinkModifiedByStatement(const std::string& user);

/// Names LIKE the pattern as typed (its quotes are doubled here; % and _ are the person's).
ActiveLinkStatement ActiveLinkByNameStatement(const std::string& pattern);

/// The active links whose control or focus field is fieldId, a whole number's digits.
ActiveLinkStatement ActiveLinkByFieldStatement(const std::string& fieldId);

/// "Help Text" or "Change History": every active link with that text as column 13; no value
/// for another criterion.
std::optional<ActiveLinkStatement> ActiveLinkTextStatement(std::string_view criterion);

/// The execute-on search: active links with some execute-on setting, and when the control field
/// flag is above 0 only those with a control field.
ActiveLinkStatement ActiveLinkExecuteOnStatement(int controlFieldFlag);

/// The name of field fieldId on form schemaId (both the server's decimal texts).
std::string ActiveLinkFieldNameStatement(const std::string& fieldId, const std::string& schemaId);

/// What the completion of a block of rows looks up, for the active links with the ids
/// (comma-separated decimal texts of the server's own cells), in one statement: a row per form
/// each is mapped to, of active link id, mapping position, the form's name, form id, control
/// field id, its name, focus field id, its name (ActiveLinkBlockColumn). The form's name is
/// given at position 0 only (the primary form); a name is NULL where there is none.
std::string ActiveLinkBlockLookupsStatement(const std::string& actlinkIds);

/// The primary form of every active link of the server: a row of active link id and the id of
/// the form at its mapping position 0.
std::string ActiveLinkPrimaryFormIdsStatement();

/// The names of the control fields (controlFields) and focus fields (focusFields) of every
/// active link of the server on each form it is mapped to: a row of form id, field id and
/// field name for each such field that is on its form, each pair once.
std::string ActiveLinkFieldNamesStatement(bool controlFields, bool focusFields);

/// The type of every action of every active link of the server, read from the action tables
/// (see ActionTypesStatement; the types 1 to 18); of the active links with the ids alone when
/// actlinkIds (comma-separated decimal texts) is not empty.
std::string ActiveLinkActionTypesStatement(const std::string& actlinkIds = {});

/// The primary forms of the active links with the ids (comma-separated decimal texts): a row
/// of active link id and the name of the form at its mapping position 0.
std::string ActiveLinkPrimaryFormsStatement(const std::string& actlinkIds);

/// The columns of ActiveLinkBlockLookupsStatement's rows.
namespace ActiveLinkBlockColumn {
inline constexpr int Id = 0;
inline constexpr int MappingPosition = 1;
inline constexpr int PrimaryForm = 2;
inline constexpr int FormId = 3;
inline constexpr int ControlField = 4;
inline constexpr int ControlFieldName = 5;
inline constexpr int FocusField = 6;
inline constexpr int FocusFieldName = 7;
}  // namespace ActiveLinkBlockColumn

/// The number of active links of the server, in one cell.
std::string ActiveLinkCountStatement();

/// The form at mapping position 0 of the active link with id actlinkId (a decimal text).
std::string ActiveLinkPrimaryFormStatement(const std::string& actlinkId);

}  // namespace veltrane
