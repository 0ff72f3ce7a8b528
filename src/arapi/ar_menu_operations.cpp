// Get menu, get several menus, list menus.

#include "arapi/ar_operations.h"
#include "arapi/server_session.h"
#include "arserver/active_link_store.h"
#include "arserver/form_store.h"
#include "arserver/menu_store.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_outputs.h"

namespace arapi {
namespace {

// The first name of the list whose look-up (parallel to it) found nothing.
template <typename Found>
const std::string* FirstMissing(const ARNameList* names, const Found& found) {
  // The loop runs over the results, not the names, so a null names is not dereferenced when the
  // results are empty. Otherwise found must not be longer than the list.
  for (std::size_t i = 0; i < found.size(); ++i) {
    // Points into the caller's list, not into found, so the name stays valid after the results are
    // gone.
    if (!found[i]) return &names->nameList[i];
  }
  return nullptr;
}

// Turns an optional list into a plain one: null and empty both give an empty vector, so later code
// has a single case to handle. The names are copied.
std::vector<std::string> NamesOf(const ARNameList* list) {
  return list == nullptr ? std::vector<std::string>{} : list->nameList;
}

}  // namespace

int ARGetCharMenu(ARControlStruct* control, const std::string& name, unsigned* refreshCode,
                  ARCharMenuStruct* menuDefn, std::string* helpText, ARTimestamp* timestamp,
                  std::string* owner, std::string* lastChanged, std::string* changeDiary,
                  ARPropList* objPropList, ARStatusList* status) {
  FreeARStatusList(status);
  // Done before the session and the look-up, so that a failure of either leaves every output
  // empty.
  ClearOutputs(refreshCode, menuDefn, helpText, timestamp, owner, lastChanged, changeDiary,
               objPropList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  auto found = arserver::ReadCharMenus(session->Db(), {name});
  // The one name asked for has one place in the result, and an empty place means there is no such
  // menu.
  if (!found.front()) {
    AddARError(status, ARError::MenuMissing, name);
    return AR_RETURN_ERROR;
  }
  auto& m = *found.front();
  SetOutput(refreshCode, m.refreshCode);
  SetOutput(menuDefn, std::move(m.menu));
  SetOutput(helpText, std::move(m.info.helpText));
  SetOutput(timestamp, m.info.timestamp);
  SetOutput(owner, std::move(m.info.owner));
  SetOutput(lastChanged, std::move(m.info.lastChanged));
  SetOutput(changeDiary, std::move(m.info.changeDiary));
  SetOutput(objPropList, std::move(m.info.objPropList));
  return AR_RETURN_OK;
}

int ARGetMultipleCharMenus(ARControlStruct* control, ARTimestamp changedSince,
                           const ARNameList* names, ARBooleanList* existList,
                           ARNameList* charMenuNameList, ARUnsignedIntList* refreshCodeList,
                           ARCharMenuStructList* menuDefnList, ARTextStringList* helpTextList,
                           ARTimestampList* timestampList, ARNameList* ownerList,
                           ARNameList* lastChangedList, ARTextStringList* changeDiaryList,
                           ARPropListList* objPropListList, ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(existList, charMenuNameList, refreshCodeList, menuDefnList, helpTextList,
               timestampList, ownerList, lastChangedList, changeDiaryList, objPropListList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  const bool all = names == nullptr || names->nameList.empty();
  // Unlike the call for images, the time limit is applied by the store and not in the loop below.
  // An empty list of names asks for every menu.
  auto found = arserver::ReadCharMenus(
      session->Db(), all ? std::vector<std::string>{} : names->nameList, changedSince);
  for (auto& stored : found) {
    // Appended before the test below, so that existList gets an entry for every result, while the
    // other lists get one just for menus found.
    AppendOutput(existList, &ARBooleanList::booleanList, stored ? 1 : 0);
    // Example: of the names A, B and C, B does not exist. existList becomes 1, 0, 1, but the other
    // lists hold two entries, with C at index 1. An index into the names therefore does not fit
    // them; charMenuNameList tells which menu an entry belongs to.
    if (!stored) continue;
    auto& m = *stored;
    AppendOutput(charMenuNameList, &ARNameList::nameList, std::move(m.name));
    AppendOutput(refreshCodeList, &ARUnsignedIntList::unsignedIntList, m.refreshCode);
    AppendOutput(menuDefnList, &ARCharMenuStructList::list, std::move(m.menu));
    AppendOutput(helpTextList, &ARTextStringList::stringList, std::move(m.info.helpText));
    AppendOutput(timestampList, &ARTimestampList::timestampList, m.info.timestamp);
    AppendOutput(ownerList, &ARNameList::nameList, std::move(m.info.owner));
    AppendOutput(lastChangedList, &ARNameList::nameList, std::move(m.info.lastChanged));
    AppendOutput(changeDiaryList, &ARTextStringList::stringList, std::move(m.info.changeDiary));
    AppendOutput(objPropListList, &ARPropListList::propsList, std::move(m.info.objPropList));
  }
  return AR_RETURN_OK;
}

int ARGetListCharMenu(ARControlStruct* control, ARTimestamp changedSince,
                      const ARNameList* formList, const ARNameList* actLinkList,
                      ARNameList* nameList, ARStatusList* status) {
  FreeARStatusList(status);
  ClearOutputs(nameList);
  auto session = OpenServerSession(control, status);
  if (!session) return AR_RETURN_ERROR;
  auto& db = session->Db();
  const auto forms = NamesOf(formList);
  const auto activeLinks = NamesOf(actLinkList);
  // Every form is looked up before any menu is listed, so an unknown name gives an error and not
  // merely a shorter answer. form points into formList, so it outlives the temporary result it was
  // found with.
  if (const auto* form = FirstMissing(formList, arserver::ReadForms(db, forms))) {
    // The check stops at the first missing name. With a missing form and a missing active link,
    // the call reports just the form.
    AddARError(status, ARError::FormMissing, *form);
    return AR_RETURN_ERROR;
  }
  if (!activeLinks.empty()) {
    // Run after the forms have passed and only when active links were given; here too the pointer
    // leads into the caller's list.
    if (const auto* link = FirstMissing(actLinkList, arserver::ReadActiveLinks(db, activeLinks))) {
      AddARError(status, ARError::ActiveLinkMissing, *link);
      return AR_RETURN_ERROR;
    }
  }
  // Reached only when every form and active link named was found. Without names, both vectors are
  // empty and neither restricts the menus.
  SetOutput(nameList,
            ARNameList{arserver::ListCharMenuNames(db, changedSince, forms, activeLinks)});
  return AR_RETURN_OK;
}

}  // namespace arapi
