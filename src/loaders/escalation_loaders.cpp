#include "loaders/escalation_loaders.h"

#include <memory>

#include "common/unicode_case.h"
#include "loaders/escalation_lookups.h"
#include "loaders/escalation_statements.h"

namespace veltrane {
namespace {

constexpr const char* kKindName = "Escalations";

// An escalation search: its statement, the duplicate rule on the name, and the completion of
// its kept rows, which lives as long as the description.
LoaderDescription EscalationDescription(const EscalationStatement& statement,
                                        const std::shared_ptr<EscalationCompletion>& completion) {
  LoaderDescription search;
  search.kindName = kKindName;
  search.statement = statement.text;
  search.viewByAlias = statement.alias;
  search.prepare = [completion](const std::vector<SqlRow>& rows) { completion->Prepare(rows); };
  search.complete = [completion](const SqlRow& row) {
    return EscalationListRow(completion->Complete(row));
  };
  return search;
}

// Runs the search and tells how many escalations could not be read for their actions.
LoadOutcome Run(const LoaderTarget& target, const LoaderDescription& search,
                const std::shared_ptr<EscalationCompletion>& completion) {
  LoadOutcome outcome = RunLoader(target, search);
  outcome.unreadObjects = completion->UnreadObjects();
  return outcome;
}

LoadOutcome Refuse(const LoaderTarget& target, std::string message) {
  LoaderDescription search;
  search.kindName = kKindName;
  search.refusal = std::move(message);
  return RunLoader(target, search);
}

}  // namespace

ListRow EscalationListRow(CEscalation record) {
  ListRow row;
  row.cells.reserve(11);
  for (std::string* cell :
       {&record.name, &record.enabled, &record.primaryForm, &record.modified, &record.modifiedBy,
        &record.scheduleType, &record.timeCriteria, &record.ifActions, &record.elseActions,
        &record.runIf, &record.helpText}) {
    row.cells.push_back(std::move(*cell));
  }
  return row;
}

// Its statement runs without the "Status List" dialog; a failure is said in a message of the
// skeleton.
LoadOutcome FillEscalationRows(const LoaderTarget& target, const std::string& statement,
                               const std::string& alias) {
  auto completion = std::make_shared<EscalationCompletion>(target);
  LoaderDescription search = EscalationDescription({statement, alias}, completion);
  search.showErrors = false;
  return Run(target, search, completion);
}

LoadOutcome LoadEscalations(const LoaderTarget& target, const std::string& criterion,
                            const std::string& text) {
  std::optional<EscalationStatement> statement = EscalationListStatement(criterion, text);
  if (!statement && criterion == "Action") statement = EscalationActionStatement(text);
  if (!statement) {
    return Refuse(target, "\"" + text + "\" is not a choice of " + criterion + " for escalations.");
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
  if (!statement) return Refuse(target, "\"" + criterion + "\" is not a text of escalations.");
  auto completion = std::make_shared<EscalationCompletion>(target);
  LoaderDescription search = EscalationDescription(*statement, completion);
  search.rowTest = [wanted = UpperCaseText(text)](const SqlRow& row) {
    const std::string cell = row.Text(EscalationColumn::SearchedText);
    return !cell.empty() && UpperCaseText(cell).find(wanted) != std::u32string::npos;
  };
  return Run(target, search, completion);
}

}  // namespace veltrane
