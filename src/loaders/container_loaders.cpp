/*
 * Turns a container kind and a search criterion into a run of the loader skeleton that fills the
 * kind's list. The public loaders pick the kind, and the shared functions refuse unusable input or
 * build a description around the kind's statement. During the run the description hands blocks and
 * rows to one ContainerCompletion, and ContainerListRow moves the completed record into the list
 * row. The search for empty guides and the text searches add a row test of their own, which must
 * be set before RunLoader starts.
 */
#include "loaders/container_loaders.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/messages.h"
#include "loaders/completed_search.h"
#include "loaders/container_lookups.h"
#include "loaders/container_statements.h"

namespace veltrane {
namespace {

namespace Text = ContainerText;

// A search of the kind: its statement (with the View By condition on c.schemaId for guides),
// errors told as a message, one row per guide (its first), and the completion of its kept
// rows, which lives as long as the description.
LoaderDescription ContainerDescription(const ContainerKind& kind, const LoaderTarget& target,
                                       const std::string& statement) {
  // The completion keeps references to kind and target, so both must outlive the description. The
  // two callbacks below share it: what prepare reads for a block is what complete looks up for its
  // rows.
  auto completion = std::make_shared<ContainerCompletion>(kind, target);
  LoaderDescription search;
  search.kindName = kind.pluralName;
  search.statement = statement;
  // Only the guides' statement joins arschema as c and carries the "%s" for the View By condition,
  // so the other kinds leave the alias unset.
  if (kind.guide) search.viewByAlias = 'c';
  search.showErrors = false;
  search.duplicateRule = kind.guide ? DuplicateRule::LastCollected : DuplicateRule::None;
  search.prepare = [completion](const std::vector<SqlRow>& rows) { completion->Prepare(rows); };
  // One record serves all rows. After ContainerListRow has swapped, it holds whatever the row's
  // cells held before, which is harmless because Complete assigns or clears each text that is
  // listed.
  search.complete = [&kind, completion, record = std::make_shared<CForm>()](const SqlRow& row,
                                                                            ListRow& into) {
    completion->Complete(row, *record);
    ContainerListRow(kind, *record, into);
  };
  return search;
}

std::string UncheckedGuidesText(const ContainerKind& kind, const std::vector<std::string>& names) {
  std::string text = "What " + std::to_string(names.size()) +
                     (names.size() == 1 ? " guide holds" : " guides hold") +
                     " could not be read, so the list of empty " + kind.pluralName +
                     " leaves out: ";
  return text + NamesText(names) + ".";
}

// What the Empty Guides search learnt of the guides it checked. A guide owned by several forms
// comes back once per form, its rows adjacent (the statement orders by name): its contents are
// read once, and a guide whose contents cannot be read is named once.
struct GuideChecks {
  // Tells the state before the first row apart from a last id that happens to be empty.
  bool any = false;
  std::string lastId;
  // No value means that the last guide's check failed, which is remembered like an answer so that
  // the guide's further rows neither repeat the check nor add its name again.
  std::optional<bool> lastEmpty;
  std::vector<std::string> unchecked;
};

LoadOutcome LoadEmptyGuides(const ContainerKind& kind, const LoaderTarget& target) {
  LoaderDescription search = ContainerDescription(kind, target, ContainersStatement(kind));
  search.progressText = kind.emptyGuidesText;
  auto checks = std::make_shared<GuideChecks>();
  // Runs one extra statement per guide, not per row: the ids 7, 7, 9 cause two checks, the second
  // 7 reusing the answer of the first. This relies on a guide's rows being adjacent.
  search.rowTest = [&kind, &target, checks](const SqlRow& row) {
    std::string id = row.Text(GuideColumn::Id);
    if (!checks->any || id != checks->lastId) {
      checks->any = true;
      checks->lastEmpty = GuideIsEmpty(kind, target, id);
      // The id is moved only after GuideIsEmpty has used it.
      checks->lastId = std::move(id);
      if (!checks->lastEmpty) checks->unchecked.push_back(row.Text(GuideColumn::Name));
    }
    // A guide whose check failed counts as not empty here, so it stays out of the list and appears
    // only in the message.
    return checks->lastEmpty.value_or(false);
  };
  LoadOutcome outcome = RunLoader(target, search);
  // The names are told when the search listed its rows or was stopped, since a stopped search may
  // have met failed checks too. For another end the outcome is passed on as RunLoader gave it.
  if (outcome.end == LoadEnd::Listed || outcome.end == LoadEnd::Stopped) {
    const std::vector<std::string>& unchecked = checks->unchecked;
    outcome.uncheckedRows = static_cast<int>(unchecked.size());
    if (!unchecked.empty()) ShowMessage(UncheckedGuidesText(kind, unchecked), true);
  }
  return outcome;
}

// ContainerKindOf answers null for a type outside its table, so the type must be one of the five
// kinds, as in the macro uses below.
const ContainerKind& Kind(ObjectType objectType) { return *ContainerKindOf(objectType); }

}  // namespace

// The order set here fixes the list's column numbers, and other code depends on them: the owning
// form lands in cell 2, which Complete asks about with shown(2), and the permissions land in cell
// 6 for active link guides and cell 5 for the kinds without guides, matching permissionsColumn in
// the kinds' table. Change these together.
void ContainerListRow(const ContainerKind& kind, CForm& record, ListRow& into) {
  auto& texts = record.texts;
  // Eight is the largest case: active link guides have six texts, the permissions and the help
  // text. Filter guides and the other kinds fill seven, and count keeps the unset pointer out of
  // the span.
  std::array<std::string*, 8> order;
  std::size_t count = 0;
  if (kind.guide) {
    for (int text : {Text::Name, Text::Label, Text::OwningForm, Text::Modified, Text::ModifiedBy,
                     Text::Description}) {
      order[count++] = &texts[static_cast<std::size_t>(text)];
    }
    if (kind.permissionsColumn >= 0) order[count++] = &texts[Text::Permissions];
  } else {
    for (int text : {Text::Name, Text::Label, Text::Modified, Text::ModifiedBy, Text::Description,
                     Text::Permissions}) {
      order[count++] = &texts[static_cast<std::size_t>(text)];
    }
  }
  order[count++] = &texts[Text::HelpText];
  SwapIntoRow(std::span<std::string* const>(order.data(), count), into);
}

LoadOutcome LoadContainers(const ContainerKind& kind, const LoaderTarget& target,
                           const std::string& criterion) {
  // For a kind that is no guide, "Empty Guides" falls through to the refusal below.
  if (kind.guide && criterion == "Empty Guides") return LoadEmptyGuides(kind, target);
  if (criterion != "All") {
    return RefuseLoad(target, "\"" + criterion + "\" is not a search of " + kind.pluralName + ".");
  }
  return RunLoader(target, ContainerDescription(kind, target, ContainersStatement(kind)));
}

LoadOutcome LoadContainersByName(const ContainerKind& kind, const LoaderTarget& target,
                                 const std::string& pattern) {
  // Refused before a statement is built, so an empty pattern never reaches the server.
  if (pattern.empty()) return RefuseLoad(target, kNoNameEntered);
  return RunLoader(target,
                   ContainerDescription(kind, target, ContainersByNameStatement(kind, pattern)));
}

LoadOutcome LoadContainersModifiedBy(const ContainerKind& kind, const LoaderTarget& target,
                                     const std::string& user) {
  if (user.empty()) return RefuseLoad(target, kNoNameEntered);
  return RunLoader(target,
                   ContainerDescription(kind, target, ContainersModifiedByStatement(kind, user)));
}

LoadOutcome LoadContainersModifiedSince(const ContainerKind& kind, const LoaderTarget& target,
                                        std::int64_t time) {
  return RunLoader(
      target, ContainerDescription(kind, target, ContainersModifiedSinceStatement(kind, time)));
}

LoadOutcome LoadContainersByText(const ContainerKind& kind, const LoaderTarget& target,
                                 const std::string& text, const std::string& criterion) {
  const std::optional<std::string> statement = ContainersTextStatement(kind, criterion);
  // The criterion is checked before the description is made, because only a known text column
  // yields a statement to run.
  if (!statement) {
    return RefuseLoad(target, "\"" + criterion + "\" is not a text of " + kind.pluralName + ".");
  }
  LoaderDescription search = ContainerDescription(kind, target, *statement);
  // Each matching row is listed: a guide once per owning form whose row matches.
  search.duplicateRule = DuplicateRule::None;
  // The statement fetches the searched text of every container of the kind without a condition on
  // it; the comparison happens here, row by row. Both column constants are 8, as the text follows
  // the eight fixed columns.
  search.rowTest =
      TextSearchTest(text, kind.guide ? GuideColumn::SearchedText : ContainerColumn::SearchedText);
  return RunLoader(target, search);
}

// Defines the five loaders of one kind. Kind_ is pasted into the function names and Type_ names
// the enumerator, so FilterGuides yields LoadFilterGuides, LoadFilterGuidesByName and so on, which
// must match the header's declarations.
#define VELTRANE_CONTAINER_LOADERS(Kind_, Type_)                                             \
  LoadOutcome Load##Kind_(const LoaderTarget& target, const std::string& criterion) {        \
    return LoadContainers(Kind(ObjectType::Type_), target, criterion);                       \
  }                                                                                          \
  LoadOutcome Load##Kind_##ByName(const LoaderTarget& target, const std::string& pattern) {  \
    return LoadContainersByName(Kind(ObjectType::Type_), target, pattern);                   \
  }                                                                                          \
  LoadOutcome Load##Kind_##ModifiedBy(const LoaderTarget& target, const std::string& user) { \
    return LoadContainersModifiedBy(Kind(ObjectType::Type_), target, user);                  \
  }                                                                                          \
  LoadOutcome Load##Kind_##ModifiedSince(const LoaderTarget& target, std::int64_t time) {    \
    return LoadContainersModifiedSince(Kind(ObjectType::Type_), target, time);               \
  }                                                                                          \
  LoadOutcome Load##Kind_##ByText(const LoaderTarget& target, const std::string& text,       \
                                  const std::string& criterion) {                            \
    return LoadContainersByText(Kind(ObjectType::Type_), target, text, criterion);           \
  }

// A new kind needs a line here, its declarations in the header and an entry in the kinds' table,
// without which Kind would have nothing to refer to.
VELTRANE_CONTAINER_LOADERS(ActiveLinkGuides, ActiveLinkGuides)
VELTRANE_CONTAINER_LOADERS(FilterGuides, FilterGuides)
VELTRANE_CONTAINER_LOADERS(Applications, Applications)
VELTRANE_CONTAINER_LOADERS(PackingLists, PackingLists)
VELTRANE_CONTAINER_LOADERS(WebServices, WebServices)

#undef VELTRANE_CONTAINER_LOADERS

}  // namespace veltrane
