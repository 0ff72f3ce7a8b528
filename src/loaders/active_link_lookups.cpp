#include "loaders/active_link_lookups.h"

#include <optional>

#include "app/ar_access.h"
#include "app/sql_cells.h"
#include "app/time_texts.h"
#include "arapi/ar_operations.h"
#include "loaders/active_link_code_texts.h"
#include "loaders/active_link_statements.h"
#include "serverwindow/object_types.h"

namespace veltrane {
namespace {

namespace Column = ActiveLinkColumn;
namespace ListColumn = ActiveLinkListColumn;

// The parts of an active link's definition the list shows; only those asked for are read.
struct DefinitionParts {
  arapi::ARInternalIdList groups;
  arapi::ARActiveLinkActionList ifActions;
  arapi::ARActiveLinkActionList elseActions;
};

void ReadParts(arapi::ARControlStruct control, const std::string& name, bool groups, bool actions,
               DefinitionParts& parts) {
  arapi::ARStatusList status;
  arapi::ARGetActiveLink(&control, name, nullptr, nullptr, groups ? &parts.groups : nullptr,
                         nullptr, nullptr, nullptr, nullptr, nullptr,
                         actions ? &parts.ifActions : nullptr,
                         actions ? &parts.elseActions : nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, nullptr, &status);
  arapi::FreeARStatusList(&status);
}

// The first cell of a look-up statement's first row; no value when it found no row.
std::optional<std::string> FirstCell(const std::string& sql, arapi::ARControlStruct control,
                                     arapi::ARStatusList status) {
  arapi::ARValueListList rows;
  RunSQL(sql, &rows, control, status, false);
  if (rows.numItems() == 0) return std::nullopt;
  std::string cell = GetSQLText(0, 0, rows);
  arapi::FreeARValueListList(&rows);
  return cell;
}

}  // namespace

std::string GetActiveLinkPermissions(arapi::ARControlStruct control, const std::string& name) {
  arapi::ARGroupInfoList groups;
  GetGroupList(control, &groups);
  DefinitionParts parts;
  ReadParts(control, name, true, false, parts);
  std::string text = PermittedGroupNames(parts.groups, groups);
  arapi::FreeARGroupInfoList(&groups);
  arapi::FreeARInternalIdList(&parts.groups);
  return text;
}

std::string GetActiveLinkPrimaryForm(arapi::ARControlStruct control, arapi::ARStatusList status,
                                     const std::string& actlinkId) {
  return FirstCell(ActiveLinkPrimaryFormStatement(actlinkId), control, status).value_or("");
}

ActiveLinkCompletion::ActiveLinkCompletion(const LoaderTarget& target, EnabledRule enabledRule)
    : m_target(target),
      m_enabledRule(enabledRule),
      m_shown(ObjectType::ActiveLinks),
      m_groups(target) {}

CActivelink ActiveLinkCompletion::Complete(const SqlRow& row) {
  CActivelink record;
  record.name = row.Text(Column::Name);
  if (m_shown(ListColumn::RunIf)) {
    m_target.Count(&LoaderCounts::qualifications);
    record.runIf = FormatQualification(m_target.control, row.Text(Column::FormName),
                                       row.Text(Column::Qualification));
  }
  record.order = row.Text(Column::Order);
  record.actlinkId = row.Text(Column::Id);
  record.modified = FormatTimestamp(false, static_cast<std::uint32_t>(row.Int(Column::Timestamp)));
  if (m_shown(ListColumn::PrimaryForm)) {
    m_target.Count(&LoaderCounts::statements);
    record.primaryForm =
        GetActiveLinkPrimaryForm(m_target.control, m_target.status, record.actlinkId);
  }
  record.modifiedBy = row.Text(Column::LastChanged);
  record.helpText = row.Text(Column::HelpText);
  ReadDefinitionParts(record);
  if (m_shown(ListColumn::ExecuteOn)) {
    record.executeOn = ActiveLinkExecuteOnText(
        static_cast<std::uint32_t>(row.Int(Column::ExecuteMask)), row.Int(Column::ControlField));
  }
  const bool enabled = m_enabledRule == EnabledRule::TextIsOne ? row.Text(Column::Enable) == "1"
                                                               : row.Int(Column::Enable) == 1;
  record.enabled = enabled ? "Yes" : "No";
  const std::string schemaId = row.Text(Column::FormId);
  if (m_shown(ListColumn::Button) && row.Int(Column::ControlField) != 0) {
    record.controlField = FieldName(row.Text(Column::ControlField), schemaId);
  }
  if (m_shown(ListColumn::Field) && row.Int(Column::FocusField) != 0) {
    record.focusField = FieldName(row.Text(Column::FocusField), schemaId);
  }
  return record;
}

// One get call serves both the permissions and the action texts.
void ActiveLinkCompletion::ReadDefinitionParts(CActivelink& record) {
  const bool permissions = m_shown(ListColumn::Permissions);
  const bool actions = m_shown(ListColumn::IfActions) || m_shown(ListColumn::ElseActions);
  if (!permissions && !actions) return;
  m_target.Count(&LoaderCounts::objectReads);
  DefinitionParts parts;
  ReadParts(m_target.control, record.name, permissions, actions, parts);
  if (permissions) record.permissions = PermittedGroupNames(parts.groups, m_groups.Groups());
  if (actions) {
    record.ifActions = ActiveLinkActionTypesText(parts.ifActions);
    record.elseActions = ActiveLinkActionTypesText(parts.elseActions);
  }
}

const std::string& ActiveLinkCompletion::FieldName(const std::string& fieldId,
                                                   const std::string& schemaId) {
  const std::string key = fieldId + "/" + schemaId;
  auto found = m_fieldNames.find(key);
  if (found == m_fieldNames.end()) {
    m_target.Count(&LoaderCounts::statements);
    std::string name = FirstCell(ActiveLinkFieldNameStatement(fieldId, schemaId), m_target.control,
                                 m_target.status)
                           .value_or(kPossibleOrphan);
    found = m_fieldNames.emplace(key, std::move(name)).first;
  }
  return found->second;
}

}  // namespace veltrane
