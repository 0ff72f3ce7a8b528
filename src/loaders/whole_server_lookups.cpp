#include "loaders/whole_server_lookups.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "arvocab/ar_action_index.h"
#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "loaders/lookup_cells.h"

namespace veltrane {
namespace {

// An action of an object, as the action types are kept: sorted by the key, an object's actions
// stand together in their order. Indexes are below 2^24, types below 2^8.
std::uint64_t ActionTypeKey(int id, int index, std::uint32_t type) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) << 32 |
         static_cast<std::uint64_t>(static_cast<std::uint32_t>(index) & 0xffffff) << 8 |
         (type & 0xff);
}

int IdOfKey(std::uint64_t key) { return static_cast<int>(key >> 32); }

// The keys in ascending order, sorted by their 16-bit digits from the lowest: a whole server's
// actions are too many for a comparison sort to be cheap. Those of one block of rows are far
// fewer than one digit's counts.
void SortKeys(std::vector<std::uint64_t>& keys) {
  if (keys.size() < (1 << 13)) {
    std::sort(keys.begin(), keys.end());
    return;
  }
  std::vector<std::uint64_t> sorted(keys.size());
  std::vector<std::size_t> counts(1 << 16);
  for (int shift = 0; shift < 64; shift += 16) {
    std::fill(counts.begin(), counts.end(), 0);
    for (std::uint64_t key : keys) ++counts[(key >> shift) & 0xffff];
    if (counts[(keys.front() >> shift) & 0xffff] == keys.size()) continue;  // one digit for all
    std::size_t at = 0;
    for (std::size_t& count : counts) at += std::exchange(count, at);
    for (std::uint64_t key : keys) sorted[counts[(key >> shift) & 0xffff]++] = key;
    keys.swap(sorted);
  }
}

}  // namespace

// The index and the type share one cell: the rows are many, and each cell read costs as much as
// the row's look-up in its table.
std::string ActionTypesStatement(std::span<const std::pair<std::uint32_t, std::string_view>> tables,
                                 std::string_view idColumn, std::string_view condition) {
  std::string statement;
  for (const auto& [type, table] : tables) {
    if (!statement.empty()) statement += " UNION ALL ";
    statement.append("SELECT ").append(idColumn);
    statement += ", actionIndex * " + std::to_string(kActionTypeSpan) + " + " +
                 std::to_string(type) + " FROM ";
    statement.append(table);
    if (!condition.empty()) statement.append(" ").append(condition);
  }
  return statement;
}

std::string FormNamesStatement() { return "SELECT schemaId, name FROM arschema"; }

WholeServerLookups::WholeServerLookups(const LoaderTarget& target) : m_target(target) {}

bool WholeServerLookups::ListsMost(int resultRows, const std::string& countStatement) const {
  if (resultRows <= kLoaderBlockRows) return false;
  m_target.Count(&LoaderCounts::statements);
  const std::optional<std::string> count =
      FirstCell(countStatement, m_target.control, m_target.status);
  return count && static_cast<std::int64_t>(resultRows) * 2 >= std::atoll(count->c_str());
}

bool WholeServerLookups::ReadActionTypes(const std::string& statement) {
  arapi::ARSqlRows found;
  SqlOutcome ran;
  m_target.Count(&LoaderCounts::statements);
  RunSQL(statement, &found, m_target.control, m_target.status, false, &ran);
  m_actionTypes.reserve(m_actionTypes.size() + found.numItems());
  for (int row = 0; row < static_cast<int>(found.numItems()); ++row) {
    const int action = IntCell(found, row, 1);
    m_actionTypes.push_back(ActionTypeKey(IntCell(found, row, 0), action / kActionTypeSpan,
                                          static_cast<std::uint32_t>(action % kActionTypeSpan)));
  }
  return !ran.failed;
}

void WholeServerLookups::AddActionType(int id, int index, std::uint32_t type) {
  m_actionTypes.push_back(ActionTypeKey(id, index, type));
}

void WholeServerLookups::IndexActionTypes() {
  if (!m_actionTypes.empty()) SortKeys(m_actionTypes);
  m_actionTypesAt.Build(m_actionTypes.size(),
                        [&](std::size_t i) { return IdOfKey(m_actionTypes[i]); });
}

void WholeServerLookups::ActionTypes(int id, std::vector<std::uint32_t>& ifTypes,
                                     std::vector<std::uint32_t>& elseTypes) const {
  ifTypes.clear();
  elseTypes.clear();
  const std::optional<std::size_t> first = m_actionTypesAt.First(id);
  if (!first) return;
  for (auto at = m_actionTypes.begin() + static_cast<std::ptrdiff_t>(*first);
       at != m_actionTypes.end() && IdOfKey(*at) == id; ++at) {
    const auto index = static_cast<int>((*at >> 8) & 0xffffff);
    (index >= arapi::kFirstElseActionIndex ? elseTypes : ifTypes)
        .push_back(static_cast<std::uint32_t>(*at & 0xff));
  }
}

// The form of each object by id, and the names of the forms, which are far fewer: the names are
// made once per form and not once per object.
bool WholeServerLookups::ReadPrimaryForms(const std::string& idsStatement) {
  arapi::ARSqlRows found;
  SqlOutcome ran;
  m_target.Count(&LoaderCounts::statements);
  RunSQL(idsStatement, &found, m_target.control, m_target.status, false, &ran);
  if (ran.failed) return false;
  m_primaryFormIds.reserve(found.numItems());
  for (int row = 0; row < static_cast<int>(found.numItems()); ++row) {
    m_primaryFormIds.emplace_back(IntCell(found, row, 0), IntCell(found, row, 1));
  }
  if (!std::is_sorted(m_primaryFormIds.begin(), m_primaryFormIds.end())) {
    std::sort(m_primaryFormIds.begin(), m_primaryFormIds.end());
  }
  m_primaryFormAt.Build(m_primaryFormIds.size(),
                        [&](std::size_t i) { return m_primaryFormIds[i].first; });
  m_target.Count(&LoaderCounts::statements);
  RunSQL(FormNamesStatement(), &found, m_target.control, m_target.status, false, &ran);
  m_formNames.Reserve(found.numItems());
  for (int row = 0; row < static_cast<int>(found.numItems()); ++row) {
    m_formNames.Add(IntCell(found, row, 0), 0, GetSQLText(row, 1, found));
  }
  m_formNames.Index();
  return !ran.failed;
}

const std::string& WholeServerLookups::PrimaryForm(int id) const {
  static const std::string kNone;
  const std::optional<std::size_t> at = m_primaryFormAt.First(id);
  if (!at) return kNone;
  const std::string* name = m_formNames.Find(m_primaryFormIds[*at].second, 0);
  return name != nullptr ? *name : kNone;
}

void WholeServerLookups::LetGo() {
  m_actionTypes = {};
  m_actionTypesAt = {};
  m_primaryFormIds = {};
  m_primaryFormAt = {};
  m_formNames = {};
}

}  // namespace veltrane
