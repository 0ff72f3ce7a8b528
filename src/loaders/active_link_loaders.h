#pragma once
// The active link searches of a server window: one loader per criterion, each building its
// statement and running it through the loader skeleton into the Active Links list, and the
// row record that list shows.

#include <cstdint>
#include <string>

#include "loaders/loader_skeleton.h"
#include "loaders/whole_number.h"

namespace veltrane {

/// One row of the active link list. The costly fields (runIf, permissions, primaryForm,
/// ifActions, elseActions, executeOn, controlField, focusField) are empty unless the column
/// preferences show their column.
struct CActivelink {
  std::string name;
  std::string order;         ///< execution order, decimal
  std::string actlinkId;     ///< decimal; kept, not shown
  std::string enabled;       ///< "Yes" or "No"
  std::string controlField;  ///< the button or menu field's name, or "~~Possible Orphan"
  std::string focusField;    ///< the focus field's name, or "~~Possible Orphan"
  std::string executeOn;
  std::string helpText;
  std::string ifActions;
  std::string runIf;
  std::string permissions;  ///< permitted group names joined by "; "
  std::string elseActions;
  std::string modified;
  std::string modifiedBy;
  std::string primaryForm;
};

/// The list's columns.
namespace ActiveLinkListColumn {
inline constexpr int Name = 0;
inline constexpr int Order = 1;
inline constexpr int Enabled = 2;
inline constexpr int PrimaryForm = 3;
inline constexpr int Modified = 4;
inline constexpr int ModifiedBy = 5;
inline constexpr int Button = 6;
inline constexpr int Field = 7;
inline constexpr int ExecuteOn = 8;
inline constexpr int IfActions = 9;
inline constexpr int ElseActions = 10;
inline constexpr int RunIf = 11;
inline constexpr int Permissions = 12;
inline constexpr int HelpText = 13;
}  // namespace ActiveLinkListColumn

/// The record as a list row: its texts become the row's fourteen cells (actlinkId left out),
/// and the record takes the cells' texts before, for their room.
void ActiveLinkListRow(CActivelink& record, ListRow& into);

/// "All", "Enabled", "Disabled", "Execute On" with no setting chosen, and "Action" (the text
/// names the action type). Another criterion, or an action name that is not one, refuses.
LoadOutcome LoadActiveLinks(const LoaderTarget& target, const std::string& criterion,
                            const std::string& text);

/// "Name": a LIKE pattern as typed.
LoadOutcome LoadActiveLinksByName(const LoaderTarget& target, const std::string& pattern);

/// "Modified Since": changed at or after time (seconds since 1970).
LoadOutcome LoadActiveLinksModifiedSince(const LoaderTarget& target, std::int64_t time);

/// "Modified By": last changed by the user.
LoadOutcome LoadActiveLinksModifiedBy(const LoaderTarget& target, const std::string& user);

/// "Help Text" and "Change History": the text, ignoring case, anywhere in that text.
LoadOutcome LoadActiveLinksByText(const LoaderTarget& target, const std::string& text,
                                  const std::string& criterion);

/// "Execute On" with settings chosen: the active links that share at least one of them. The
/// focus field flag does not change the search; viewByCondition is the ready condition (see
/// ViewByCondition, alias "c").
LoadOutcome LoadActiveLinksByExecuteOn(const LoaderTarget& target, std::uint32_t mask,
                                       int controlFieldFlag, int focusFieldFlag,
                                       const std::string& viewByCondition);

/// "Field ID": the active links whose control or focus field has the id; a text that is not a
/// whole number is refused with a message.
LoadOutcome LoadActiveLinksByField(const LoaderTarget& target, const std::string& fieldId);

/// Runs a list statement (its last "%s" takes the View By condition on alias) into the list,
/// with errors shown, one row per active link (its first), completed as the list shows it.
/// Leaves the Stop and Cancel flags as they are.
LoadOutcome FillActiveLinkRows(const LoaderTarget& target, const std::string& statement,
                               const std::string& alias);

}  // namespace veltrane
