/*
 * Formats the messages of a status list as one text and hands that text to the user interface.
 * StatusListText only reads the list, while ShowStatusList also frees it. An empty list gives an
 * empty text, which is still passed on.
 */
#include "common/texts/status_list_text.h"

#include <fmt/format.h>

#include "common/ui_port.h"

namespace veltrane {
namespace {

const char* TypeName(std::uint32_t type) {
  switch (type) {
    case arapi::AR_RETURN_OK:
      return "OK";
    case arapi::AR_RETURN_WARNING:
      return "WARNING";
    case arapi::AR_RETURN_ERROR:
      return "ERROR";
    case arapi::AR_RETURN_FATAL:
      return "FATAL";
    case arapi::AR_RETURN_BAD_STATUS:
      return "BAD STATUS";
    default:
      return nullptr;
  }
}

// Only an absent text becomes "(null)"; a present but empty one stays empty. The fallback is
// static so that the reference outlives the call.
const std::string& OrNull(const std::optional<std::string>& text) {
  static const std::string kNull = "(null)";
  return text ? *text : kNull;
}

}  // namespace

std::string StatusListText(const arapi::ARStatusList& status,
                           const std::string& additionalInformation) {
  const std::string dashes(89, '-');
  std::string text;
  // A message of a type without a name is written with the name of the one before it.
  std::string typeName;
  for (std::size_t i = 0; i < status.statusList.size(); ++i) {
    const arapi::ARStatusStruct& entry = status.statusList[i];
    // A first message whose type has no name prints an empty MESSAGE_TYPE.
    if (const char* name = TypeName(entry.messageType)) typeName = name;
    const bool serious =
        entry.messageType == arapi::AR_RETURN_ERROR || entry.messageType == arapi::AR_RETURN_FATAL;
    // Of a warning, a second warning and an error, the first and third are written.
    if (i > 0 && !serious) continue;
    text += "\r\n" + dashes + "\r\n";
    text += fmt::format("MESSAGE_TYPE - {}\r\n", typeName);
    text += fmt::format("MESSAGE_NUMBER - {}\r\n", entry.messageNum);
    text += fmt::format("MESSAGE_TEXT - {}\r\n", OrNull(entry.messageText));
    text += fmt::format("APPENDED_TEXT - {}\r\n", OrNull(entry.appendedText));
    if (!additionalInformation.empty()) {
      text += fmt::format("ADDITIONAL INFORMATION - {}\r\n", additionalInformation);
    }
    text += dashes + "\r\n";
  }
  return text;
}

void ShowStatusList(arapi::ARStatusList& status, const std::string& additionalInformation) {
  // The text has to be built before the list is freed, because it is made from the messages. The
  // dialog needs only this string.
  const std::string text = StatusListText(status, additionalInformation);
  arapi::FreeARStatusList(&status);
  CurrentUi().ShowStatusList(text);
}

}  // namespace veltrane
