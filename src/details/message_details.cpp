#include "details/message_details.h"

#include "arapi/ar_operations.h"
#include "arvocab/ar_errors.h"
#include "details/action_index.h"
#include "details/active_link_details.h"
#include "details/details_layout.h"

namespace veltrane {
namespace {

constexpr std::uint32_t kTypeCodes[] = {0, 1, 2, 5, 6, 7};
constexpr const char* kTypeNames[] = {"Note",   "Warning",    "Error",
                                      "Prompt", "Accessible", "Tooltip"};
constexpr int kFilterTypes = 3;

// The common members of the workflow object the action belongs to.
struct WorkflowInfo {
  std::string help;
  arapi::ARTimestamp timestamp = 0;
  std::string owner;
  std::string lastChanged;
  std::string diary;
};

void ShowMessageAction(const arapi::ARMessageStruct* message, bool activeLink,
                       MessageDetails& details) {
  details.typeChoices = MessageTypeChoices(activeLink);
  details.showPromptBar = activeLink;
  if (message == nullptr) {
    details.typeChoice = 0;
    return;
  }
  details.text = HelpTextForEdit(message->messageText);
  details.number = std::to_string(static_cast<std::uint32_t>(message->messageNum));
  details.typeChoice = MessageTypeChoice(message->messageType, activeLink);
  details.promptBar = activeLink && message->usePromptingPane;
}

void ShowWorkflowInfo(const arapi::ARControlStruct& control, const WorkflowInfo& info,
                      MessageDetails& details) {
  details.history =
      HistoryTextsOf(control, info.diary, info.owner, info.lastChanged, info.timestamp);
  details.help = HelpTextForEdit(info.help);
}

std::optional<MessageDetails> LoadActiveLinkMessage(arapi::ARControlStruct control,
                                                    const std::string& name, int actionIndex) {
  arapi::ARActiveLinkActionList ifActions;
  arapi::ARActiveLinkActionList elseActions;
  WorkflowInfo info;
  arapi::ARStatusList status;
  arapi::ARGetActiveLink(&control, name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, &ifActions, &elseActions, &info.help, &info.timestamp,
                         &info.owner, &info.lastChanged, &info.diary, nullptr, nullptr, nullptr,
                         &status);
  if (IsObjectMissing(status, static_cast<std::int32_t>(arapi::ARError::ActiveLinkMissing)))
    return std::nullopt;
  MessageDetails details;
  details.getStatus = std::move(status);
  const auto* action =
      ActionAt<arapi::ARActiveLinkActionStruct>(ifActions, elseActions, actionIndex);
  const bool isMessage =
      action != nullptr && action->action == arapi::AR_ACTIVE_LINK_ACTION_MESSAGE;
  ShowMessageAction(isMessage ? &action->message : nullptr, true, details);
  ShowWorkflowInfo(control, info, details);
  return details;
}

}  // namespace

std::vector<std::string> MessageTypeChoices(bool activeLink) {
  const int count = activeLink ? static_cast<int>(std::size(kTypeNames)) : kFilterTypes;
  return std::vector<std::string>(kTypeNames, kTypeNames + count);
}

int MessageTypeChoice(std::uint32_t typeCode, bool activeLink) {
  const int count = activeLink ? static_cast<int>(std::size(kTypeCodes)) : kFilterTypes;
  for (int choice = 0; choice < count; ++choice) {
    if (kTypeCodes[choice] == typeCode) return choice;
  }
  return -1;
}

std::optional<MessageDetails> LoadMessageDetails(arapi::ARControlStruct control,
                                                 const std::string& objectName,
                                                 const std::string& sourceKind, int actionIndex) {
  if (sourceKind == "Active Link") return LoadActiveLinkMessage(control, objectName, actionIndex);
  // Filters come with the filter reads of the server; until then no filter message exists.
  return std::nullopt;
}

}  // namespace veltrane
