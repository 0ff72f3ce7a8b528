#pragma once
// The steps every object list loader follows, written once: the typed text refused, the View By
// condition put into the statement, the Stop and Cancel flags, the statement, the empty result,
// the progress window, the row loop with the duplicate rule and the row test, Cancel and Stop,
// and the fill of the kind's list. A kind's loader describes its search (LoaderDescription: the
// statement, how to recognise a repeated object, its row test and its completion of a row) and
// hands it to RunLoader.

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arvocab/ar_sql_rows.h"
#include "arvocab/ar_types.h"

namespace veltrane {

class ListModel;

class TimestampFormatter;

/// One row of a loader's main statement, read as GetSQLText and GetSQLInt read its cells.
class SqlRow {
 public:
  /// A row of rows; times, when given, formats its timestamps (the row loop keeps one for the
  /// whole search).
  SqlRow(const arapi::ARSqlRows& rows, int index, TimestampFormatter* times = nullptr)
      : m_rows(&rows), m_index(index), m_times(times) {}
  /// The row's place in the result, 0 for the first.
  int Index() const { return m_index; }
  /// How many rows the result holds, this one included.
  int ResultRows() const { return static_cast<int>(m_rows->numItems()); }
  /// The cell's text (see GetSQLText).
  std::string Text(int column) const;
  /// The cell's text (see GetSQLText) into text, whose room is reused.
  void TextInto(int column, std::string& text) const;
  /// The cell's number (see GetSQLInt).
  int Int(int column) const;
  /// The cell's text as a view: of the cell itself when it holds text, else of room, which
  /// then holds the text (see GetSQLText). Valid while the rows and room are.
  std::string_view TextView(int column, std::string& room) const;
  /// The cell, an AR timestamp (seconds since 1970), as the lists show times (ChangeTimeText).
  std::string TimestampText(int column) const;
  /// The same text into text, whose room is reused.
  void TimestampTextInto(int column, std::string& text) const;
  /// The cell's number in 64 bits, for times and other values past the int range: the decimal
  /// digits of its text (with a sign); 0 for a cell without them.
  std::int64_t Int64(int column) const;

 private:
  const arapi::ARSqlRows* m_rows;
  int m_index;
  TimestampFormatter* m_times;
};

/// One row of a result list: its cells, column 0 first, and its item data.
struct ListRow {
  std::vector<std::string> cells;
  std::int64_t itemData = 0;
};

/// How often a search asked the server for something besides its main statement. Tests and
/// benchmarks pass one to see what a search cost; loaders only count into it.
struct LoaderCounts {
  int statements = 0;      ///< SQL statements, the main one included
  int groupListReads = 0;  ///< reads of the server's group list
  int objectReads = 0;     ///< get calls for single objects (an active link's actions, ...)
  int qualifications = 0;  ///< qualifications formatted by the server
};

/// Which columns of a kind's list are shown, as the caller read the column preferences when the
/// search started: a costly cell (one that needs a further statement or AR call) is computed
/// only when shown. Every column is shown until one is hidden.
///
/// A hidden column a loader asks about is one whose cells it leaves empty: the record keeps it
/// among the skipped columns, which its copies share (a loader's helpers keep copies), so that
/// the caller can tell afterwards which columns the list holds unread.
class ShownColumns {
 public:
  bool operator()(int columnId) const;
  void Hide(int columnId);
  /// The hidden columns asked about so far, in ascending order.
  std::vector<int> Skipped() const;

 private:
  static constexpr int kColumns = 32;
  std::bitset<kColumns> m_hidden;
  std::shared_ptr<std::bitset<kColumns>> m_skipped = std::make_shared<std::bitset<kColumns>>();
};

/// Where a loader works: the server window's connection, View By restriction and shown columns,
/// and the result list of the kind it loads.
struct LoaderTarget {
  arapi::ARControlStruct control;
  arapi::ARStatusList status;
  /// The View By condition on the form id, "((schemaId = 12) OR (schemaId = 15))"; each
  /// statement qualifies it with its own alias. Empty: no restriction.
  std::string activeViewByClause;
  ShownColumns shown;
  ListModel* list = nullptr;
  LoaderCounts* counts = nullptr;  ///< optional

  /// Adds to a count when counts is given.
  void Count(int LoaderCounts::*count) const {
    if (counts != nullptr) ++(counts->*count);
  }
};

/// Which rows the row loop skips as repeats of an object already collected.
enum class DuplicateRule {
  None,
  /// A row whose key equals the key of the last collected row: the statements that join a
  /// mapping table return one row per object and form, repeated names adjacent.
  LastCollected,
  /// A row whose key equals the key of any collected row (the list shows each object once,
  /// with the texts of its first kept row).
  AnyCollected,
};

/// The row loop takes the statement's rows in blocks of this many: the duplicate rule and the
/// row test choose a block's rows first, so that the kind can read what their completion needs
/// in one go (LoaderDescription::prepare).
inline constexpr int kLoaderBlockRows = 256;

/// What one kind's search is.
struct LoaderDescription {
  /// The kind's plural name, for the progress text "Processing Active Links.....".
  std::string kindName;
  /// The progress text when the search has its own ("Searching for Alias....."); empty:
  /// "Processing " and the kind's plural name.
  std::string progressText;
  /// The statement; its last "%s" takes the View By condition.
  std::string statement;
  /// The alias of the table whose schemaId the restriction compares ("c" for c.schemaId);
  /// empty for a kind with no form relation (its statement then has no "%s" for it).
  std::string viewByAlias;
  /// A condition built by the caller, used instead of the one from the document's clause.
  std::optional<std::string> viewByCondition;
  /// Not empty: the typed text cannot be used; it is shown as an error and nothing runs.
  std::string refusal;
  /// Whether a failing statement shows the "Status List" dialog (else a message of ours).
  bool showErrors = true;
  /// Whether the Stop and Cancel flags are cleared before the statement runs.
  bool clearFlags = true;
  DuplicateRule duplicateRule = DuplicateRule::LastCollected;
  /// The object's name in a row, for the duplicate rule (column 0 when not given).
  std::function<std::string(const SqlRow&)> duplicateKey;
  /// The criterion's own test of a row; not given: every row passes.
  std::function<bool(const SqlRow&)> rowTest;
  /// Told the kept rows of the next block before they are completed, so that the kind can
  /// read what their completion needs in one call; optional.
  std::function<void(const std::vector<SqlRow>&)> prepare;
  /// Completes a kept row into the list row: look-ups happen only here (and in prepare). The
  /// list row is the one the row before was completed into, so that its cells' room serves again.
  std::function<void(const SqlRow&, ListRow&)> complete;
};

/// How a load ended.
enum class LoadEnd {
  Listed,     ///< the list holds what the statement found (or what was read when stopped)
  NoRows,     ///< the statement found nothing; the list was emptied
  Stopped,    ///< Stop: the list holds the rows read so far; the stop flag is set
  Cancelled,  ///< Cancel: the list is as it was; the cancel flag is set
  Failed,     ///< the server refused the statement; the person was told, the list was emptied
  Refused,    ///< the typed text cannot be used; the list is as it was, the person was told
};

struct LoadOutcome {
  LoadEnd end = LoadEnd::Listed;
  /// Rows left out because the check that decides whether they belong (a form's record count,
  /// a guide's contents) failed; the person was told which.
  int uncheckedRows = 0;
  /// Objects listed whose definition could not be read for a column (their cells stay empty).
  int unreadObjects = 0;
  bool Failed() const { return end == LoadEnd::Failed; }
};

/// The clause with every schemaId in it qualified by the statement's alias ("c.schemaId").
std::string QualifyViewByClause(const std::string& clause, const std::string& alias);

/// The View By condition of a statement: empty when the clause is empty, else "AND " and the
/// clause with every schemaId in it qualified by the table alias ("c": c.schemaId).
std::string ViewByCondition(const std::string& activeClause, const std::string& alias);

/// The statement with the condition in place of its last "%s" (unchanged when it has none).
std::string WithViewByCondition(const std::string& statement, const std::string& condition);

/// Runs a loader's search into target.list. Shows the hourglass while it runs; the list is
/// changed only when the search ends Listed, NoRows, Stopped or Failed (emptied).
LoadOutcome RunLoader(const LoaderTarget& target, const LoaderDescription& search);

/// Runs a search of several statements into one list, in order: each pass its own statement,
/// progress window, duplicate rule and row test, the rows of all passes filled together. The
/// refusal and the flags are the first pass's. A failing statement empties the list; Stop ends
/// the passes and lists what was read, Cancel leaves the list as it was.
LoadOutcome RunLoaderPasses(const LoaderTarget& target, std::span<const LoaderDescription> passes);

/// The row test of the text searches (Help Text, Change History, ...): the row's cell in the
/// column is not empty and holds the text anywhere, letter case ignored (both upper-cased, "ß" as
/// "SS").
std::function<bool(const SqlRow&)> TextSearchTest(const std::string& text, int column);

/// The names joined by ", ", at most the first ten, then " and N more".
std::string NamesText(const std::vector<std::string>& names);

/// Refuses a search whose typed text cannot be used: shows the message as an error and runs
/// nothing (LoadEnd::Refused; the list is as it was).
LoadOutcome RefuseLoad(const LoaderTarget& target, std::string message);

/// The text the person sees when a statement run without the "Status List" dialog fails.
std::string SearchFailedText(const std::string& kindName, const std::string& serverMessage);

}  // namespace veltrane
