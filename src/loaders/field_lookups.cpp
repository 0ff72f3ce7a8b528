#include "loaders/field_lookups.h"

#include <map>
#include <set>

#include "arapi/ar_operations.h"
#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "common/texts/code_texts.h"
#include "loaders/field_code_texts.h"
#include "loaders/field_statements.h"

namespace veltrane {
namespace {

namespace Column = FieldColumn;
namespace ListColumn = FieldListColumn;

std::string Key(const std::string& owner, const std::string& fieldId) {
  return owner + '\n' + fieldId;
}

std::string Joined(const std::set<std::string>& texts) {
  std::string list;
  for (const std::string& text : texts) {
    if (!list.empty()) list += ", ";
    list += text;
  }
  return list;
}

bool IsCharacterField(const SqlRow& row) {
  return row.Int(Column::DataType) == static_cast<int>(arapi::AR_DATA_TYPE_CHAR);
}

std::string ViewChangeText(const arapi::ARPermissionList& permissions,
                           const arapi::ARGroupInfoList& groups) {
  return GroupPermissionsText(permissions, groups, " (View)", " (Change)");
}

}  // namespace

std::string GetFieldPermissions(arapi::ARControlStruct control, const std::string& formName,
                                std::uint32_t fieldId) {
  return ReadPermissionsText(
      control,
      [&](arapi::ARControlStruct* copy, arapi::ARPermissionList* permissions,
          arapi::ARStatusList* status) {
        arapi::ARGetField(copy, formName, fieldId, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, permissions, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, status);
      },
      " (View)", " (Change)");
}

FieldCompletion::FieldCompletion(const LoaderTarget& target) : m_target(target), m_groups(target) {}

void FieldCompletion::Prepare(const std::vector<SqlRow>& rows) {
  if (m_target.shown(ListColumn::QbeMatch)) ReadCharDetails(rows);
  if (m_target.shown(ListColumn::Permissions)) ReadPermissions(rows);
}

// The details of the block's character fields in one statement, each row's by its own form:
// a field id that several forms use has details of its own on each.
void FieldCompletion::ReadCharDetails(const std::vector<SqlRow>& rows) {
  m_charDetails.clear();
  std::set<std::string> fieldIds;
  std::set<std::string> schemaIds;
  for (const SqlRow& row : rows) {
    if (!IsCharacterField(row)) continue;
    fieldIds.insert(row.Text(Column::Id));
    schemaIds.insert(row.Text(Column::FormId));
  }
  if (fieldIds.empty()) return;
  const std::string viewBy =
      m_target.activeViewByClause.empty() ? std::string() : "AND " + m_target.activeViewByClause;
  m_target.Count(&LoaderCounts::statements);
  arapi::ARValueListList found;
  RunSQL(FieldCharDetailsStatement(Joined(fieldIds), Joined(schemaIds), viewBy), &found,
         m_target.control, m_target.status, false);
  for (int row = 0; row < static_cast<int>(found.numItems()); ++row) {
    m_charDetails.emplace(Key(GetSQLText(row, 0, found), GetSQLText(row, 1, found)),
                          CharDetails{GetSQLText(row, 2, found), GetSQLInt(row, 3, found),
                                      GetSQLText(row, 4, found)});
  }
}

// The permission lists of the block's fields, in one get call per form.
void FieldCompletion::ReadPermissions(const std::vector<SqlRow>& rows) {
  m_permissions.clear();
  std::map<std::string, arapi::ARInternalIdList> idsByForm;
  for (const SqlRow& row : rows) {
    const int id = row.Int(Column::Id);
    if (id >= 0) idsByForm[row.Text(Column::FormName)].internalIdList.push_back(id);
  }
  for (const auto& [form, ids] : idsByForm) {
    m_target.Count(&LoaderCounts::objectReads);
    arapi::ARBooleanList exist;
    arapi::ARInternalIdList foundIds;
    arapi::ARPermissionListList permissions;
    arapi::ARStatusList status;
    arapi::ARControlStruct control = m_target.control;
    arapi::ARGetMultipleFields(&control, form, &ids, &exist, &foundIds, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, &permissions, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr, nullptr, &status);
    arapi::FreeARStatusList(&status);
    for (std::size_t i = 0; i < exist.booleanList.size() && i < foundIds.internalIdList.size() &&
                            i < permissions.permissionList.size();
         ++i) {
      if (exist.booleanList[i] == 0) continue;
      m_permissions[Key(form, std::to_string(foundIds.internalIdList[i]))] =
          std::move(permissions.permissionList[i]);
    }
  }
}

CField FieldCompletion::Complete(const SqlRow& row) {
  CField record;
  record.name = row.Text(Column::Name);
  record.fieldId = row.Text(Column::Id);
  record.form = row.Text(Column::FormName);
  if (m_target.shown(ListColumn::Permissions)) {
    const auto found = m_permissions.find(Key(record.form, record.fieldId));
    if (found != m_permissions.end()) {
      record.permissions = ViewChangeText(found->second, m_groups.Groups());
    }
  }
  record.modified = row.TimestampText(Column::Timestamp);
  record.helpText = row.Text(Column::HelpText);
  record.modifiedBy = row.Text(Column::LastChanged);
  record.entryMode = EntryModeText(row.Int(Column::Option));
  record.dataType = DataTypeText(static_cast<std::uint32_t>(row.Int(Column::DataType)));
  if (IsCharacterField(row) && m_target.shown(ListColumn::QbeMatch)) {
    const auto found = m_charDetails.find(Key(row.Text(Column::FormId), record.fieldId));
    if (found == m_charDetails.end()) {
      record.qbeMatch = QbeMatchText(0);
    } else {
      record.maxLength = MaxLengthText(found->second.maxLength);
      record.qbeMatch = QbeMatchText(found->second.qbeMatch);
      record.menu = found->second.menu;
    }
  }
  return record;
}

}  // namespace veltrane
