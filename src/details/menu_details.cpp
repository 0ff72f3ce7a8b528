/*
 * Reads one menu with a single get call and turns the raw answer into the window's texts, giving
 * no value only when the status says that the menu is missing.
 */
#include "details/menu_details.h"

#include "arapi/ar_operations.h"
#include "details/active_link_details.h"
#include "details/details_layout.h"

namespace veltrane {

std::optional<MenuDetails> LoadMenuDetails(arapi::ARControlStruct control,
                                           const std::string& name) {
  ChangeRecord change;
  arapi::ARStatusList status;
  arapi::ARGetCharMenu(&control, name, nullptr, nullptr, &change.help, &change.timestamp,
                       &change.owner, &change.lastChanged, &change.diary, nullptr, &status);
  // Has to run before the status is moved away below. Any other failure goes on with what the call
  // filled in.
  if (IsObjectMissing(status, DetailsLayoutOf(DetailsKind::Menu).notFoundNumber)) {
    return std::nullopt;
  }
  MenuDetails details;
  details.getStatus = std::move(status);
  details.history = HistoryTextsOf(control, change);
  details.help = HelpTextForEdit(change.help);
  return details;
}

}  // namespace veltrane
