/*
 * Reads one field with a get call and converts the result into what its window shows. The key text
 * is first parsed into a numeric id, and a missing field ends the load before any conversion.
 * Otherwise the server's groups are fetched as well, since the permission rows are built from both
 * lists.
 */
#include "details/field_details.h"

#include <cctype>
#include <charconv>

#include "arapi/ar_operations.h"
#include "common/ar/ar_access.h"
#include "details/active_link_details.h"
#include "details/details_layout.h"
#include "details/permission_rows.h"

namespace veltrane {

std::uint32_t FieldIdFromText(const std::string& text) {
  std::size_t first = 0;
  while (first < text.size() && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  if (first < text.size() && text[first] == '+') ++first;
  long long value = 0;
  // from_chars accepts neither leading blanks nor a plus, hence the skipping above, and it stops
  // at the first non-digit: " +12x" gives 12. A minus does parse, so "-5" is turned into 0 by the
  // range test below.
  const auto [end, error] = std::from_chars(text.data() + first, text.data() + text.size(), value);
  if (error != std::errc() || value < 0 || value > UINT32_MAX) return 0;
  return static_cast<std::uint32_t>(value);
}

std::optional<FieldDetails> LoadFieldDetails(arapi::ARControlStruct control,
                                             const std::string& formName,
                                             const std::string& fieldIdText) {
  std::string name;
  unsigned createMode = 0;
  arapi::ARPermissionList permissions;
  ChangeRecord change;
  arapi::ARStatusList status;
  arapi::ARGetField(&control, formName, FieldIdFromText(fieldIdText), &name, nullptr, nullptr,
                    nullptr, &createMode, nullptr, &permissions, nullptr, nullptr, &change.help,
                    &change.timestamp, &change.owner, &change.lastChanged, &change.diary, &status);
  // Must run before the status is moved into the details.
  if (IsObjectMissing(status, DetailsLayoutOf(DetailsKind::Field).notFoundNumber)) {
    return std::nullopt;
  }
  FieldDetails details;
  details.getStatus = std::move(status);
  details.anyUserSubmit = createMode == 1;
  arapi::ARGroupInfoList groups;
  GetGroupList(control, &groups);
  details.permissions = PermissionRows(permissions, groups, PermissionKind::ViewChange);
  arapi::FreeARGroupInfoList(&groups);
  details.history = HistoryTextsOf(control, change);
  details.help = HelpTextForEdit(change.help);
  return details;
}

}  // namespace veltrane
