/*
 * Fetches character menus by name in one server call and offers them to the shared list writers as
 * KindObjects. MenuObjects::Fetch fills parallel lists in which index i is the same menu
 * throughout; the cell and body methods only read them, so Fetch has to run first. One entry point
 * starts from given names, the other first asks the server which menus a form uses.
 */
#include "htmldoc/menu_pages.h"

#include "arapi/ar_operations.h"
#include "arvocab/ar_menu_definitions.h"
#include "common/texts/time_texts.h"
#include "htmldoc/html_pieces.h"
#include "loaders/menu_code_texts.h"

namespace veltrane {
namespace {

// The menus that one get-several call returned (only those found, in the order asked for).
class MenuObjects final : public KindObjects {
 public:
  // Keeps its own copy of control, which the fetch uses and PageBody needs again later for the
  // change history.
  explicit MenuObjects(const arapi::ARControlStruct& control) : m_control(control) {}

  // Fetches the named menus; the server's message when the call failed, and into missing the
  // names it does not have.
  std::string Fetch(const std::vector<std::string>& names, std::vector<std::string>* missing) {
    arapi::ARNameList asked{names};
    arapi::ARBooleanList exists;
    arapi::ARStatusList status;
    arapi::ARGetMultipleCharMenus(&m_control, 0, &asked, &exists, &m_names, &m_refreshCodes,
                                  &m_definitions, &m_helpTexts, &m_timestamps, nullptr,
                                  &m_lastChanged, &m_diaries, nullptr, &status);
    // The exists flags follow the names asked for, while m_names holds only the menus found.
    // Asking for A, B and C with flags 1, 0, 1 puts B into missing and leaves A and C at indexes 0
    // and 1. The second bound covers a call that returned fewer flags than names.
    for (std::size_t i = 0; i < names.size() && i < exists.booleanList.size(); ++i) {
      if (exists.booleanList[i] == 0) missing->push_back(names[i]);
    }
    return FailureOf(status);
  }

  // m_names sets the count for all the parallel lists, so each of them must hold at least as many
  // items.
  int Count() const override { return static_cast<int>(m_names.numItems()); }
  // Names the server lacks never enter the lists; they reach the tally through
  // FetchedObjects::missing instead.
  bool Exists(int) const override { return true; }
  const std::string& Name(int i) const override { return m_names.nameList[At(i)]; }

  // The order must match the columns after "Name" in MenuPageTexts: Type, Refresh, Modified,
  // Modified By.
  std::string ListCells(int i) const override {
    return HTMLCell(TypeText(i)) + HTMLCell(RefreshText(i)) + HTMLCell(ModifiedText(i)) +
           HTMLCell(m_lastChanged.nameList[At(i)]);
  }

  std::string PageBody(int i, const PageLinks&) const override {
    std::string body = HTMLAttributesStart("Menu Attributes");
    AppendAttributeRow(body, "Type", TypeText(i));
    AppendAttributeRow(body, "Refresh", RefreshText(i));
    AppendAttributeRow(body, "Modified", ModifiedText(i));
    AppendAttributeRow(body, "Modified By", m_lastChanged.nameList[At(i)]);
    body += HTMLAttributesEnd();
    body += HTMLHelpText(m_helpTexts.stringList[At(i)]);
    body += HTMLChangeHistory(m_control, {}, m_diaries.stringList[At(i)]);
    return body;
  }

 private:
  static std::size_t At(int i) { return static_cast<std::size_t>(i); }
  std::string TypeText(int i) const {
    return MenuTypeName(static_cast<int>(m_definitions.list[At(i)].menuType));
  }
  std::string RefreshText(int i) const {
    return MenuRefreshName(static_cast<int>(m_refreshCodes.unsignedIntList[At(i)]));
  }
  std::string ModifiedText(int i) const { return TimeText(m_timestamps.timestampList[At(i)]); }

  arapi::ARControlStruct m_control;
  arapi::ARNameList m_names;
  arapi::ARUnsignedIntList m_refreshCodes;
  arapi::ARCharMenuStructList m_definitions;
  arapi::ARTextStringList m_helpTexts;
  arapi::ARTimestampList m_timestamps;
  arapi::ARNameList m_lastChanged;
  arapi::ARTextStringList m_diaries;
};

FetchedObjects FetchMenus(const arapi::ARControlStruct& control,
                          const std::vector<std::string>& names) {
  auto objects = std::make_unique<MenuObjects>(control);
  FetchedObjects fetched;
  fetched.failure = objects->Fetch(names, &fetched.missing);
  // Without a single menu, objects stays null while failure and missing are still handed on, so
  // the writer can tally them and write no page.
  if (objects->Count() > 0) fetched.objects = std::move(objects);
  return fetched;
}

}  // namespace

const KindPageTexts& MenuPageTexts() {
  // Built at the first call and kept until the program ends, so the writers can hold a reference
  // to it.
  static const KindPageTexts texts{ObjectType::Menus,
                                   "Menu List",
                                   "Object Type: Menus",
                                   "Object Type: Menu",
                                   {"Name", "Type", "Refresh", "Modified", "Modified By"},
                                   "Menus",
                                   "menu"};
  return texts;
}

int WriteMenusHTML(ExportFolder& folder, arapi::ARControlStruct control,
                   const std::vector<std::string>& names, const HtmlSettings& settings) {
  // Returns before the shared writer, so the stop and cancel flags keep their values.
  if (names.empty()) return 0;
  // The callback captures by reference, which holds because WriteListExport runs it before
  // returning.
  return WriteListExport(
      folder, MenuPageTexts(), [&] { return FetchMenus(control, names); },
      static_cast<int>(names.size()), settings, control.server);
}

int WriteFormMenusHTML(ExportFolder& folder, const std::string& listBaseName,
                       arapi::ARControlStruct control, const std::vector<std::string>& forms,
                       std::size_t formIndex, const HtmlSettings& settings) {
  // Checked before the callback exists, since that reads forms[formIndex] unchecked.
  if (formIndex >= forms.size()) return 0;
  const auto fetch = [&]() -> FetchedObjects {
    const arapi::ARNameList formList{{forms[formIndex]}};
    arapi::ARNameList names;
    arapi::ARStatusList status;
    arapi::ARGetListCharMenu(&control, 0, &formList, nullptr, &names, &status);
    // No names means that the form uses no menus or that the call failed; only the second leaves a
    // failure text. Either way WriteFormList gets no objects and returns 0.
    if (names.nameList.empty()) return {nullptr, FailureOf(status), {}};
    return FetchMenus(control, names.nameList);
  };
  // MenuObjects ignores links in its page bodies, so these values do not change the menu pages.
  return WriteFormList(folder, listBaseName, MenuPageTexts(), fetch,
                       PageLinks{true, &forms, settings.fields, &folder, 0, formIndex}, settings,
                       control.server);
}

}  // namespace veltrane
