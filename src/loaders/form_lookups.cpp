/*
 * Supplies what a form statement's rows lack: permission texts and record counts. For a search,
 * Prepare reads the permission lists of a block in one call and files each under its row's index,
 * and Complete later finds it by that index while writing the list row. Prepare must therefore run
 * on a block before its rows are completed. Reading one form's permissions and counting a form's
 * records stand apart from this and make their own server calls.
 */
#include "loaders/form_lookups.h"

#include <algorithm>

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
  // ReadPermissionsText is handed the call to make; of the form's properties, this one asks only
  // for the permission list.
  return ReadPermissionsText(
      control,
      [&](arapi::ARControlStruct* copy, arapi::ARPermissionList* permissions,
          arapi::ARStatusList* status) {
        arapi::ARGetSchema(copy, formName, nullptr, permissions, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, status);
      },
      " (Visible)", " (Hidden)");
}

FormCompletion::FormCompletion(const LoaderTarget& target)
    : m_target(target), m_texts(target, " (Visible)", " (Hidden)") {}

// The permission lists of each block's forms are read in one call: those of every form at once
// would hold a list of every form's name and permissions beside the search's rows. The call
// answers each name in the order asked, so each answer belongs to the row it was asked for.
void FormCompletion::Prepare(const std::vector<SqlRow>& rows) {
  // Cleared before the column test, so that no entry of the block before survives, even when the
  // column is now hidden.
  m_permissions.Clear();
  if (!m_target.shown(FormText::Permissions)) return;
  arapi::ARNameList names;
  names.nameList.reserve(rows.size());
  for (const SqlRow& row : rows) names.nameList.push_back(row.Text(FormColumn::Name));
  ReadPermissions(names, rows);
}

void FormCompletion::ReadPermissions(const arapi::ARNameList& names,
                                     const std::vector<SqlRow>& rows) {
  m_target.Count(&LoaderCounts::objectReads);
  arapi::ARBooleanList exist;
  arapi::ARPermissionListList permissions;
  arapi::ARStatusList status;
  // The call takes a pointer it may write through, so it gets a copy and the target's control
  // stays as it was.
  arapi::ARControlStruct control = m_target.control;
  arapi::ARGetMultipleSchemas(&control, 0, nullptr, &names, &exist, nullptr, nullptr, &permissions,
                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr, nullptr, nullptr, &status);
  arapi::FreeARStatusList(&status);
  // The shortest list sets the limit. If the call fills no permission lists, 50 rows give a count
  // of 0, and their permission cells stay empty.
  const std::size_t count =
      std::min({exist.booleanList.size(), permissions.permissionList.size(), rows.size()});
  m_permissions.Reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (exist.booleanList[i] == 0) continue;
    // Only the number of the text is stored, so forms with equal permission lists share one text.
    m_permissions.Add(rows[i].Index(), m_texts.Number(permissions.permissionList[i]));
  }
}

void FormCompletion::Complete(const SqlRow& row, ListRow& into) {
  auto& texts = into.cells;
  // Nine cells, 0 to 8, since HelpText is the last column.
  texts.resize(FormText::HelpText + 1);
  into.itemData = 0;
  row.TextInto(FormColumn::Name, texts[FormText::Name]);
  row.TextInto(FormColumn::Id, texts[FormText::Id]);
  texts[FormText::Type] = FormTypeText(row.Int(FormColumn::Type));
  row.TimestampTextInto(FormColumn::Timestamp, texts[FormText::Modified]);
  row.TextInto(FormColumn::LastChanged, texts[FormText::ModifiedBy]);
  row.TextInto(FormColumn::NumFields, texts[FormText::Fields]);
  row.TextInto(FormColumn::NumVuis, texts[FormText::Views]);
  // The row is used again, so without this a form with no entry would show the permissions of the
  // form before it.
  texts[FormText::Permissions].clear();
  if (m_target.shown(FormText::Permissions)) {
    if (const std::optional<std::uint32_t> number = m_permissions.Find(row.Index())) {
      texts[FormText::Permissions] = m_texts.Text(*number);
    }
  }
  row.TextInto(FormColumn::HelpText, texts[FormText::HelpText]);
}

std::optional<int> FormRecordCount(const LoaderTarget& target, const std::string& schemaId) {
  // The id is pasted into the SQL, so anything but a whole number ends here, before a statement is
  // counted or run.
  if (!WholeNumberText(schemaId)) return std::nullopt;
  target.Count(&LoaderCounts::statements);
  arapi::ARValueListList rows;
  SqlOutcome ran;
  RunSQL(FormRecordCountStatement(schemaId), &rows, target.control, target.status, false, &ran);
  // A failure or an empty result is no value, not 0: the caller reports such a form as unread,
  // while 0 means it holds no records.
  if (ran.failed || rows.numItems() == 0) return std::nullopt;
  const int count = GetSQLInt(0, 0, rows);
  arapi::FreeARValueListList(&rows);
  if (count < 0) return std::nullopt;
  return count;
}

}  // namespace veltrane
