/*
 * Loads the Menus list: a search becomes a statement, MenuDescription wraps it with the settings
 * the menu searches share, and RunLoader runs it and turns each kept row into cells through
 * MenuRecordOf and MenuListRow. The unused and orphaned searches add a row test that runs further
 * statements for single menus, so their cost grows with the number of candidates. A check has
 * three results, and one that failed keeps the menu out of the list and is reported after the run.
 */
#include "loaders/menu_loaders.h"

#include <memory>
#include <optional>
#include <vector>

#include "common/messages.h"
#include "loaders/look_up.h"
#include "loaders/menu_code_texts.h"
#include "loaders/menu_statements.h"

namespace veltrane {
namespace {

constexpr const char* kKindName = "Menus";

MenuRecord MenuRecordOf(const SqlRow& row) {
  MenuRecord record;
  record.name = row.Text(MenuColumn::Name);
  record.type = MenuTypeName(row.Int(MenuColumn::Type));
  record.menuId = row.Text(MenuColumn::Id);
  record.helpText = row.Text(MenuColumn::HelpText);
  record.modifiedBy = row.Text(MenuColumn::LastChanged);
  record.refreshOn = MenuRefreshName(row.Int(MenuColumn::RefreshCode));
  record.modified = row.TimestampText(MenuColumn::Timestamp);
  return record;
}

LoaderDescription MenuDescription(const std::string& statement) {
  LoaderDescription search;
  search.kindName = kKindName;
  search.statement = statement;
  search.showErrors = false;
  search.duplicateRule = DuplicateRule::None;
  search.complete = [](const SqlRow& row, ListRow& into) { into = MenuListRow(MenuRecordOf(row)); };
  return search;
}

// What a check of one menu found: whether the menu belongs to the list, or that the check
// could not tell.
enum class MenuCheck { Listed, Left, Unchecked };

// The first hit settles the answer, so a menu that a field uses costs one statement and an unused
// one costs both. A failed statement ends the check at once: with one kind of use unread, the menu
// cannot be called unused.
MenuCheck UnusedCheck(const LoaderTarget& target, const std::string& name) {
  for (const std::string& statement :
       {FieldsUsingMenuStatement(name), ChangeFieldsUsingMenuStatement(name)}) {
    const LookUp use = RunLookUp(target, statement);
    if (use.end == LookUpEnd::Failed) return MenuCheck::Unchecked;
    if (use.end == LookUpEnd::Found) return MenuCheck::Left;
  }
  return MenuCheck::Listed;
}

MenuCheck OrphanCheck(const LoaderTarget& target, const SqlRow& row) {
  // The candidates statement only excludes the other known types, so a row with an unknown code
  // such as 5 can still arrive; its type name is empty, and it is dropped before any look-up.
  if (MenuTypeName(row.Int(MenuColumn::Type)) != "Search") return MenuCheck::Left;
  const LookUp source = RunLookUp(target, SearchMenuFormStatement(row.Text(MenuColumn::Id)));
  if (source.end == LookUpEnd::Failed) return MenuCheck::Unchecked;
  // A menu with no source form on record has none that could be missing, so it is no orphan.
  if (source.end == LookUpEnd::NoRow) return MenuCheck::Left;
  const LookUp form = RunLookUp(target, FormExistsStatement(source.firstCell));
  if (form.end == LookUpEnd::Failed) return MenuCheck::Unchecked;
  // The sense turns round here: finding the form keeps the menu out of the list, and finding none
  // puts it in.
  return form.end == LookUpEnd::Found ? MenuCheck::Left : MenuCheck::Listed;
}

std::string UncheckedMenusText(const std::vector<std::string>& names) {
  return "The check of " + std::to_string(names.size()) + (names.size() == 1 ? " menu" : " menus") +
         " failed, so the list leaves out: " + NamesText(names) + ".";
}

// Runs a search whose rows are kept by a check of each menu; the menus whose check failed are
// named afterwards and counted, never listed as if the check had passed.
LoadOutcome FindCheckedMenus(const LoaderTarget& target, const std::string& statement,
                             const char* progressText,
                             MenuCheck (*check)(const LoaderTarget&, const SqlRow&)) {
  LoaderDescription search = MenuDescription(statement);
  search.progressText = progressText;
  // The row test is kept in a std::function, which may copy the lambda; through the shared pointer
  // every copy writes to the one vector read after the run.
  auto unchecked = std::make_shared<std::vector<std::string>>();
  search.rowTest = [&target, unchecked, check](const SqlRow& row) {
    const MenuCheck result = check(target, row);
    if (result == MenuCheck::Unchecked) unchecked->push_back(row.Text(MenuColumn::Name));
    return result == MenuCheck::Listed;
  };
  LoadOutcome outcome = RunLoader(target, search);
  // After Cancel the list is as it was, so naming menus it leaves out would be wrong. With 12
  // failed checks uncheckedRows becomes 12, while the message names ten menus and then says " and
  // 2 more".
  if ((outcome.end == LoadEnd::Listed || outcome.end == LoadEnd::Stopped) && !unchecked->empty()) {
    outcome.uncheckedRows = static_cast<int>(unchecked->size());
    ShowMessage(UncheckedMenusText(*unchecked), true);
  }
  return outcome;
}

// Fits UnusedCheck, which needs only the name, to the row signature FindCheckedMenus takes.
MenuCheck UnusedRowCheck(const LoaderTarget& target, const SqlRow& row) {
  return UnusedCheck(target, row.Text(MenuColumn::Name));
}

}  // namespace

ListRow MenuListRow(MenuRecord record) {
  ListRow row;
  row.cells = {std::move(record.name),       std::move(record.type),
               std::move(record.refreshOn),  std::move(record.modified),
               std::move(record.modifiedBy), std::move(record.helpText)};
  return row;
}

LoadOutcome FillMenuRows(const LoaderTarget& target, const std::string& statement) {
  return RunLoader(target, MenuDescription(statement));
}

LoadOutcome FindUnusedMenus(const LoaderTarget& target, const std::string& statement) {
  return FindCheckedMenus(target, statement, "Searching for Unused Menus.....", UnusedRowCheck);
}

LoadOutcome FindOrphanedMenus(const LoaderTarget& target, const std::string& statement) {
  return FindCheckedMenus(target, statement, "Searching for Orphaned Menus.....", OrphanCheck);
}

LoadOutcome LoadMenus(const LoaderTarget& target, const std::string& criterion,
                      const std::string& text) {
  // The match is exact: "File" selects type 3, while "file" matches no type and falls through to
  // the criterion.
  if (std::optional<std::string> ofType = MenusOfTypeStatement(text)) {
    return FillMenuRows(target, *ofType);
  }
  if (criterion == "All") return FillMenuRows(target, AllMenusStatement());
  if (criterion == "Unused Menus") return FindUnusedMenus(target, AllMenusStatement());
  if (criterion == "Orphaned Menus") return FindOrphanedMenus(target, OrphanCandidatesStatement());
  if (criterion == "Menu Type") return RefuseLoad(target, "\"" + text + "\" is not a menu type.");
  return RefuseLoad(target, "\"" + criterion + "\" is not a search of menus.");
}

LoadOutcome LoadMenusByName(const LoaderTarget& target, const std::string& pattern) {
  return FillMenuRows(target, MenusByNameStatement(pattern));
}

LoadOutcome LoadMenusModifiedBy(const LoaderTarget& target, const std::string& user) {
  return FillMenuRows(target, MenusModifiedByStatement(user));
}

LoadOutcome LoadMenusModifiedSince(const LoaderTarget& target, std::int64_t time) {
  return FillMenuRows(target, MenusModifiedSinceStatement(time));
}

LoadOutcome LoadMenusByText(const LoaderTarget& target, const std::string& criterion,
                            const std::string& text) {
  const std::optional<std::string> statement = MenusTextStatement(criterion);
  if (!statement) return RefuseLoad(target, "\"" + criterion + "\" is not a text of menus.");
  LoaderDescription search = MenuDescription(*statement);
  search.clearFlags = false;
  // The statement has no condition and returns every menu, so this test alone picks the matches.
  search.rowTest = TextSearchTest(text, MenuColumn::SearchedText);
  return RunLoader(target, search);
}

}  // namespace veltrane
