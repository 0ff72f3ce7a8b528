#pragma once
// The SQL of the notification searches: the Notify actions of filters (first) and of
// escalations (second; escalations keep their actions in the filter action tables under the
// escalation's id), one row per action and mapped form, ordered by the workflow object's name.
// The last "%s" of each takes the View By condition on the mapping table's alias "c".

#include <optional>
#include <string>
#include <string_view>

namespace veltrane {

/// The columns of both statements.
namespace NotificationColumn {
inline constexpr int WorkflowName = 0;
inline constexpr int UserName = 1;
inline constexpr int Mechanism = 2;
inline constexpr int Text = 3;
inline constexpr int ActionWorkflowId = 4;
inline constexpr int WorkflowId = 5;
inline constexpr int MappedFormId = 6;
inline constexpr int Enable = 7;
inline constexpr int ActionIndex = 8;
inline constexpr int FormName = 9;
inline constexpr int FormId = 10;
inline constexpr int LongText = 11;
}  // namespace NotificationColumn

/// The statements of one notification search.
struct NotificationStatements {
  std::string filters;
  std::string escalations;
};

/// Every Notify action.
NotificationStatements AllNotificationsStatements();

/// The Notify actions of one mechanism: "Alert", "Email", "User Default", "Cross Reference" or
/// "Other" (any mechanism but those four); no value for another name.
std::optional<NotificationStatements> NotificationsOfTypeStatements(std::string_view typeName);

/// The mechanism's name by the text of its cell: "1" "Alert", "2" "Email", "3" "User Default",
/// "99" "Cross Reference", anything else "Other".
std::string MechanismName(std::string_view cellText);

}  // namespace veltrane
