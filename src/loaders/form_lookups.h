#pragma once
// What the Forms list needs beyond its statement's cells: the permission text of a form, the
// completion of a statement row into the list's record, and the record count that Forms
// Containing Data tests.

#include <optional>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "loaders/form_loaders.h"
#include "loaders/group_list_cache.h"
#include "loaders/loader_skeleton.h"
#include "loaders/permission_texts.h"

namespace veltrane {

/// The form's permissions as "group (Visible); group (Hidden)" in the order of its permission
/// list. Reads the server's group list anew. Empty when it has none, none matches a group, or a
/// call failed.
std::string GetFormPermissions(arapi::ARControlStruct control, const std::string& formName);

/// The permission text of one list of permission entries (" (Visible)" for 1, else
/// " (Hidden)"), as forms and containers show it.
std::string VisibleHiddenText(const arapi::ARPermissionList& permissions,
                              const arapi::ARGroupInfoList& groups);

/// Completes the rows of one form search into records. The group list is read once for the
/// search and each distinct permission list made text once; the permission lists of a block of
/// rows in one call (Prepare), and only while the Permissions column shows.
class FormCompletion {
 public:
  explicit FormCompletion(const LoaderTarget& target);

  void Prepare(const std::vector<SqlRow>& rows);
  /// Completes the row into the Forms list's row (its cells in the order of FormText), whose
  /// cells' room serves again.
  void Complete(const SqlRow& row, ListRow& into);

 private:
  /// Reads the permission lists of the forms named, those of the rows, in one call.
  void ReadPermissions(const arapi::ARNameList& names, const std::vector<SqlRow>& rows);

  const LoaderTarget& m_target;
  PermissionTexts m_texts;
  BlockPermissions m_permissions;  // of the block's rows whose form was found
};

/// The number of records of the form with the id (the server's decimal text); no value when
/// the statement failed, returned no row or no number.
std::optional<int> FormRecordCount(const LoaderTarget& target, const std::string& schemaId);

}  // namespace veltrane
