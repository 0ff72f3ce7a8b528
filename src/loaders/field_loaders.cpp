/*
 * Picks a statement for each field search and runs it through the loader skeleton, with a
 * FieldCompletion to fill the cells. The text search adds a row test and switches the error
 * display off, so it runs its own description; the others share FillFieldRows. A field id that is
 * no whole number, or an unknown text criterion, is refused before a statement runs.
 */
#include "loaders/field_loaders.h"

#include <memory>

#include "loaders/field_lookups.h"
#include "loaders/field_statements.h"

namespace veltrane {
namespace {

// A field search: its statement, every row a field of one form (no duplicate rule), and the
// completion of its rows, which lives as long as the description. The field searches leave the
// Stop and Cancel flags as they are.
LoaderDescription FieldDescription(const LoaderTarget& target, const std::string& statement) {
  // Both lambdas hold a copy of this shared_ptr, so the completion outlives the function, and what
  // prepare reads is there when complete fills the rows.
  auto completion = std::make_shared<FieldCompletion>(target);
  LoaderDescription search;
  search.kindName = "Fields";
  search.statement = statement;
  search.viewByAlias = std::string(kFieldViewByAlias);
  search.clearFlags = false;
  // The same field name or id can occur on several forms, and each occurrence is a row of its own.
  search.duplicateRule = DuplicateRule::None;
  search.prepare = [completion](const std::vector<SqlRow>& rows) { completion->Prepare(rows); };
  search.complete = [completion](const SqlRow& row, ListRow& into) {
    completion->Complete(row, into);
  };
  return search;
}

}  // namespace

LoadOutcome FillFieldRows(const LoaderTarget& target, const std::string& statement) {
  return RunLoader(target, FieldDescription(target, statement));
}

LoadOutcome LoadFields(const LoaderTarget& target, const std::string& criterion,
                       const std::string& text) {
  return FillFieldRows(target, FieldListStatement(criterion, text));
}

LoadOutcome LoadFieldsById(const LoaderTarget& target, const std::string& fieldId) {
  // The statement gets the text that WholeNumberText returns, not the one typed.
  const std::optional<std::string> number = WholeNumberText(fieldId);
  if (!number) return RefuseLoad(target, kFieldIdNotWholeNumber);
  return FillFieldRows(target, FieldsByIdStatement(*number));
}

LoadOutcome LoadFieldsByName(const LoaderTarget& target, const std::string& pattern) {
  return FillFieldRows(target, FieldsByNameStatement(pattern));
}

LoadOutcome LoadFieldsModifiedBy(const LoaderTarget& target, const std::string& user) {
  return FillFieldRows(target, FieldsModifiedByStatement(user));
}

LoadOutcome LoadFieldsModifiedSince(const LoaderTarget& target, std::int64_t time) {
  return FillFieldRows(target, FieldsModifiedSinceStatement(time));
}

// The criterion comes before the text here but after it in LoadEscalationsByText; both are
// strings, so a swapped call still compiles.
LoadOutcome LoadFieldsByText(const LoaderTarget& target, const std::string& criterion,
                             const std::string& text) {
  const std::optional<std::string> statement = FieldsTextStatement(criterion);
  if (!statement) return RefuseLoad(target, "\"" + criterion + "\" is not a text of fields.");
  LoaderDescription search = FieldDescription(target, *statement);
  search.showErrors = false;
  search.rowTest = TextSearchTest(text, FieldColumn::SearchedText);
  return RunLoader(target, search);
}

}  // namespace veltrane
