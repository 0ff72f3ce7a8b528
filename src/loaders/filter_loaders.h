#pragma once
// The filter searches of a server window: one loader per criterion, each building its statement
// and running it through the loader skeleton into the Filters list, and the row record that list
// shows.

#include <cstdint>
#include <string>

#include "loaders/loader_skeleton.h"

namespace veltrane {

/// One row of the filter list. The costly fields (runIf, primaryForm, executeOn, ifActions,
/// elseActions) are empty unless the column preferences show their column.
struct CFilter {
  std::string name;
  std::string order;     ///< execution order, decimal
  std::string filterId;  ///< decimal; kept, not shown
  std::string enabled;   ///< "Yes" or "No"
  std::string executeOn;
  std::string helpText;
  std::string ifActions;
  std::string elseActions;
  std::string runIf;
  std::string modified;
  std::string modifiedBy;
  std::string primaryForm;
};

/// The list's columns.
namespace FilterListColumn {
inline constexpr int Name = 0;
inline constexpr int Order = 1;
inline constexpr int Enabled = 2;
inline constexpr int PrimaryForm = 3;
inline constexpr int Modified = 4;
inline constexpr int ModifiedBy = 5;
inline constexpr int ExecuteOn = 6;
inline constexpr int IfActions = 7;
inline constexpr int ElseActions = 8;
inline constexpr int RunIf = 9;
inline constexpr int HelpText = 10;
}  // namespace FilterListColumn

/// The record as a list row: the eleven columns, filterId left out. The record's texts are
/// swapped into the row's cells, so that the room of the cells serves the record again.
void FilterListRow(CFilter& record, ListRow& into);

/// "All", "Enabled", "Disabled", and "Action" (the text names the action type, "DSO Action"
/// included). Another criterion, or an action name that is not one, refuses.
LoadOutcome LoadFilters(const LoaderTarget& target, const std::string& criterion,
                        const std::string& text);

/// "Name": a LIKE pattern as typed.
LoadOutcome LoadFiltersByName(const LoaderTarget& target, const std::string& pattern);

/// "Modified Since": changed at or after time (seconds since 1970).
LoadOutcome LoadFiltersModifiedSince(const LoaderTarget& target, std::int64_t time);

/// "Modified By": last changed by the user.
LoadOutcome LoadFiltersModifiedBy(const LoaderTarget& target, const std::string& user);

/// "Help Text" and "Change History": the text, ignoring case, anywhere in that text.
LoadOutcome LoadFiltersByText(const LoaderTarget& target, const std::string& text,
                              const std::string& criterion);

/// "Execute On": with operationMask 0 the filters that run on no operation, else those that
/// share at least one operation with it. viewByCondition is the ready condition (see
/// ViewByCondition, alias "c").
LoadOutcome LoadFiltersByExecuteOn(const LoaderTarget& target, std::uint32_t operationMask,
                                   const std::string& viewByCondition);

/// Runs a list statement (its last "%s" takes the View By condition on alias) into the list,
/// one row per filter (its first kept), completed as the list shows it; with dsoRows only the
/// rows whose command begins with "Distributed-". Leaves the Stop and Cancel flags as they are.
LoadOutcome FillFilterRows(const LoaderTarget& target, const std::string& statement,
                           const std::string& alias, bool dsoRows = false);

}  // namespace veltrane
