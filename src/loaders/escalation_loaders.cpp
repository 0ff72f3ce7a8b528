/*
 * Runs each escalation search in the same steps: a statement is built for the criterion, joined
 * with a new EscalationCompletion in a LoaderDescription, and run into the list of the target. A
 * criterion that gives no statement is refused with a message before anything runs. The text
 * search builds its own description, as it needs a row test and keeps the default error display;
 * the others go through FillEscalationRows.
 */
#include "loaders/escalation_loaders.h"

#include <memory>

#include "loaders/completed_search.h"
#include "loaders/escalation_lookups.h"
#include "loaders/escalation_statements.h"

namespace veltrane {
namespace {

constexpr const char* kKindName = "Escalations";

// An escalation search: its statement, the duplicate rule on the name, and the completion of
// its kept rows.
LoaderDescription EscalationDescription(const EscalationStatement& statement,
                                        const std::shared_ptr<EscalationCompletion>& completion) {
  return CompletedSearch(kKindName, statement.text, statement.alias, completion, EscalationListRow);
}

}  // namespace

void EscalationListRow(CEscalation& record, ListRow& into) {
  // The array follows the column order of EscalationListColumn, from Name at 0 to HelpText at 10,
  // and not the member order of CEscalation. A text moved here lands under another heading.
  std::string* const texts[] = {&record.name,         &record.enabled,    &record.primaryForm,
                                &record.modified,     &record.modifiedBy, &record.scheduleType,
                                &record.timeCriteria, &record.ifActions,  &record.elseActions,
                                &record.runIf,        &record.helpText};
  SwapIntoRow(texts, into);
}

// Its statement runs without the "Status List" dialog; a failure is said in a message of the
// skeleton.
LoadOutcome FillEscalationRows(const LoaderTarget& target, const std::string& statement,
                               const std::string& alias) {
  // The description and the run share this one completion, and the local shared_ptr keeps it alive
  // until RunCompletedSearch returns.
  auto completion = std::make_shared<EscalationCompletion>(target);
  LoaderDescription search = EscalationDescription({statement, alias}, completion);
  search.showErrors = false;
  return RunCompletedSearch(target, search, *completion);
}

LoadOutcome LoadEscalations(const LoaderTarget& target, const std::string& criterion,
                            const std::string& text) {
  std::optional<EscalationStatement> statement = EscalationListStatement(criterion, text);
  // The list choices are tried first: "Action" with "Notify" finds none there and then gets the
  // statement on filter_notify. For another criterion the statement stays missing and the load is
  // refused.
  if (!statement && criterion == "Action") statement = EscalationActionStatement(text);
  if (!statement) {
    return RefuseLoad(target,
                      "\"" + text + "\" is not a choice of " + criterion + " for escalations.");
  }
  return FillEscalationRows(target, statement->text, statement->alias);
}

LoadOutcome LoadEscalationsByName(const LoaderTarget& target, const std::string& pattern) {
  const EscalationStatement statement = EscalationByNameStatement(pattern);
  return FillEscalationRows(target, statement.text, statement.alias);
}

LoadOutcome LoadEscalationsModifiedSince(const LoaderTarget& target, std::int64_t time) {
  const EscalationStatement statement = EscalationModifiedSinceStatement(time);
  return FillEscalationRows(target, statement.text, statement.alias);
}

LoadOutcome LoadEscalationsModifiedBy(const LoaderTarget& target, const std::string& user) {
  const EscalationStatement statement = EscalationModifiedByStatement(user);
  return FillEscalationRows(target, statement.text, statement.alias);
}

LoadOutcome LoadEscalationsByText(const LoaderTarget& target, const std::string& text,
                                  const std::string& criterion) {
  const std::optional<EscalationStatement> statement = EscalationTextStatement(criterion);
  if (!statement) return RefuseLoad(target, "\"" + criterion + "\" is not a text of escalations.");
  auto completion = std::make_shared<EscalationCompletion>(target);
  LoaderDescription search = EscalationDescription(*statement, completion);
  // The SQL does not look for the text; it returns escalations whether they match or not, with the
  // searched text as column 14, and this test picks the rows. It must be set before the run.
  search.rowTest = TextSearchTest(text, EscalationColumn::SearchedText);
  return RunCompletedSearch(target, search, *completion);
}

}  // namespace veltrane
