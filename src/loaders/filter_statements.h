#pragma once
// The SQL of the filter searches. Every list statement returns the same eleven columns (a
// twelfth for the text searches and the DSO Action choice), one row per filter and mapped form
// (and per action for the action choices), ordered by name; its last "%s" takes the View By
// condition, on the form id of the table alias given.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veltrane {

/// A list statement and the alias of the table whose schemaId the View By condition compares.
struct FilterStatement {
  std::string text;
  std::string alias;
  /// Whether a row is kept only when its command (column 11) begins with "Distributed-".
  bool dsoRows = false;
};

/// The columns of the list statements.
namespace FilterColumn {
inline constexpr int Name = 0;
inline constexpr int Order = 1;
inline constexpr int Id = 2;
inline constexpr int OperationMask = 3;
inline constexpr int Enable = 4;
inline constexpr int FormId = 5;
inline constexpr int HelpText = 6;
inline constexpr int Qualification = 7;
inline constexpr int Timestamp = 8;
inline constexpr int FormName = 9;
inline constexpr int LastChanged = 10;
inline constexpr int SearchedText = 11;  ///< the text searches; the command for DSO Action
}  // namespace FilterColumn

/// "All", "Enabled" and "Disabled"; no value for another criterion.
std::optional<FilterStatement> FilterListStatement(std::string_view criterion);

/// The filters with an action of the type named ("Call Guide", ..., "DSO Action"): one row per
/// action of that type and mapped form. No value for a name that is not an action type.
std::optional<FilterStatement> FilterActionStatement(std::string_view actionName);

/// Changed at or after time (seconds since 1970, its low 32 bits).
FilterStatement FilterModifiedSinceStatement(std::int64_t time);

/// Last changed by user (its quotes are doubled here).
FilterStatement FilterModifiedByStatement(const std::string& user);

/// Names LIKE the pattern as typed (its quotes are doubled here; % and _ are the person's).
FilterStatement FilterByNameStatement(const std::string& pattern);

/// "Help Text" or "Change History": every filter with that text as column 11; no value for
/// another criterion.
std::optional<FilterStatement> FilterTextStatement(std::string_view criterion);

/// The execute-on search: the filters whose operation mask is 0 (operationMask 0), or those
/// with any operation (operationMask above 0).
FilterStatement FilterExecuteOnStatement(std::uint32_t operationMask);

/// The form at mapping position 0 of the filter with id filterId (a decimal text).
std::string FilterPrimaryFormStatement(const std::string& filterId);

/// The same for several filters at once: rows of id and form name, for ids a list of decimal
/// texts separated by ", ".
std::string FilterPrimaryFormsStatement(const std::string& filterIds);

/// What the look-ups of every object of a kind at once read: the number of the objects in one
/// cell; a row of object id and the id of the form at mapping position 0 for each object; the
/// types of their actions but Run Process (see ActionTypesStatement); and their Run Process
/// actions, as rows of object id, action index and command.
struct EveryObjectStatements {
  std::string count;
  std::string primaryFormIds;
  std::string actionTypes;
  std::string processActions;
};

/// Those of a kind whose actions the filter action tables hold, by the table of its objects,
/// its id column and its mapping table ("filter", "filterId", "filter_mapping"; "escalation",
/// "escalationId", "escal_mapping").
EveryObjectStatements FilterTableEveryObjectStatements(std::string_view objectTable,
                                                       std::string_view idColumn,
                                                       std::string_view mappingTable);

/// Those of every filter.
EveryObjectStatements FilterEveryObjectStatements();

/// The action types and the Run Process actions of the filters or escalations with the ids (a
/// list of decimal texts separated by ", "), read from the same tables and in the same rows as
/// the look-ups of every object (EveryObjectStatements: actionTypes, processActions).
struct ActionTableStatements {
  std::string actionTypes;
  std::string processActions;
};
ActionTableStatements FilterTableActionStatements(const std::string& ids);

}  // namespace veltrane
