#pragma once
// What the Fields list needs beyond its statement's cells: the character details (QBE match,
// maximum length, menu) of character fields, the permission text of a field, and the completion
// of a statement row into the list's record.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "arvocab/ar_types.h"
#include "loaders/field_loaders.h"
#include "loaders/group_list_cache.h"
#include "loaders/loader_skeleton.h"

namespace veltrane {

/// The field's permissions as "group (View); group (Change)" in the order of its permission
/// list. Reads the server's group list anew. Empty when it has none, none matches a group, or a
/// call failed.
std::string GetFieldPermissions(arapi::ARControlStruct control, const std::string& formName,
                                std::uint32_t fieldId);

/// Completes the rows of one field search into records. The group list is read once for the
/// search; the character details of a block of rows in one statement, and their permissions in
/// one call per form (Prepare), each only while its column shows.
class FieldCompletion {
 public:
  explicit FieldCompletion(const LoaderTarget& target);

  void Prepare(const std::vector<SqlRow>& rows);
  CField Complete(const SqlRow& row);

 private:
  struct CharDetails {
    std::string maxLength;
    int qbeMatch = 0;
    std::string menu;
  };

  void ReadCharDetails(const std::vector<SqlRow>& rows);
  void ReadPermissions(const std::vector<SqlRow>& rows);

  const LoaderTarget& m_target;
  GroupListCache m_groups;
  // Of the prepared block, by form id and field id.
  std::unordered_map<std::string, CharDetails> m_charDetails;
  // Of the prepared block, by form name and field id.
  std::unordered_map<std::string, arapi::ARPermissionList> m_permissions;
};

}  // namespace veltrane
