#pragma once
// What the Fields list needs beyond its statement's cells: the character details (QBE match,
// maximum length, menu) of character fields, the permission text of a field, and the completion
// of a statement row into the list's record.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "loaders/distinct_texts.h"
#include "loaders/field_loaders.h"
#include "loaders/field_numbers.h"
#include "loaders/loader_skeleton.h"
#include "loaders/permission_texts.h"

namespace veltrane {

/// The field's permissions as "group (View); group (Change)" in the order of its permission
/// list. Reads the server's group list anew. Empty when it has none, none matches a group, or a
/// call failed.
std::string GetFieldPermissions(arapi::ARControlStruct control, const std::string& formName,
                                std::uint32_t fieldId);

/// Completes the rows of one field search into records. The group list is read once for the
/// search and each distinct permission list made text once. The character details of a block of
/// rows are read in one statement, their permissions in one call per form (Prepare); a search
/// that lists most fields reads those of every field at once instead: the details in one
/// statement, the permissions in one call per form of the server. Each only while its column
/// shows.
class FieldCompletion {
 public:
  explicit FieldCompletion(const LoaderTarget& target);

  void Prepare(const std::vector<SqlRow>& rows);
  /// Completes the row into the Fields list's row (its cells in the order of FieldListColumn),
  /// whose cells' room serves again.
  void Complete(const SqlRow& row, ListRow& into);

 private:
  /// "AND " and the document's View By clause as it is, or empty.
  std::string ViewByCondition() const;
  void ClearCharDetails();
  /// Adds the details of the statement's rows to those read before.
  void AddCharDetails(const std::string& statement);
  /// Reads the details of every field on the forms past those read before, up to beyond the
  /// highest form id of the rows' character fields.
  void ReadCharDetailsOfFormsUpTo(const std::vector<SqlRow>& rows);
  void ReadBlockCharDetails(const std::vector<SqlRow>& rows);
  void ReadBlockPermissions(const std::vector<SqlRow>& rows);
  void ReadEveryPermission();
  /// Reads the permission lists of the form's fields with the ids (every field when null).
  void ReadPermissions(std::int64_t schemaId, const std::string& form,
                       const arapi::ARInternalIdList* ids);
  void FillCharDetails(const SqlRow& row, std::vector<std::string>& cells);

  const LoaderTarget& m_target;
  PermissionTexts m_texts;
  std::optional<bool> m_readEvery;  // decided at the first block
  // A character field's details: its maximum length's and its menu's texts, which many fields
  // share, by number.
  struct CharDetails {
    std::uint32_t maxLength = 0;
    int qbeMatch = 0;
    std::uint32_t menu = 0;
  };
  // The details read and where each field's stand; of the block, or of every field.
  std::vector<CharDetails> m_charDetails;
  DistinctTexts m_charTexts;
  FieldNumbers m_charDetailsAt;
  std::optional<std::int64_t> m_charDetailsUpTo;  // the highest form id whose details were read
  FieldNumbers m_permissions;  // the permission text of each field; of the block, or of every one
};

}  // namespace veltrane
