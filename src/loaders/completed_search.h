#pragma once
// A search whose kept rows a kind's completion turns into its records: the description that
// hands the completion each block and each row, and the run that tells how many objects the
// completion could not read. The filter and the escalation loaders describe their searches so.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "loaders/loader_skeleton.h"

namespace veltrane {

/// The search of kindName by the statement (View By on alias): the completion (Prepare,
/// Complete) reads what a block of kept rows needs and completes each into a record, listRow
/// makes the record a list row. The completion lives as long as the description.
template <typename Completion, typename Record>
LoaderDescription CompletedSearch(const char* kindName, std::string statement, std::string alias,
                                  const std::shared_ptr<Completion>& completion,
                                  ListRow (*listRow)(Record)) {
  LoaderDescription search;
  search.kindName = kindName;
  search.statement = std::move(statement);
  search.viewByAlias = std::move(alias);
  search.prepare = [completion](const std::vector<SqlRow>& rows) { completion->Prepare(rows); };
  search.complete = [completion, listRow](const SqlRow& row, ListRow& into) {
    into = listRow(completion->Complete(row));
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

}  // namespace veltrane
