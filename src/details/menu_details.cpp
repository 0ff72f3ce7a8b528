#include "details/menu_details.h"

#include "arapi/ar_operations.h"
#include "details/active_link_details.h"
#include "details/details_layout.h"

namespace veltrane {

std::optional<MenuDetails> LoadMenuDetails(arapi::ARControlStruct control,
                                           const std::string& name) {
  std::string help;
  arapi::ARTimestamp timestamp = 0;
  std::string owner;
  std::string lastChanged;
  std::string diary;
  arapi::ARStatusList status;
  arapi::ARGetCharMenu(&control, name, nullptr, nullptr, &help, &timestamp, &owner, &lastChanged,
                       &diary, nullptr, &status);
  if (IsObjectMissing(status, DetailsLayoutOf(DetailsKind::Menu).notFoundNumber)) {
    return std::nullopt;
  }
  MenuDetails details;
  details.getStatus = std::move(status);
  details.history = HistoryTextsOf(control, diary, owner, lastChanged, timestamp);
  details.help = HelpTextForEdit(help);
  return details;
}

}  // namespace veltrane
