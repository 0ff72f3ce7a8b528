/*
 * Supplies what a container search's SQL rows lack: permission texts, finished records and the
 * answer whether a guide holds anything. For each block Prepare must run before Complete, since it
 * fills m_permissions with a text number per row index, and Complete turns that number into text
 * through m_texts. Permission lists are read only while their column shows. GuideIsEmpty stands
 * apart and runs one statement per call.
 */
#include "loaders/container_lookups.h"

#include <algorithm>
#include <span>

#include "arapi/ar_operations.h"
#include "common/ar/ar_access.h"
#include "loaders/whole_number.h"

namespace veltrane {
namespace {

namespace Text = ContainerText;

}  // namespace

// Passes ReadPermissionsText the call that fetches this container's list; the null arguments leave
// out the parts of the definition that are not wanted.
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
    : m_kind(kind), m_target(target), m_texts(target, " (Visible)", " (Hidden)") {}

bool ContainerCompletion::ShowsPermissions() const {
  // The first test keeps -1, the mark of a kind without the column, from being passed to shown.
  return m_kind.permissionsColumn >= 0 && m_target.shown(m_kind.permissionsColumn);
}

// The permission lists of each block's containers are read a quarter of the block at a time:
// those of every one of the kind at once would hold a list of every name and permission list
// beside the search's rows, and a container's definition read for them is larger than a form's.
void ContainerCompletion::Prepare(const std::vector<SqlRow>& rows) {
  // Cleared even when the column is hidden, so that no entry of an earlier block can be found for
  // a row of this one.
  m_permissions.Clear();
  if (!ShowsPermissions()) return;
  const int nameColumn = m_kind.guide ? GuideColumn::Name : ContainerColumn::Name;
  constexpr std::size_t kNamesPerCall = kLoaderBlockRows / 4;
  for (std::size_t first = 0; first < rows.size(); first += kNamesPerCall) {
    // The last part may be shorter: with a quarter of q names, 2q + 1 rows are read as q, q and 1.
    const std::span<const SqlRow> some(rows.data() + first,
                                       std::min(kNamesPerCall, rows.size() - first));
    arapi::ARNameList names;
    names.nameList.reserve(some.size());
    // The names keep the order of the rows, because ReadPermissions matches the answers to rows by
    // position.
    for (const SqlRow& row : some) names.nameList.push_back(row.Text(nameColumn));
    ReadPermissions(names, some);
  }
}

// The call answers the containers found in the order of the names asked, and tells for each name
// whether it was found: the permission lists follow the rows whose containers were.
void ContainerCompletion::ReadPermissions(const arapi::ARNameList& names,
                                          std::span<const SqlRow> rows) {
  m_target.Count(&LoaderCounts::objectReads);
  arapi::ARBooleanList exist;
  arapi::ARPermissionListList permissions;
  arapi::ARStatusList status;
  // The call takes a pointer it may write through, so it gets a copy and the target's control
  // stays as it is.
  arapi::ARControlStruct control = m_target.control;
  arapi::ARGetMultipleContainers(&control, 0, &names, nullptr, 0, nullptr, nullptr, &exist,
                                 nullptr, &permissions, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 &status);
  arapi::FreeARStatusList(&status);
  // Bounds the loop by both lists; if the call gives back nothing, no row of this part gets a
  // permission text.
  const std::size_t count = std::min(exist.booleanList.size(), rows.size());
  m_permissions.Reserve(permissions.permissionList.size());
  // Counts the lists used so far and advances only for containers that exist. With exist 1, 0, 1
  // and two lists, row 0 takes list 0, row 1 is skipped and row 2 takes list 1.
  std::size_t found = 0;
  for (std::size_t i = 0; i < count && found < permissions.permissionList.size(); ++i) {
    if (exist.booleanList[i] == 0) continue;
    // The key is the row's own index, not i, which starts at 0 again for each part of the block.
    m_permissions.Add(rows[i].Index(), m_texts.Number(permissions.permissionList[found++]));
  }
}

void ContainerCompletion::Complete(const SqlRow& row, CForm& record) {
  auto& texts = record.texts;
  const bool guide = m_kind.guide;
  row.TextInto(guide ? GuideColumn::Name : ContainerColumn::Name, texts[Text::Name]);
  row.TextInto(guide ? GuideColumn::Label : ContainerColumn::Label, texts[Text::Label]);
  row.TextInto(guide ? GuideColumn::Description : ContainerColumn::Description,
               texts[Text::Description]);
  row.TextInto(guide ? GuideColumn::HelpText : ContainerColumn::HelpText, texts[Text::HelpText]);
  row.TextInto(guide ? GuideColumn::LastChanged : ContainerColumn::LastChanged,
               texts[Text::ModifiedBy]);
  row.TimestampTextInto(guide ? GuideColumn::Timestamp : ContainerColumn::Timestamp,
                        texts[Text::Modified]);
  // Cleared first because the record is reused: otherwise a hidden column would keep text left
  // from an earlier row.
  texts[Text::OwningForm].clear();
  if (guide && m_target.shown(2)) row.TextInto(GuideColumn::OwningForm, texts[Text::OwningForm]);
  texts[Text::Permissions].clear();
  if (ShowsPermissions()) {
    // A container that was not found has no number, and its permissions stay empty.
    if (const std::optional<std::uint32_t> number = m_permissions.Find(row.Index())) {
      texts[Text::Permissions] = m_texts.Text(*number);
    }
  }
}

std::optional<bool> GuideIsEmpty(const ContainerKind& kind, const LoaderTarget& target,
                                 const std::string& containerId) {
  // The id goes into the SQL without quotes, so anything but a whole number is turned away as a
  // failed check before a statement is counted or run.
  if (!WholeNumberText(containerId)) return std::nullopt;
  target.Count(&LoaderCounts::statements);
  arapi::ARValueListList rows;
  SqlOutcome ran;
  RunSQL(HeldReferencesStatement(kind, containerId), &rows, target.control, target.status, false,
         &ran);
  // A failure must not look like zero rows, which would list the guide as empty.
  if (ran.failed) return std::nullopt;
  // Taken before the rows are freed.
  const bool empty = rows.numItems() == 0;
  arapi::FreeARValueListList(&rows);
  return empty;
}

}  // namespace veltrane
