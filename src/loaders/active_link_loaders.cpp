/*
 * Runs the active link searches and fills their results into the target's list. A loader picks the
 * statement for its criterion, or refuses input that does not fit before a search starts.
 * RunActiveLinkSearch pairs the statement with a fresh ActiveLinkCompletion, which fills the
 * records, and with ActiveLinkListRow, which turns a record into cells. The searches by name,
 * time, user and field go through FillActiveLinkRows, while the others call RunActiveLinkSearch
 * directly.
 */
#include "loaders/active_link_loaders.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>

#include "loaders/active_link_code_texts.h"
#include "loaders/active_link_lookups.h"
#include "loaders/active_link_statements.h"
#include "loaders/completed_search.h"
#include "loaders/whole_number.h"

namespace veltrane {
namespace {

constexpr const char* kKindName = "Active Links";

// An active link search: its statement, the duplicate rule on the name, and the completion
// of its kept rows, adjusted by adjust before it runs; the outcome tells how many active links
// could not be read.
LoadOutcome RunActiveLinkSearch(const LoaderTarget& target, const ActiveLinkStatement& statement,
                                const std::function<void(LoaderDescription&)>& adjust = {},
                                EnabledRule enabledRule = EnabledRule::NumberIsOne) {
  // One completion serves one search: it keeps look-ups and a count of unread active links between
  // rows, so it must not be reused. The same object goes into the search description and to
  // RunCompletedSearch.
  auto completion = std::make_shared<ActiveLinkCompletion>(target, enabledRule);
  LoaderDescription search =
      CompletedSearch(kKindName, statement.text, statement.alias, completion, ActiveLinkListRow);
  // Runs after CompletedSearch has set up the description, so a loader's changes win over the
  // common settings.
  if (adjust) adjust(search);
  return RunCompletedSearch(target, search, *completion);
}

LoadOutcome Refuse(const LoaderTarget& target, std::string message) {
  return RefuseLoad(target, std::move(message));
}

}  // namespace

void ActiveLinkListRow(CActivelink& record, ListRow& into) {
  // The order here is the order of the cells and must match the numbers in ActiveLinkListColumn:
  // controlField, for example, is seventh because Button is 6. Moving one without the other puts
  // texts under the wrong heading.
  std::string* const texts[] = {&record.name,         &record.order,       &record.enabled,
                                &record.primaryForm,  &record.modified,    &record.modifiedBy,
                                &record.controlField, &record.focusField,  &record.executeOn,
                                &record.ifActions,    &record.elseActions, &record.runIf,
                                &record.permissions,  &record.helpText};
  SwapIntoRow(texts, into);
}

LoadOutcome FillActiveLinkRows(const LoaderTarget& target, const std::string& statement,
                               const std::string& alias) {
  return RunActiveLinkSearch(target, {statement, alias},
                             [](LoaderDescription& search) { search.clearFlags = false; });
}

LoadOutcome LoadActiveLinks(const LoaderTarget& target, const std::string& criterion,
                            const std::string& text) {
  std::optional<ActiveLinkStatement> statement = ActiveLinkListStatement(criterion);
  // Tried only when the criterion has no list statement of its own; an action name that is not
  // known leaves the statement empty and leads to the refusal below.
  if (!statement && criterion == "Action") statement = ActiveLinkActionStatement(text);
  if (!statement) return Refuse(target, "\"" + text + "\" is not an action of active links.");
  // The list searches clear the flags themselves, then run as the common row processor does.
  return RunActiveLinkSearch(target, *statement);
}

LoadOutcome LoadActiveLinksByName(const LoaderTarget& target, const std::string& pattern) {
  const ActiveLinkStatement statement = ActiveLinkByNameStatement(pattern);
  return FillActiveLinkRows(target, statement.text, statement.alias);
}

LoadOutcome LoadActiveLinksModifiedSince(const LoaderTarget& target, std::int64_t time) {
  const ActiveLinkStatement statement = ActiveLinkModifiedSinceStatement(time);
  return FillActiveLinkRows(target, statement.text, statement.alias);
}

LoadOutcome LoadActiveLinksModifiedBy(const LoaderTarget& target, const std::string& user) {
  const ActiveLinkStatement statement = ActiveLinkModifiedByStatement(user);
  return FillActiveLinkRows(target, statement.text, statement.alias);
}

LoadOutcome LoadActiveLinksByField(const LoaderTarget& target, const std::string& fieldId) {
  const std::optional<std::string> number = WholeNumberText(fieldId);
  // The statement is built from the text WholeNumberText returns, not from the typed one, so
  // anything but a whole number ends here.
  if (!number) return Refuse(target, kFieldIdNotWholeNumber);
  const ActiveLinkStatement statement = ActiveLinkByFieldStatement(*number);
  return FillActiveLinkRows(target, statement.text, statement.alias);
}

LoadOutcome LoadActiveLinksByText(const LoaderTarget& target, const std::string& text,
                                  const std::string& criterion) {
  const std::optional<ActiveLinkStatement> statement = ActiveLinkTextStatement(criterion);
  if (!statement) return Refuse(target, "\"" + criterion + "\" is not a text of active links.");
  // The searched text does not enter the SQL: the statement depends on the criterion alone and the
  // row test picks the matching rows afterwards. The capture by reference holds because the
  // adjustment runs before RunActiveLinkSearch returns.
  return RunActiveLinkSearch(target, *statement, [&](LoaderDescription& search) {
    search.rowTest = TextSearchTest(text, ActiveLinkColumn::SearchedText);
  });
}

LoadOutcome LoadActiveLinksByExecuteOn(const LoaderTarget& target, std::uint32_t mask,
                                       int controlFieldFlag, int /*focusFieldFlag*/,
                                       const std::string& viewByCondition) {
  const auto adjust = [&](LoaderDescription& search) {
    search.viewByCondition = viewByCondition;
    search.showErrors = false;
    // Each active link is listed once, with its first kept row; its later rows would be dropped
    // at the fill, so they are not completed at all.
    search.duplicateRule = DuplicateRule::AnyCollected;
    // The chosen mask is split once and kept in the test by value. With mask 6 (2 and 4), a row of
    // mask 12 (4 and 8) is kept for sharing 4, and a row of mask 24 (8 and 16) is dropped. Mask 0
    // splits into nothing and keeps no row.
    search.rowTest = [chosen = DecomposeExecuteMask(mask)](const SqlRow& row) {
      // Both masks must be split the same way. A row of mask 32 yields 1, 2, 4, 8 and 16 and so
      // matches a search for 4, which a bitwise AND of the masks would miss.
      const std::vector<std::uint32_t> settings =
          DecomposeExecuteMask(static_cast<std::uint32_t>(row.Int(ActiveLinkColumn::ExecuteMask)));
      return std::any_of(settings.begin(), settings.end(), [&](std::uint32_t setting) {
        return std::find(chosen.begin(), chosen.end(), setting) != chosen.end();
      });
    };
  };
  // With TextIsOne the completion shows "Yes" when the enable cell's text is exactly "1", where
  // the other searches compare its number.
  return RunActiveLinkSearch(target, ActiveLinkExecuteOnStatement(controlFieldFlag), adjust,
                             EnabledRule::TextIsOne);
}

}  // namespace veltrane
