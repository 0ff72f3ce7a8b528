#include "loaders/container_lookups.h"

#include "arapi/ar_operations.h"
#include "common/ar/ar_access.h"
#include "loaders/form_lookups.h"
#include "loaders/whole_number.h"

namespace veltrane {
namespace {

namespace Text = ContainerText;

}  // namespace

std::string GetContainerPermissions(arapi::ARControlStruct control, const std::string& name) {
  return ReadPermissionsText(
      control,
      [&](arapi::ARControlStruct* copy, arapi::ARPermissionList* permissions,
          arapi::ARStatusList* status) {
        arapi::ARGetContainer(copy, name, nullptr, permissions, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, status);
      },
      " (Visible)", " (Hidden)");
}

ContainerCompletion::ContainerCompletion(const ContainerKind& kind, const LoaderTarget& target)
    : m_kind(kind), m_target(target), m_groups(target) {}

bool ContainerCompletion::ShowsPermissions() const {
  return m_kind.permissionsColumn >= 0 && m_target.shown(m_kind.permissionsColumn);
}

// The permission lists of the block's containers, in one get call. Its lists hold the
// containers found, each under its own name.
void ContainerCompletion::Prepare(const std::vector<SqlRow>& rows) {
  m_permissions.clear();
  if (!ShowsPermissions()) return;
  const int nameColumn = m_kind.guide ? GuideColumn::Name : ContainerColumn::Name;
  arapi::ARNameList names;
  for (const SqlRow& row : rows) names.nameList.push_back(row.Text(nameColumn));
  m_target.Count(&LoaderCounts::objectReads);
  arapi::ARBooleanList exist;
  arapi::ARNameList found;
  arapi::ARPermissionListList permissions;
  arapi::ARStatusList status;
  arapi::ARControlStruct control = m_target.control;
  arapi::ARGetMultipleContainers(&control, 0, &names, nullptr, 0, nullptr, nullptr, &exist, &found,
                                 &permissions, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
  arapi::FreeARStatusList(&status);
  for (std::size_t i = 0; i < found.numItems() && i < permissions.permissionList.size(); ++i) {
    m_permissions[found.nameList[i]] = std::move(permissions.permissionList[i]);
  }
}

CForm ContainerCompletion::Complete(const SqlRow& row) {
  CForm record;
  auto& texts = record.texts;
  const bool guide = m_kind.guide;
  texts[Text::Name] = row.Text(guide ? GuideColumn::Name : ContainerColumn::Name);
  texts[Text::Label] = row.Text(guide ? GuideColumn::Label : ContainerColumn::Label);
  texts[Text::Description] =
      row.Text(guide ? GuideColumn::Description : ContainerColumn::Description);
  texts[Text::HelpText] = row.Text(guide ? GuideColumn::HelpText : ContainerColumn::HelpText);
  texts[Text::ModifiedBy] =
      row.Text(guide ? GuideColumn::LastChanged : ContainerColumn::LastChanged);
  texts[Text::Modified] =
      row.TimestampText(guide ? GuideColumn::Timestamp : ContainerColumn::Timestamp);
  if (guide && m_target.shown(2)) texts[Text::OwningForm] = row.Text(GuideColumn::OwningForm);
  if (ShowsPermissions()) {
    const auto found = m_permissions.find(texts[Text::Name]);
    if (found != m_permissions.end()) {
      texts[Text::Permissions] = VisibleHiddenText(found->second, m_groups.Groups());
    }
  }
  return record;
}

std::optional<bool> GuideIsEmpty(const ContainerKind& kind, const LoaderTarget& target,
                                 const std::string& containerId) {
  if (!WholeNumberText(containerId)) return std::nullopt;
  target.Count(&LoaderCounts::statements);
  arapi::ARValueListList rows;
  SqlOutcome ran;
  RunSQL(HeldReferencesStatement(kind, containerId), &rows, target.control, target.status, false,
         &ran);
  if (ran.failed) return std::nullopt;
  const bool empty = rows.numItems() == 0;
  arapi::FreeARValueListList(&rows);
  return empty;
}

}  // namespace veltrane
