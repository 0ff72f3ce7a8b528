#pragma once
// A search whose kept rows a kind's completion turns into its records: the description that
// hands the completion each block and each row, and the run that tells how many objects the
// completion could not read. The active link, filter and escalation loaders describe their
// searches so.

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "loaders/loader_skeleton.h"

namespace veltrane {

/// The search of kindName by the statement (View By on alias): the completion (Prepare,
/// Complete) reads what a block of kept rows needs and completes each into a record, listRow
/// makes the record a list row. One record serves every row, so that its texts' room does too:
/// Complete assigns every text of it. The completion lives as long as the description.
template <typename Completion, typename Record>
LoaderDescription CompletedSearch(const char* kindName, std::string statement, std::string alias,
                                  const std::shared_ptr<Completion>& completion,
                                  void (*listRow)(Record&, ListRow&)) {
  LoaderDescription search;
  search.kindName = kindName;
  search.statement = std::move(statement);
  search.viewByAlias = std::move(alias);
  search.prepare = [completion](const std::vector<SqlRow>& rows) { completion->Prepare(rows); };
  search.complete = [completion, listRow, record = std::make_shared<Record>()](const SqlRow& row,
                                                                               ListRow& into) {
    completion->Complete(row, *record);
    listRow(*record, into);
  };
  return search;
}

/// Runs the search and tells how many objects the completion could not read (UnreadObjects).
template <typename Completion>
LoadOutcome RunCompletedSearch(const LoaderTarget& target, const LoaderDescription& search,
                               const Completion& completion) {
  LoadOutcome outcome = RunLoader(target, search);
  outcome.unreadObjects = completion.UnreadObjects();
  return outcome;
}

/// The record's texts, in the list's column order, swapped into the row's cells: each cell's
/// room serves the record again for the next row.
inline void SwapIntoRow(std::span<std::string* const> texts, ListRow& into) {
  into.cells.resize(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) into.cells[i].swap(*texts[i]);
  into.itemData = 0;
}

}  // namespace veltrane
