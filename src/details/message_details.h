#pragma once
// Reading one Message action for the message window: the active link or filter that holds it,
// the action picked by its index, and the object's change history and help text.

#include <optional>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "details/history_text.h"

namespace veltrane {

/// What the message window's General page shows, and its other pages.
struct MessageDetails {
  std::string text;                      ///< CR LF lines; empty when the action is no message
  std::vector<std::string> typeChoices;  ///< the entries of the Type box for the object's kind
  int typeChoice = -1;                   ///< the entry of the message's type; -1 none
  bool showPromptBar = false;            ///< active links only
  bool promptBar = false;                ///< "Show Message in Prompt Bar"
  std::string number;                    ///< the message number, unsigned decimal
  HistoryTexts history;
  std::string help;  ///< CR LF lines
  /// The get call's messages when it failed for another reason than a missing object; empty
  /// when it succeeded.
  arapi::ARStatusList getStatus;
};

/// The entries of the Type box: "Note", "Warning", "Error", and for active links also
/// "Prompt", "Accessible", "Tooltip".
std::vector<std::string> MessageTypeChoices(bool activeLink);

/// The entry of a message type code among the kind's choices (0, 1, 2, then 5, 6, 7 for active
/// links); -1 for any other code.
int MessageTypeChoice(std::uint32_t typeCode, bool activeLink);

/// The Message action of the index in the workflow object: the active link of that name when
/// sourceKind is exactly "Active Link", else the filter. No value when the object does not
/// exist (message 346 or 323). An index that points to no Message action gives empty texts and
/// the "Note" entry.
std::optional<MessageDetails> LoadMessageDetails(arapi::ARControlStruct control,
                                                 const std::string& objectName,
                                                 const std::string& sourceKind, int actionIndex);

}  // namespace veltrane
