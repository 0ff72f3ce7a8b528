#pragma once
// Reading one active link for its details window: one get call, then the names and texts the
// call does not give (field names by SQL, the Run If text by the server's process command, the
// group names, the decoded change diary).

#include <optional>
#include <string>
#include <vector>

#include "arvocab/ar_qualifier.h"
#include "arvocab/ar_types.h"
#include "details/active_link_general_page.h"
#include "details/history_text.h"
#include "details/text_table.h"

namespace veltrane {

/// Everything the active link window shows.
struct ActiveLinkDetails {
  ActiveLinkGeneral general;
  std::vector<std::string> ifActions;    ///< GetActionName of each If action
  std::vector<std::string> elseActions;  ///< GetActionName of each Else action
  TextTable permissions;                 ///< "Name", "ID", "Type"
  HistoryTexts history;
  std::string help;  ///< CR LF lines
  /// The get call's messages when it failed for another reason than a missing active link
  /// (the pages then hold only what came back); empty when it succeeded.
  arapi::ARStatusList getStatus;
};

/// The active link of that name; no value when the server has none (message 346). Any other
/// failure of a call leaves what it would have given empty; a failing get call also leaves its
/// messages in getStatus.
std::optional<ActiveLinkDetails> LoadActiveLinkDetails(arapi::ARControlStruct control,
                                                       const std::string& name);

/// The Run If qualification as the server formats it for the form: encoded, then passed to
/// "Application-Format-Qual" with the form quoted by the server's rule and no length limit;
/// empty when the server gives no text.
std::string RunIfText(arapi::ARControlStruct control, const std::string& formName,
                      const arapi::ARQualifierStruct& qualifier);

/// The name of a field of the form (0: none, and an empty name); empty when SQL finds none.
std::string FieldNameOf(arapi::ARControlStruct control, const std::string& formName,
                        std::uint32_t fieldId);

}  // namespace veltrane
