/*
 * Finds one action of an active link or filter by its index and turns it into the values of the
 * message window. LoadMessageDetails reads the object and hands it to MessageOf, which checks the
 * action's kind, lets ShowMessageAction fill the message part and then adds history and help. The
 * flag activeLink travels the whole way, since it decides both how many types are offered and
 * whether the prompt bar shows.
 */
#include "details/message_details.h"

#include "details/action_index.h"
#include "details/workflow_actions.h"

namespace veltrane {
namespace {

// Runs parallel to kTypeNames: the same position gives a type's code and its text. The first
// kFilterTypes positions are the ones a filter has, so a type for active links alone must come
// after them.
constexpr std::uint32_t kTypeCodes[] = {0, 1, 2, 5, 6, 7};
constexpr const char* kTypeNames[] = {"Note",   "Warning",    "Error",
                                      "Prompt", "Accessible", "Tooltip"};
constexpr int kFilterTypes = 3;

void ShowMessageAction(const arapi::ARMessageStruct* message, bool activeLink,
                       MessageDetails& details) {
  details.typeChoices = MessageTypeChoices(activeLink);
  details.showPromptBar = activeLink;
  if (message == nullptr) {
    // Replaces the default of -1, so that the box shows its first entry instead of none.
    details.typeChoice = 0;
    return;
  }
  details.text = HelpTextForEdit(message->messageText);
  details.number = std::to_string(static_cast<std::uint32_t>(message->messageNum));
  details.typeChoice = MessageTypeChoice(message->messageType, activeLink);
  details.promptBar = activeLink && message->usePromptingPane;
}

// The message of the action the index picks: the action's own message record when it is a
// Message action (messageType names the kind's code), else none.
template <typename Action, typename ActionList>
MessageDetails MessageOf(arapi::ARControlStruct control, WorkflowActions<ActionList>& source,
                         int actionIndex, std::uint32_t messageType, bool activeLink) {
  MessageDetails details;
  const auto* action = ActionAt<Action>(source.ifActions, source.elseActions, actionIndex);
  const bool isMessage = action != nullptr && action->action == messageType;
  // The message member is touched only after the kind has matched; a null action passes null on.
  ShowMessageAction(isMessage ? &action->message : nullptr, activeLink, details);
  details.history = HistoryTextsOf(control, source.change);
  details.help = HelpTextForEdit(source.change.help);
  details.getStatus = std::move(source.status);
  return details;
}

}  // namespace

std::vector<std::string> MessageTypeChoices(bool activeLink) {
  const int count = activeLink ? static_cast<int>(std::size(kTypeNames)) : kFilterTypes;
  return std::vector<std::string>(kTypeNames, kTypeNames + count);
}

int MessageTypeChoice(std::uint32_t typeCode, bool activeLink) {
  const int count = activeLink ? static_cast<int>(std::size(kTypeCodes)) : kFilterTypes;
  // Code 5 gives 3 for an active link but -1 for a filter, whose search stops after code 2.
  for (int choice = 0; choice < count; ++choice) {
    if (kTypeCodes[choice] == typeCode) return choice;
  }
  return -1;
}

std::optional<MessageDetails> LoadMessageDetails(arapi::ARControlStruct control,
                                                 const std::string& objectName,
                                                 const std::string& sourceKind, int actionIndex) {
  if (sourceKind == "Active Link") {
    std::optional<ActiveLinkActions> source = ReadActiveLinkActions(control, objectName);
    if (!source) return std::nullopt;
    return MessageOf<arapi::ARActiveLinkActionStruct>(control, *source, actionIndex,
                                                      arapi::AR_ACTIVE_LINK_ACTION_MESSAGE, true);
  }
  std::optional<FilterActions> source = ReadFilterActions(control, objectName);
  if (!source) return std::nullopt;
  return MessageOf<arapi::ARFilterActionStruct>(control, *source, actionIndex,
                                                arapi::AR_FILTER_ACTION_MESSAGE, false);
}

}  // namespace veltrane
