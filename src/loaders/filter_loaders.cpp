/*
 * Runs the filter searches that fill the Filters list. Each loader obtains a statement, pairs it
 * with a new FilterCompletion in a loader description, adjusts the row test or flags where its
 * criterion needs it, and hands both to RunCompletedSearch. The searches by name, time and user
 * share FillFilterRows, while the others build their description themselves. A criterion or action
 * that yields no statement is refused before any search is run.
 */
#include "loaders/filter_loaders.h"

#include <algorithm>
#include <memory>

#include "loaders/completed_search.h"
#include "loaders/filter_code_texts.h"
#include "loaders/filter_lookups.h"
#include "loaders/filter_statements.h"

namespace veltrane {
namespace {

constexpr const char* kKindName = "Filters";

// A filter search: its statement, the duplicate rule on the name, and the completion of its
// kept rows. Every filter statement runs without the "Status List" dialog; a failure is said in
// a message of the skeleton.
LoaderDescription FilterDescription(const FilterStatement& statement,
                                    const std::shared_ptr<FilterCompletion>& completion) {
  LoaderDescription search =
      CompletedSearch(kKindName, statement.text, statement.alias, completion, FilterListRow);
  search.showErrors = false;
  if (statement.dsoRows) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It is stricter than IsDsoCommand, which accepts its words anywhere, and it needs a statement
    // that selects the command as SearchedText.
    search.rowTest = [](const SqlRow& row) {
      return row.Text(FilterColumn::SearchedText).rfind("Distributed-", 0) == 0;
    };
  }
  return search;
}

}  // namespace

void FilterListRow(CFilter& record, ListRow& into) {
  // The order must follow FilterListColumn, since the texts carry no column number of their own. A
  // new column needs its place in both.
  std::string* const texts[] = {&record.name,        &record.order,     &record.enabled,
                                &record.primaryForm, &record.modified,  &record.modifiedBy,
                                &record.executeOn,   &record.ifActions, &record.elseActions,
                                &record.runIf,       &record.helpText};
  SwapIntoRow(texts, into);
}

LoadOutcome FillFilterRows(const LoaderTarget& target, const std::string& statement,
                           const std::string& alias, bool dsoRows) {
  auto completion = std::make_shared<FilterCompletion>(target);
  LoaderDescription search = FilterDescription({statement, alias, dsoRows}, completion);
  // Must be set before the run, as FilterDescription leaves this setting as CompletedSearch made
  // it.
  search.clearFlags = false;
  return RunCompletedSearch(target, search, *completion);
}

LoadOutcome LoadFilters(const LoaderTarget& target, const std::string& criterion,
                        const std::string& text) {
  std::optional<FilterStatement> statement = FilterListStatement(criterion);
  // The text is looked at only for "Action"; for the other list criteria it plays no part. An
  // unknown criterion and an unknown action name both leave the statement empty and end in the
  // refusal below.
  if (!statement && criterion == "Action") statement = FilterActionStatement(text);
  if (!statement) return RefuseLoad(target, "\"" + text + "\" is not an action of filters.");
  // The list searches clear the flags themselves, then run as the common row processor does.
  auto completion = std::make_shared<FilterCompletion>(target);
  return RunCompletedSearch(target, FilterDescription(*statement, completion), *completion);
}

LoadOutcome LoadFiltersByName(const LoaderTarget& target, const std::string& pattern) {
  const FilterStatement statement = FilterByNameStatement(pattern);
  return FillFilterRows(target, statement.text, statement.alias);
}

LoadOutcome LoadFiltersModifiedSince(const LoaderTarget& target, std::int64_t time) {
  const FilterStatement statement = FilterModifiedSinceStatement(time);
  return FillFilterRows(target, statement.text, statement.alias);
}

LoadOutcome LoadFiltersModifiedBy(const LoaderTarget& target, const std::string& user) {
  const FilterStatement statement = FilterModifiedByStatement(user);
  return FillFilterRows(target, statement.text, statement.alias);
}

LoadOutcome LoadFiltersByText(const LoaderTarget& target, const std::string& text,
                              const std::string& criterion) {
  const std::optional<FilterStatement> statement = FilterTextStatement(criterion);
  if (!statement) return RefuseLoad(target, "\"" + criterion + "\" is not a text of filters.");
  auto completion = std::make_shared<FilterCompletion>(target);
  LoaderDescription search = FilterDescription(*statement, completion);
  // The statement is built from the criterion alone, so the wanted text is not part of the SQL and
  // is matched here, row by row, against the selected text column.
  search.rowTest = TextSearchTest(text, FilterColumn::SearchedText);
  return RunCompletedSearch(target, search, *completion);
}

LoadOutcome LoadFiltersByExecuteOn(const LoaderTarget& target, std::uint32_t operationMask,
                                   const std::string& viewByCondition) {
  auto completion = std::make_shared<FilterCompletion>(target);
  LoaderDescription search = FilterDescription(FilterExecuteOnStatement(operationMask), completion);
  search.viewByCondition = viewByCondition;
  search.clearFlags = false;
  // With mask 0 there is no operation to share, and a test against an empty set would drop every
  // row; the statement alone then selects the filters.
  if (operationMask > 0) {
    // The chosen mask is split once and kept in the test, while each row's mask is split as it
    // comes. With 6 chosen (4 and 2), a row of 3 (2 and 1) is kept and a row of 9 (8 and 1) is
    // dropped. A bitwise AND would differ for irregular masks: 32 splits into 16, 8, 4, 2 and 1
    // and so matches 6, although they have no bit in common.
    search.rowTest = [chosen = DecomposeOperationMask(operationMask)](const SqlRow& row) {
      const std::vector<std::uint32_t> operations =
          DecomposeOperationMask(static_cast<std::uint32_t>(row.Int(FilterColumn::OperationMask)));
      return std::any_of(operations.begin(), operations.end(), [&](std::uint32_t operation) {
        return std::find(chosen.begin(), chosen.end(), operation) != chosen.end();
      });
    };
  }
  return RunCompletedSearch(target, search, *completion);
}

}  // namespace veltrane
