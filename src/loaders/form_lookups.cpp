#include "loaders/form_lookups.h"

#include "arapi/ar_operations.h"
#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "common/texts/code_texts.h"
#include "loaders/form_statements.h"
#include "loaders/whole_number.h"

namespace veltrane {

std::string VisibleHiddenText(const arapi::ARPermissionList& permissions,
                              const arapi::ARGroupInfoList& groups) {
  return GroupPermissionsText(permissions, groups, " (Visible)", " (Hidden)");
}

std::string GetFormPermissions(arapi::ARControlStruct control, const std::string& formName) {
  return ReadPermissionsText(
      control,
      [&](arapi::ARControlStruct* copy, arapi::ARPermissionList* permissions,
          arapi::ARStatusList* status) {
        arapi::ARGetSchema(copy, formName, nullptr, permissions, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, status);
      },
      " (Visible)", " (Hidden)");
}

FormCompletion::FormCompletion(const LoaderTarget& target) : m_target(target), m_groups(target) {}

// The permission lists of the block's forms, in one get call.
void FormCompletion::Prepare(const std::vector<SqlRow>& rows) {
  m_permissions.clear();
  if (!m_target.shown(FormText::Permissions)) return;
  arapi::ARNameList names;
  for (const SqlRow& row : rows) names.nameList.push_back(row.Text(FormColumn::Name));
  m_target.Count(&LoaderCounts::objectReads);
  arapi::ARBooleanList exist;
  arapi::ARPermissionListList permissions;
  arapi::ARStatusList status;
  arapi::ARControlStruct control = m_target.control;
  arapi::ARGetMultipleSchemas(&control, 0, nullptr, &names, &exist, nullptr, nullptr, &permissions,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, &status);
  arapi::FreeARStatusList(&status);
  for (std::size_t i = 0; i < names.numItems() && i < exist.booleanList.size() &&
                          i < permissions.permissionList.size();
       ++i) {
    if (exist.booleanList[i] != 0) {
      m_permissions[names.nameList[i]] = std::move(permissions.permissionList[i]);
    }
  }
}

CForm FormCompletion::Complete(const SqlRow& row) {
  CForm record;
  auto& texts = record.texts;
  texts[FormText::Name] = row.Text(FormColumn::Name);
  texts[FormText::Id] = row.Text(FormColumn::Id);
  texts[FormText::Type] = FormTypeText(row.Int(FormColumn::Type));
  texts[FormText::Modified] = row.TimestampText(FormColumn::Timestamp);
  texts[FormText::ModifiedBy] = row.Text(FormColumn::LastChanged);
  texts[FormText::Fields] = row.Text(FormColumn::NumFields);
  texts[FormText::Views] = row.Text(FormColumn::NumVuis);
  if (m_target.shown(FormText::Permissions)) {
    const auto found = m_permissions.find(texts[FormText::Name]);
    if (found != m_permissions.end()) {
      texts[FormText::Permissions] = VisibleHiddenText(found->second, m_groups.Groups());
    }
  }
  texts[FormText::HelpText] = row.Text(FormColumn::HelpText);
  return record;
}

std::optional<int> FormRecordCount(const LoaderTarget& target, const std::string& schemaId) {
  if (!WholeNumberText(schemaId)) return std::nullopt;
  target.Count(&LoaderCounts::statements);
  arapi::ARValueListList rows;
  SqlOutcome ran;
  RunSQL(FormRecordCountStatement(schemaId), &rows, target.control, target.status, false, &ran);
  if (ran.failed || rows.numItems() == 0) return std::nullopt;
  const int count = GetSQLInt(0, 0, rows);
  arapi::FreeARValueListList(&rows);
  if (count < 0) return std::nullopt;
  return count;
}

}  // namespace veltrane
