/*
 * Runs the form searches of a server window. Each loader refuses unusable input first, then
 * obtains its statement and wraps it in a LoaderDescription, to which some searches add a row test
 * that drops rows the SQL alone cannot rule out. RunLoader carries out the description, and every
 * search that ran ends in SelectFirstRow. The outcome is handed back to the caller, with the count
 * of unchecked forms added by the record count search.
 */
#include "loaders/form_loaders.h"

#include <memory>

#include "common/list/list_model.h"
#include "common/messages.h"
#include "loaders/form_lookups.h"
#include "loaders/form_statements.h"

namespace veltrane {
namespace {

constexpr const char* kKindName = "Forms";

// A form search: its statement and the completion of its kept rows, which lives as long as the
// description. Each form statement returns every form once: no duplicate rule.
// The completion writes each row's cells straight into the list row, whose room serves the
// next row.
LoaderDescription FormDescription(const LoaderTarget& target, const std::string& statement) {
  // Both callbacks share this one completion, because what prepare reads for a block is what
  // complete looks up for its rows. The completion keeps a reference to the target, so the target
  // must outlive the description.
  auto completion = std::make_shared<FormCompletion>(target);
  LoaderDescription search;
  search.kindName = kKindName;
  search.statement = statement;
  search.duplicateRule = DuplicateRule::None;
  search.prepare = [completion](const std::vector<SqlRow>& rows) { completion->Prepare(rows); };
  search.complete = [completion](const SqlRow& row, ListRow& into) {
    completion->Complete(row, into);
  };
  return search;
}

// After a search that listed forms, the first row (in name order) is the selected one.
LoadOutcome SelectFirstRow(const LoaderTarget& target, LoadOutcome outcome) {
  // A stopped search keeps the rows it had listed, so it gets a selection too. After another end,
  // or with an empty list, the selection is left alone, as there may be no row 0.
  if ((outcome.end == LoadEnd::Listed || outcome.end == LoadEnd::Stopped) &&
      target.list->RowCount() > 0) {
    target.list->SetSelected(0, true);
    target.list->SetFocusedRow(0);
  }
  return outcome;
}

std::string UncountedFormsText(const std::vector<std::string>& names) {
  return "The record count of " + std::to_string(names.size()) +
         (names.size() == 1 ? " form" : " forms") +
         " could not be read, so the list leaves out: " + NamesText(names) + ".";
}

}  // namespace

LoadOutcome FillFormRows(const LoaderTarget& target, const std::string& statement) {
  return SelectFirstRow(target, RunLoader(target, FormDescription(target, statement)));
}

LoadOutcome FillFormsWithRecords(const LoaderTarget& target, const std::string& statement) {
  LoaderDescription search = FormDescription(target, statement);
  // Errors stay off because one count statement runs per form; the forms that failed are gathered
  // and named in one message at the end.
  search.showErrors = false;
  // Shared with the row test, which fills it during the run; it is read here afterwards.
  auto uncounted = std::make_shared<std::vector<std::string>>();
  search.rowTest = [&target, uncounted](const SqlRow& row) {
    const std::optional<int> count = FormRecordCount(target, row.Text(FormColumn::Id));
    if (!count) uncounted->push_back(row.Text(FormColumn::Name));
    // A count of 0 and an unreadable count both drop the row, but only the unreadable one was
    // noted above. An empty form therefore disappears without a message.
    return count.value_or(0) > 0;
  };
  LoadOutcome outcome = SelectFirstRow(target, RunLoader(target, search));
  // After a stop, the number and the message cover only the forms tested until then.
  if (outcome.end == LoadEnd::Listed || outcome.end == LoadEnd::Stopped) {
    outcome.uncheckedRows = static_cast<int>(uncounted->size());
    if (!uncounted->empty()) ShowMessage(UncountedFormsText(*uncounted), true);
  }
  return outcome;
}

LoadOutcome FillFormsByAlias(const LoaderTarget& target, const std::string& statement,
                             const std::string& alias) {
  LoaderDescription search = FormDescription(target, statement);
  search.progressText = "Searching for Alias.....";
  // Rows of one form are adjacent (the statement orders by form name): each form once.
  search.duplicateRule = DuplicateRule::LastCollected;
  // The patterns are built once and kept in the test. A match of one pattern in either property
  // column keeps the row; an empty cell is passed over, so it can never match.
  search.rowTest = [patterns = AliasPropertyPatterns(alias)](const SqlRow& row) {
    for (int column : {FormColumn::PropShort, FormColumn::PropLong}) {
      const std::string text = row.Text(column);
      for (const std::string& pattern : patterns) {
        if (!text.empty() && text.find(pattern) != std::string::npos) return true;
      }
    }
    return false;
  };
  return SelectFirstRow(target, RunLoader(target, search));
}

LoadOutcome LoadForms(const LoaderTarget& target, const std::string& searchText) {
  const std::optional<FormListChoice> choice = FormListStatement(searchText);
  // An unknown choice is refused before a search starts.
  if (!choice) return RefuseLoad(target, "\"" + searchText + "\" is not a choice of forms.");
  return choice->countRecords ? FillFormsWithRecords(target, choice->statement)
                              : FillFormRows(target, choice->statement);
}

LoadOutcome LoadFormsByName(const LoaderTarget& target, const std::string& pattern) {
  if (pattern.empty()) return RefuseLoad(target, kNoNameProvided);
  return FillFormRows(target, FormsByNameStatement(pattern));
}

LoadOutcome LoadFormsByAlias(const LoaderTarget& target, const std::string& alias) {
  if (alias.empty()) return RefuseLoad(target, kNoAliasProvided);
  // The alias goes in twice: into the statement, and into the row test that decides which of the
  // returned rows stay.
  return FillFormsByAlias(target, FormsByAliasStatement(alias), alias);
}

LoadOutcome LoadFormsModifiedBy(const LoaderTarget& target, const std::string& user) {
  if (user.empty()) return RefuseLoad(target, kNothingToSearchFor);
  return FillFormRows(target, FormsModifiedByStatement(user));
}

LoadOutcome LoadFormsModifiedSince(const LoaderTarget& target, std::int64_t time) {
  return FillFormRows(target, FormsModifiedSinceStatement(time));
}

LoadOutcome LoadFormsByText(const LoaderTarget& target, const std::string& text,
                            const std::string& criterion) {
  // The empty text is checked first, so it is the refusal given even when the criterion is unknown
  // as well.
  if (text.empty()) return RefuseLoad(target, kNothingToSearchFor);
  const std::optional<std::string> statement = FormsTextStatement(criterion);
  if (!statement) return RefuseLoad(target, "\"" + criterion + "\" is not a text of forms.");
  LoaderDescription search = FormDescription(target, *statement);
  // The statement depends on the criterion alone. The typed text never enters the SQL; it is
  // compared with the searched column of each row here.
  search.rowTest = TextSearchTest(text, FormColumn::SearchedText);
  return SelectFirstRow(target, RunLoader(target, search));
}

}  // namespace veltrane
