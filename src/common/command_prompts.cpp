/*
 * Looks up a command's status-bar prompt and tooltip in a switch over the command ids. The
 * returned views point at string literals, so they stay valid for the whole run; texts built at
 * run time would not.
 */
#include "common/command_prompts.h"

#include "resources/ids.h"

namespace veltrane {

CommandPrompt PromptOf(int command) {
  switch (command) {
    case ids::kFileNew:
      return {"Open a new server window", "New Veltrane Search"};
    case ids::kQuickExport:
      return {"Export forms and workflow to your hard drive", "Quick Export"};
    case ids::kColumnPreferences:
      return {"Edit the columns that are returned during a search", "Column Preferences"};
    case ids::kDateConversion:
      return {"Convert integer or date strings", "Convert Date"};
    case ids::kAppAbout:
      return {"Display program information, version number and copyright", "About Veltrane"};
    default:
      return {};
  }
}

}  // namespace veltrane
