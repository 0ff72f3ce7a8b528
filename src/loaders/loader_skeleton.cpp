#include "loaders/loader_skeleton.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <unordered_set>

#include "arapi/server_session.h"
#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "common/list/list_model.h"
#include "common/messages.h"
#include "common/operation_flags.h"
#include "common/texts/time_texts.h"
#include "common/texts/unicode_case.h"

namespace veltrane {
namespace {

// What the duplicate rule remembers of the rows kept so far.
class RepeatFilter {
 public:
  explicit RepeatFilter(DuplicateRule rule) : m_rule(rule) {}

  bool IsRepeat(const std::string& key) const {
    switch (m_rule) {
      case DuplicateRule::LastCollected:
        return m_kept && key == m_lastKey;
      case DuplicateRule::AnyCollected:
        return m_keys.contains(key);
      case DuplicateRule::None:
        break;
    }
    return false;
  }

  // The last key is copied into the room of the one before, so that a search's rows cost no
  // key of their own.
  void Keep(const std::string& key) {
    if (m_rule == DuplicateRule::AnyCollected) m_keys.insert(key);
    m_lastKey.assign(key);
    m_kept = true;
  }

 private:
  DuplicateRule m_rule;
  bool m_kept = false;
  std::string m_lastKey;
  std::unordered_set<std::string> m_keys;
};

enum class LoopEnd { Finished, Stopped, Cancelled };

// How many rows the row loop lets go of at once within a block.
constexpr int kReleasedRows = 16;

// The rows of the block starting at first that the duplicate rule and the row test keep.
// key is the room of the rows' keys, kept across blocks.
std::vector<SqlRow> KeptRows(const arapi::ARSqlRows& rows, int first, int end,
                             const LoaderDescription& search, RepeatFilter& repeats,
                             TimestampFormatter& times, std::string& key) {
  std::vector<SqlRow> kept;
  kept.reserve(static_cast<std::size_t>(end - first));
  for (int index = first; index < end; ++index) {
    const SqlRow row(rows, index, &times);
    key.clear();
    if (search.duplicateRule != DuplicateRule::None) {
      if (search.duplicateKey) {
        key = search.duplicateKey(row);
      } else {
        row.TextInto(0, key);
      }
    }
    if (repeats.IsRepeat(key) || (search.rowTest && !search.rowTest(row))) continue;
    repeats.Keep(key);
    kept.push_back(row);
  }
  return kept;
}

// The statement's rows are held in their compact form, and each completed row goes at once into
// the texts the list will take whole. Each row is let go once it is completed, and a block's rows
// once the block is, so that the list's texts take the room the statement's rows leave, and the
// search never holds both whole.
LoopEnd RowLoop(arapi::ARSqlRows& rows, const LoaderDescription& search, Progress& progress,
                ListRows& collected) {
  const int count = static_cast<int>(rows.numItems());
  RepeatFilter repeats(search.duplicateRule);
  TimestampFormatter times;
  std::string key;
  ListRow completed;
  collected.Reserve(collected.size() + rows.numItems());
  for (int first = 0; first < count; first += kLoaderBlockRows) {
    const int end = std::min(count, first + kLoaderBlockRows);
    const std::vector<SqlRow> kept = KeptRows(rows, first, end, search, repeats, times, key);
    if (search.prepare && !kept.empty()) search.prepare(kept);
    auto next = kept.begin();
    for (int index = first; index < end; ++index) {
      if (next != kept.end() && next->Index() == index) {
        search.complete(*next++, completed);
        collected.Add(completed.cells, completed.itemData);
        // A completed row is not read again: the list's texts take the room it leaves, let go
        // of a few rows at a time (a chunk holds many).
        if (index % kReleasedRows == kReleasedRows - 1) {
          rows.ReleaseRowsBefore(static_cast<std::size_t>(index) + 1);
        }
      }
      progress.SetPos(index);
      progress.PumpMessages(true);
      if (progress.Cancelled()) return LoopEnd::Cancelled;
      if (progress.Stopped()) return LoopEnd::Stopped;
    }
    rows.ReleaseRowsBefore(static_cast<std::size_t>(end));
  }
  return LoopEnd::Finished;
}

void Fill(ListModel& list, ListRows rows) {
  ListModel::Batch batch(list);
  list.DeleteAllRows();
  list.InsertSorted(std::move(rows));
}

std::string StatementOf(const LoaderTarget& target, const LoaderDescription& search) {
  if (search.viewByAlias.empty() && !search.viewByCondition) return search.statement;
  const std::string condition =
      search.viewByCondition ? *search.viewByCondition
                             : ViewByCondition(target.activeViewByClause, search.viewByAlias);
  return WithViewByCondition(search.statement, condition);
}

}  // namespace

std::string SqlRow::Text(int column) const { return GetSQLText(m_index, column, *m_rows); }

// Numbers are written into the text's own room, as their text would give them.
void SqlRow::TextInto(int column, std::string& text) const {
  const arapi::ARSqlCell cell = m_rows->Cell(static_cast<std::size_t>(m_index), column);
  char digits[16];
  switch (cell.dataType) {
    case arapi::AR_DATA_TYPE_CHAR:
      text.assign(cell.content.data(), cell.content.size());
      return;
    case arapi::AR_DATA_TYPE_INTEGER: {
      const auto value = static_cast<std::int32_t>(cell.intVal);
      text.assign(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
      return;
    }
    case arapi::AR_DATA_TYPE_ULONG: {
      const auto value = static_cast<std::uint32_t>(cell.intVal);
      text.assign(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
      return;
    }
    default:
      text = Text(column);
  }
}

std::string_view SqlRow::TextView(int column, std::string& room) const {
  const arapi::ARSqlCell cell = m_rows->Cell(static_cast<std::size_t>(m_index), column);
  if (cell.dataType == arapi::AR_DATA_TYPE_CHAR) return cell.content;
  room = Text(column);
  return room;
}

// A number cell is read as GetSQLInt reads it, without looking the cell up for each of its parts.
int SqlRow::Int(int column) const {
  const arapi::ARSqlCell cell = m_rows->Cell(static_cast<std::size_t>(m_index), column);
  switch (cell.dataType) {
    case arapi::AR_DATA_TYPE_INTEGER:
    case arapi::AR_DATA_TYPE_ULONG:
      if (m_index >= 0 && column >= 0) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(cell.intVal));
      }
      [[fallthrough]];
    default:
      return GetSQLInt(m_index, column, *m_rows);
  }
}

std::string SqlRow::TimestampText(int column) const {
  std::string text;
  TimestampTextInto(column, text);
  return text;
}

void SqlRow::TimestampTextInto(int column, std::string& text) const {
  const auto value = static_cast<std::uint32_t>(Int64(column));
  if (m_times != nullptr) {
    m_times->FormatInto(value, text);
  } else {
    text = FormatTimestamp(false, value);
  }
}

// Numbers are read from the cell itself, as their text would give them, without making the
// text: every row of a search reads its time this way.
std::int64_t SqlRow::Int64(int column) const {
  const arapi::ARSqlCell cell = m_rows->Cell(static_cast<std::size_t>(m_index), column);
  switch (cell.dataType) {
    case arapi::AR_DATA_TYPE_INTEGER:
      return static_cast<std::int32_t>(cell.intVal);
    case arapi::AR_DATA_TYPE_ULONG:
      return static_cast<std::uint32_t>(cell.intVal);
    case arapi::AR_DATA_TYPE_CHAR: {
      const std::string_view text = cell.content;
      std::int64_t value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      return value;
    }
    default:
      return 0;
  }
}

bool ShownColumns::operator()(int columnId) const {
  if (columnId < 0 || columnId >= kColumns) return true;
  const auto column = static_cast<std::size_t>(columnId);
  if (!m_hidden[column]) return true;
  (*m_skipped)[column] = true;
  return false;
}

std::vector<int> ShownColumns::Skipped() const {
  std::vector<int> skipped;
  for (int column = 0; column < kColumns; ++column) {
    if ((*m_skipped)[static_cast<std::size_t>(column)]) skipped.push_back(column);
  }
  return skipped;
}

void ShownColumns::Hide(int columnId) {
  if (columnId >= 0 && columnId < kColumns) m_hidden[static_cast<std::size_t>(columnId)] = true;
}

namespace {

bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.';
}

}  // namespace

std::string QualifyViewByClause(const std::string& clause, const std::string& alias) {
  static const std::string kColumn = "schemaId";
  std::string result;
  std::size_t position = 0;
  while (true) {
    const std::size_t found = clause.find(kColumn, position);
    if (found == std::string::npos) break;
    const std::size_t end = found + kColumn.size();
    const bool alone = (found == 0 || !IsIdentifierChar(clause[found - 1])) &&
                       (end == clause.size() || !IsIdentifierChar(clause[end]));
    result.append(clause, position, found - position);
    if (alone) result += alias + ".";
    result += kColumn;
    position = end;
  }
  result.append(clause, position, std::string::npos);
  return result;
}

std::string ViewByCondition(const std::string& activeClause, const std::string& alias) {
  if (activeClause.empty()) return {};
  return QualifyViewByClause("AND " + activeClause, alias);
}

std::string WithViewByCondition(const std::string& statement, const std::string& condition) {
  const std::size_t place = statement.rfind("%s");
  if (place == std::string::npos) return statement;
  std::string filled = statement;
  filled.replace(place, 2, condition);
  return filled;
}

std::string SearchFailedText(const std::string& kindName, const std::string& serverMessage) {
  std::string text = "The search of " + kindName + " failed";
  if (!serverMessage.empty()) text += ": " + serverMessage;
  return text + ".";
}

// A search text of whole UTF-8 letters is looked for in the upper-cased bytes of each cell: it
// starts with no continuation byte, so wherever its bytes stand in a cell they stand for the
// same letters there. Only a text holding bytes that are no UTF-8 (which could match inside a
// letter of the cell) is compared letter by letter.
std::function<bool(const SqlRow&)> TextSearchTest(const std::string& text, int column) {
  std::string wanted = UpperCasedUtf8(text);
  if (IsWholeUtf8(wanted)) {
    return [wanted = std::move(wanted), column, cell = std::string()](const SqlRow& row) mutable {
      row.TextInto(column, cell);
      return !cell.empty() && UpperCasedUtf8(cell).find(wanted) != std::string::npos;
    };
  }
  return [letters = UpperCaseText(text), column](const SqlRow& row) {
    const std::string cell = row.Text(column);
    return !cell.empty() && UpperCaseText(cell).find(letters) != std::u32string::npos;
  };
}

std::string NamesText(const std::vector<std::string>& names) {
  constexpr std::size_t kNamed = 10;
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < kNamed; ++i) {
    if (i > 0) text += ", ";
    text += names[i];
  }
  if (names.size() > kNamed) text += " and " + std::to_string(names.size() - kNamed) + " more";
  return text;
}

LoadOutcome RefuseLoad(const LoaderTarget& target, std::string message) {
  LoaderDescription search;
  search.refusal = std::move(message);
  return RunLoader(target, search);
}

LoadOutcome RunLoader(const LoaderTarget& target, const LoaderDescription& search) {
  return RunLoaderPasses(target, std::span<const LoaderDescription>(&search, 1));
}

namespace {

enum class PassEnd { Read, Failed, Stopped, Cancelled };

// One statement of a search and its row loop, adding to collected.
PassEnd RunPass(const LoaderTarget& target, const LoaderDescription& search, ListRows& collected,
                bool& anyRows) {
  arapi::ARSqlRows rows;
  SqlOutcome ran;
  target.Count(&LoaderCounts::statements);
  RunSQL(StatementOf(target, search), &rows, target.control, target.status, search.showErrors,
         &ran);
  if (ran.failed) {
    if (!search.showErrors) ShowMessage(SearchFailedText(search.kindName, ran.message), true);
    return PassEnd::Failed;
  }
  if (rows.numItems() == 0) return PassEnd::Read;
  anyRows = true;
  std::unique_ptr<Progress> progress = CurrentUi().BeginProgress("Progress");
  progress->SetRange(0, static_cast<int>(rows.numItems()), 1);
  progress->SetText(search.progressText.empty() ? "Processing " + search.kindName + "....."
                                                : search.progressText);
  const LoopEnd end = RowLoop(rows, search, *progress, collected);
  arapi::FreeARSqlRows(&rows);
  if (end == LoopEnd::Cancelled) return PassEnd::Cancelled;
  return end == LoopEnd::Stopped ? PassEnd::Stopped : PassEnd::Read;
}

}  // namespace

LoadOutcome RunLoaderPasses(const LoaderTarget& target, std::span<const LoaderDescription> passes) {
  if (passes.empty()) return {LoadEnd::NoRows};
  const LoaderDescription& first = passes.front();
  if (!first.refusal.empty()) {
    ShowMessage(first.refusal, true);
    return {LoadEnd::Refused};
  }
  // A search and the look-ups of its rows read one server file.
  const arapi::ServerCallBatch batch;
  if (first.clearFlags) {
    SetStopFlag(0);
    SetCancelFlag(0);
  }
  BusyCursor busy;
  ListRows collected;
  bool anyRows = false;
  bool stopped = false;
  for (const LoaderDescription& pass : passes) {
    const PassEnd end = RunPass(target, pass, collected, anyRows);
    // The person has been told why; rows of the search before would read as its answer.
    if (end == PassEnd::Failed) {
      target.list->DeleteAllRows();
      return {LoadEnd::Failed};
    }
    if (end == PassEnd::Cancelled) {
      SetCancelFlag(1);
      return {LoadEnd::Cancelled};
    }
    if (end == PassEnd::Stopped) {
      SetStopFlag(1);
      stopped = true;
      break;
    }
  }
  if (!anyRows) {
    target.list->DeleteAllRows();
    return {LoadEnd::NoRows};
  }
  Fill(*target.list, std::move(collected));
  return {stopped ? LoadEnd::Stopped : LoadEnd::Listed};
}

}  // namespace veltrane
