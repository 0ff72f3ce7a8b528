#pragma once
// The SQL of the escalation searches. Every list statement returns the same fourteen columns (a
// fifteenth for the text searches), one row per escalation and mapped form (and per action for
// the action choices), ordered by name; its last "%s" takes the View By condition, on the form
// id of the table alias given.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "loaders/filter_statements.h"

namespace veltrane {

/// A list statement and the alias of the table whose schemaId the View By condition compares.
struct EscalationStatement {
  std::string text;
  std::string alias;
};

/// The columns of the list statements.
namespace EscalationColumn {
inline constexpr int Name = 0;
inline constexpr int Enable = 1;
inline constexpr int ScheduleType = 2;
inline constexpr int Interval = 3;
inline constexpr int MonthDays = 4;
inline constexpr int Hours = 5;
inline constexpr int Minute = 6;
inline constexpr int Weekdays = 7;
inline constexpr int HelpText = 8;
inline constexpr int Qualification = 9;
inline constexpr int Timestamp = 10;
inline constexpr int FormName = 11;
inline constexpr int LastChanged = 12;
inline constexpr int Id = 13;
inline constexpr int SearchedText = 14;  ///< the text searches only
}  // namespace EscalationColumn

/// "All", "Disabled" and "Enabled" by the criterion, "Interval Based" and "Time Based" by the
/// search text, in the order the search bar has always tried them; no value otherwise.
std::optional<EscalationStatement> EscalationListStatement(std::string_view criterion,
                                                           std::string_view text);

/// The escalations with an action of the type named ("Set Fields", "Log To File", ...): one row
/// per action of that type and mapped form. No value for a name that is not an action type.
std::optional<EscalationStatement> EscalationActionStatement(std::string_view actionName);

/// Changed at or after time (seconds since 1970, its low 32 bits).
EscalationStatement EscalationModifiedSinceStatement(std::int64_t time);

/// Last changed by user (its quotes are doubled here).
EscalationStatement EscalationModifiedByStatement(const std::string& user);

/// Names LIKE the pattern as typed (its quotes are doubled here; % and _ are the person's).
EscalationStatement EscalationByNameStatement(const std::string& pattern);

/// "Help Text" or "Change History": every escalation with that text as column 14; no value for
/// another criterion.
std::optional<EscalationStatement> EscalationTextStatement(std::string_view criterion);

/// The form at mapping position 0 of the escalation named (its quotes are doubled here).
std::string EscalationPrimaryFormStatement(const std::string& name);

/// The same for several escalations at once: rows of id and form name, for ids a list of
/// decimal texts separated by ", ".
std::string EscalationPrimaryFormsStatement(const std::string& escalationIds);

/// The look-ups of every escalation at once (the escalations' actions are in the filter action
/// tables).
EveryObjectStatements EscalationEveryObjectStatements();

}  // namespace veltrane
