/*
 * Reads an escalation or a filter into the same FilterActions type, so that one path serves both
 * from there on: pick the action by its index, take its text if it is a Notify action, then add
 * history and help.
 */
#include "details/notification_details.h"

#include "details/action_index.h"
#include "details/workflow_actions.h"

namespace veltrane {

std::optional<NotificationDetails> LoadNotificationDetails(arapi::ARControlStruct control,
                                                           const std::string& objectName,
                                                           const std::string& sourceKind,
                                                           int actionIndex) {
  std::optional<FilterActions> source = sourceKind == "Escalation"
                                            ? ReadEscalationActions(control, objectName)
                                            : ReadFilterActions(control, objectName);
  if (!source) return std::nullopt;
  NotificationDetails details;
  const auto* action =
      ActionAt<arapi::ARFilterActionStruct>(source->ifActions, source->elseActions, actionIndex);
  // Without a match the text stays empty, but history, help and status are still filled in.
  if (action != nullptr && action->action == arapi::AR_FILTER_ACTION_NOTIFY) {
    details.text = HelpTextForEdit(action->notify.notifyText);
  }
  details.history = HistoryTextsOf(control, source->change);
  details.help = HelpTextForEdit(source->change.help);
  details.getStatus = std::move(source->status);
  return details;
}

}  // namespace veltrane
