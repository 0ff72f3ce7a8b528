#pragma once
// The escalation searches of a server window: one loader per criterion, each building its
// statement and running it through the loader skeleton into the Escalations list, and the row
// record that list shows.

#include <cstdint>
#include <string>

#include "loaders/loader_skeleton.h"

namespace veltrane {

/// One row of the escalation list. The costly fields (timeCriteria, runIf, ifActions,
/// elseActions, primaryForm) are empty unless the column preferences show their column.
struct CEscalation {
  std::string name;
  std::string enabled;       ///< "Yes" or "No"
  std::string scheduleType;  ///< "Interval", "Time" or empty
  std::string timeCriteria;
  std::string runIf;
  std::string helpText;
  std::string ifActions;
  std::string elseActions;
  std::string modified;
  std::string modifiedBy;
  std::string primaryForm;
};

/// The list's columns.
namespace EscalationListColumn {
inline constexpr int Name = 0;
inline constexpr int Enabled = 1;
inline constexpr int PrimaryForm = 2;
inline constexpr int Modified = 3;
inline constexpr int ModifiedBy = 4;
inline constexpr int TimeInterval = 5;
inline constexpr int TimeCriteria = 6;
inline constexpr int IfActions = 7;
inline constexpr int ElseActions = 8;
inline constexpr int RunIf = 9;
inline constexpr int HelpText = 10;
}  // namespace EscalationListColumn

/// The record as a list row: the eleven columns. The record's texts are swapped into the row's
/// cells, so that the room of the cells serves the record again.
void EscalationListRow(CEscalation& record, ListRow& into);

/// "All", "Enabled", "Disabled", "Escalation Type" ("Interval Based" or "Time Based" as the
/// text) and "Action" (the text names the action type). Anything else refuses.
LoadOutcome LoadEscalations(const LoaderTarget& target, const std::string& criterion,
                            const std::string& text);

/// "Name": a LIKE pattern as typed.
LoadOutcome LoadEscalationsByName(const LoaderTarget& target, const std::string& pattern);

/// "Modified Since": changed at or after time (seconds since 1970).
LoadOutcome LoadEscalationsModifiedSince(const LoaderTarget& target, std::int64_t time);

/// "Modified By": last changed by the user.
LoadOutcome LoadEscalationsModifiedBy(const LoaderTarget& target, const std::string& user);

/// "Help Text" and "Change History": the text, ignoring case, anywhere in that text. A failing
/// statement shows the "Status List" dialog.
LoadOutcome LoadEscalationsByText(const LoaderTarget& target, const std::string& text,
                                  const std::string& criterion);

/// Runs a list statement (its last "%s" takes the View By condition on alias) into the list,
/// one row per escalation (its first), completed as the list shows it. Clears the Stop and
/// Cancel flags first.
LoadOutcome FillEscalationRows(const LoaderTarget& target, const std::string& statement,
                               const std::string& alias);

}  // namespace veltrane
