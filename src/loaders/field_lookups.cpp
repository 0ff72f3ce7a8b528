#include "loaders/field_lookups.h"

#include <algorithm>
#include <map>
#include <set>

#include "arapi/ar_operations.h"
#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "common/texts/code_texts.h"
#include "loaders/field_code_texts.h"
#include "loaders/field_statements.h"
#include "loaders/whole_server_lookups.h"

namespace veltrane {
namespace {

namespace Column = FieldColumn;
namespace ListColumn = FieldListColumn;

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

FieldCompletion::FieldCompletion(const LoaderTarget& target)
    : m_target(target), m_texts(target, " (View)", " (Change)") {}

// A search that lists most fields reads the details and permissions of every field once, in
// far fewer statements and calls than its blocks would take; another reads those of each block.
void FieldCompletion::Prepare(const std::vector<SqlRow>& rows) {
  const bool charDetails = m_target.shown(ListColumn::QbeMatch);
  const bool permissions = m_target.shown(ListColumn::Permissions);
  if (!charDetails && !permissions) return;
  if (!m_readEvery) {
    m_readEvery =
        WholeServerLookups(m_target).ListsMost(rows.front().ResultRows(), FieldCountStatement());
    if (*m_readEvery && permissions) ReadEveryPermission();
  }
  if (*m_readEvery) {
    if (charDetails) ReadCharDetailsOfFormsUpTo(rows);
    return;
  }
  if (charDetails) ReadBlockCharDetails(rows);
  if (permissions) ReadBlockPermissions(rows);
}

std::string FieldCompletion::ViewByCondition() const {
  return m_target.activeViewByClause.empty() ? std::string() : "AND " + m_target.activeViewByClause;
}

void FieldCompletion::ClearCharDetails() {
  m_charDetails.clear();
  m_charTexts.Clear();
  m_charDetailsAt.Clear();
}

// The details are kept as numbers and shared texts: the rows read would take several times
// their room.
void FieldCompletion::AddCharDetails(const std::string& statement) {
  arapi::ARSqlRows found;
  m_target.Count(&LoaderCounts::statements);
  RunSQL(statement, &found, m_target.control, m_target.status, false);
  const auto count = static_cast<int>(found.numItems());
  m_charDetails.reserve(m_charDetails.size() + static_cast<std::size_t>(count));
  std::string text;
  for (int row = 0; row < count; ++row) {
    const SqlRow details(found, row);
    m_charDetailsAt.Add(details.Int64(0), details.Int64(1),
                        static_cast<std::uint32_t>(m_charDetails.size()));
    CharDetails& kept = m_charDetails.emplace_back();
    details.TextInto(2, text);
    kept.maxLength = m_charTexts.Number(text);
    kept.qbeMatch = details.Int(3);
    details.TextInto(4, text);
    kept.menu = m_charTexts.Number(text);
  }
  m_charDetailsAt.Index();
}

// Every field's details are read by ranges of form ids as the blocks reach them, and kept: the
// rows of a whole server's character fields are never all held at once, and a row of a form
// read before still finds its field's details.
void FieldCompletion::ReadCharDetailsOfFormsUpTo(const std::vector<SqlRow>& rows) {
  constexpr std::int64_t kFormIdSpan = 256;
  std::optional<std::int64_t> highest;
  for (const SqlRow& row : rows) {
    if (IsCharacterField(row)) highest = std::max(highest.value_or(0), row.Int64(Column::FormId));
  }
  if (!highest || (m_charDetailsUpTo && *highest <= *m_charDetailsUpTo)) return;
  const std::int64_t upTo = *highest + kFormIdSpan;
  AddCharDetails(
      FieldCharDetailsRangeStatement(m_charDetailsUpTo, upTo, m_target.activeViewByClause));
  m_charDetailsUpTo = upTo;
}

// The details of the block's character fields in one statement, each row's by its own form:
// a field id that several forms use has details of its own on each.
void FieldCompletion::ReadBlockCharDetails(const std::vector<SqlRow>& rows) {
  std::set<std::string> fieldIds;
  std::set<std::string> schemaIds;
  for (const SqlRow& row : rows) {
    if (!IsCharacterField(row)) continue;
    fieldIds.insert(row.Text(Column::Id));
    schemaIds.insert(row.Text(Column::FormId));
  }
  ClearCharDetails();
  if (fieldIds.empty()) return;
  AddCharDetails(FieldCharDetailsStatement(Joined(fieldIds), Joined(schemaIds), ViewByCondition()));
}

// The permission lists of the block's fields, in one get call per form.
void FieldCompletion::ReadBlockPermissions(const std::vector<SqlRow>& rows) {
  m_permissions.Clear();
  std::map<std::string, std::pair<std::int64_t, arapi::ARInternalIdList>> idsByForm;
  for (const SqlRow& row : rows) {
    const int id = row.Int(Column::Id);
    if (id < 0) continue;
    auto& [schemaId, ids] = idsByForm[row.Text(Column::FormName)];
    schemaId = row.Int64(Column::FormId);
    ids.internalIdList.push_back(id);
  }
  for (const auto& [form, wanted] : idsByForm) ReadPermissions(wanted.first, form, &wanted.second);
  m_permissions.Index();
}

// The permission lists of every form's fields, one call per form of the server, each asking for
// all of its fields.
void FieldCompletion::ReadEveryPermission() {
  m_permissions.Clear();
  arapi::ARSqlRows forms;
  m_target.Count(&LoaderCounts::statements);
  RunSQL(FormNamesStatement(), &forms, m_target.control, m_target.status, false);
  for (int row = 0; row < static_cast<int>(forms.numItems()); ++row) {
    ReadPermissions(SqlRow(forms, row).Int64(0), GetSQLText(row, 1, forms), nullptr);
  }
  m_permissions.Index();
}

void FieldCompletion::ReadPermissions(std::int64_t schemaId, const std::string& form,
                                      const arapi::ARInternalIdList* ids) {
  m_target.Count(&LoaderCounts::objectReads);
  arapi::ARBooleanList exist;
  arapi::ARInternalIdList foundIds;
  arapi::ARPermissionListList permissions;
  arapi::ARStatusList status;
  arapi::ARControlStruct control = m_target.control;
  arapi::ARGetMultipleFields(&control, form, ids, &exist, &foundIds, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, &permissions, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, &status);
  arapi::FreeARStatusList(&status);
  const std::size_t count = std::min({exist.booleanList.size(), foundIds.internalIdList.size(),
                                      permissions.permissionList.size()});
  // A field whose permission text is empty keeps no entry: finding none reads the same.
  for (std::size_t i = 0; i < count; ++i) {
    if (exist.booleanList[i] == 0) continue;
    const std::uint32_t number = m_texts.Number(permissions.permissionList[i]);
    if (!m_texts.Text(number).empty()) {
      m_permissions.Add(schemaId, foundIds.internalIdList[i], number);
    }
  }
}

void FieldCompletion::FillCharDetails(const SqlRow& row, std::vector<std::string>& cells) {
  const std::optional<std::uint32_t> at =
      m_charDetailsAt.Find(row.Int64(Column::FormId), row.Int64(Column::Id));
  if (!at) {
    cells[ListColumn::QbeMatch] = QbeMatchText(0);
    return;
  }
  const CharDetails& details = m_charDetails[*at];
  cells[ListColumn::MaxLength] = MaxLengthText(m_charTexts.Text(details.maxLength));
  cells[ListColumn::QbeMatch] = QbeMatchText(details.qbeMatch);
  cells[ListColumn::Menu] = m_charTexts.Text(details.menu);
}

void FieldCompletion::Complete(const SqlRow& row, ListRow& into) {
  auto& cells = into.cells;
  cells.resize(ListColumn::HelpText + 1);
  into.itemData = 0;
  row.TextInto(Column::Name, cells[ListColumn::Name]);
  row.TextInto(Column::Id, cells[ListColumn::Id]);
  cells[ListColumn::Type] = DataTypeText(static_cast<std::uint32_t>(row.Int(Column::DataType)));
  cells[ListColumn::EntryMode] = EntryModeText(row.Int(Column::Option));
  cells[ListColumn::QbeMatch].clear();
  cells[ListColumn::MaxLength].clear();
  cells[ListColumn::Menu].clear();
  if (IsCharacterField(row) && m_target.shown(ListColumn::QbeMatch)) FillCharDetails(row, cells);
  row.TextInto(Column::FormName, cells[ListColumn::Form]);
  row.TimestampTextInto(Column::Timestamp, cells[ListColumn::Modified]);
  row.TextInto(Column::LastChanged, cells[ListColumn::ModifiedBy]);
  cells[ListColumn::Permissions].clear();
  if (m_target.shown(ListColumn::Permissions)) {
    const std::optional<std::uint32_t> number =
        m_permissions.Find(row.Int64(Column::FormId), row.Int64(Column::Id));
    if (number) cells[ListColumn::Permissions] = m_texts.Text(*number);
  }
  row.TextInto(Column::HelpText, cells[ListColumn::HelpText]);
}

}  // namespace veltrane
