#pragma once
// The status-bar prompt and the tooltip of each command that has them.

#include <string_view>

#include "resources/ids.h"

namespace veltrane {

struct CommandPrompt {
  std::string_view prompt;   ///< shown in the status bar while the item is highlighted
  std::string_view tooltip;  ///< shown over a toolbar button
};

/// The prompt and tooltip of a command; both empty for a command that has none.
CommandPrompt PromptOf(int command);

/// The main toolbar's items in order; 0 stands for a separator.
inline constexpr int kMainToolbarItems[] = {ids::kFileNew,           ids::kQuickExport,
                                            ids::kColumnPreferences, 0,
                                            ids::kDateConversion,    ids::kAppAbout};
inline constexpr int kMainToolbarImageSize = 20;

}  // namespace veltrane
