#pragma once
// Reading one Notify action for the notification window: the filter or escalation that holds
// it, the action picked by its index, and the object's change history and help text.

#include <optional>
#include <string>

#include "arvocab/ar_types.h"
#include "details/history_text.h"

namespace veltrane {

/// What the notification window's pages show.
struct NotificationDetails {
  std::string text;  ///< CR LF lines; empty when the action is no Notify action
  HistoryTexts history;
  std::string help;  ///< CR LF lines
  /// The get call's messages when it failed for another reason than a missing object; empty
  /// when it succeeded.
  arapi::ARStatusList getStatus;
};

/// The Notify action of the index in the workflow object: the escalation of that name when
/// sourceKind is exactly "Escalation", else the filter. No value when the object does not exist
/// (message 366 or 323). An index that points to no Notify action gives an empty text.
std::optional<NotificationDetails> LoadNotificationDetails(arapi::ARControlStruct control,
                                                           const std::string& objectName,
                                                           const std::string& sourceKind,
                                                           int actionIndex);

}  // namespace veltrane
