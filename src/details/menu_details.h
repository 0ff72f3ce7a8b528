#pragma once
// Reading one character menu for its details window: its change history and help text.

#include <optional>
#include <string>

#include "arvocab/ar_types.h"
#include "details/history_text.h"

namespace veltrane {

/// Everything the menu window shows.
struct MenuDetails {
  HistoryTexts history;
  std::string help;  ///< CR LF lines
  /// The get call's messages when it failed for another reason than a missing menu; empty when
  /// it succeeded.
  arapi::ARStatusList getStatus;
};

/// The menu of that name; no value when the server has none (message 320).
std::optional<MenuDetails> LoadMenuDetails(arapi::ARControlStruct control, const std::string& name);

}  // namespace veltrane
