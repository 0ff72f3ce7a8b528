#pragma once
// The notification searches of a server window. Each list row is a Notify action of a filter
// or an escalation, named by the object that holds it, with the action's index as the row's
// item data. Each search runs a filter pass and then an escalation pass into one list, each
// under its own progress window.

#include <string>

#include "loaders/loader_skeleton.h"

namespace veltrane {

/// One row of the Notifications list.
struct NotificationRecord {
  std::string sourceKind;    ///< "Filter" or "Escalation"
  std::string workflowName;  ///< the filter or escalation
  std::string enabled;       ///< "Yes" when the enable cell reads "1", else "No"
  std::string mechanism;     ///< MechanismName
  std::string userName;
  std::string workflowId;        ///< decimal; not shown
  std::string notificationText;  ///< the short text, or the long one when the short is empty
  std::string actionIndexText;   ///< decimal; not shown
  std::string formName;          ///< the form of the mapping row
  int actionIndex = 0;           ///< below 1000 an If action, from 1000 an Else action
};

/// The list's columns.
namespace NotificationListColumn {
inline constexpr int SourceKind = 0;
inline constexpr int WorkflowName = 1;
inline constexpr int Enabled = 2;
inline constexpr int Form = 3;
inline constexpr int Mechanism = 4;
inline constexpr int UserName = 5;
inline constexpr int Text = 6;
}  // namespace NotificationListColumn

/// The record as a list row, the action index as its item data.
ListRow NotificationListRow(NotificationRecord record);

/// "All", and "Notification Type" (text is the mechanism's name: "Alert", "Email", "User
/// Default", "Cross Reference", "Other"); another name refuses with a message.
LoadOutcome LoadNotifications(const LoaderTarget& target, const std::string& criterion,
                              const std::string& text);

/// "Notification Text": the text, ignoring case, anywhere in the short notification text.
LoadOutcome LoadNotificationsByText(const LoaderTarget& target, const std::string& text);

}  // namespace veltrane
