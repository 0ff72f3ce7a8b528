#pragma once
// Reading one field of a form for its details window: its permissions (and whether any user
// may submit it), its change history and its help text.

#include <cstdint>
#include <optional>
#include <string>

#include "arvocab/ar_types.h"
#include "details/history_text.h"
#include "details/text_table.h"

namespace veltrane {

/// Everything the field window shows.
struct FieldDetails {
  TextTable permissions;       ///< "Name", "ID", "Type", "Permission" ("View" or "Change")
  bool anyUserSubmit = false;  ///< "Allow Any User to Submit": the create mode is 1
  HistoryTexts history;
  std::string help;  ///< CR LF lines
  /// The get call's messages when it failed for another reason than a missing field (the
  /// pages then hold only what came back); empty when it succeeded.
  arapi::ARStatusList getStatus;
};

/// The field id a window's key text names: the decimal digits after optional blanks and a
/// sign; 0 for a text without leading digits (or one past the id range).
std::uint32_t FieldIdFromText(const std::string& text);

/// The field of the form with the id; no value when the server has no such field (message
/// 314). Any other failure leaves the pages empty and its messages in getStatus.
std::optional<FieldDetails> LoadFieldDetails(arapi::ARControlStruct control,
                                             const std::string& formName,
                                             const std::string& fieldIdText);

}  // namespace veltrane
