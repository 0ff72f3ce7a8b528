/*
 * Builds the right-click menus of the result lists from small builder functions and picks one by
 * the number of the object type. The menus and their resource numbers sit in two tables indexed by
 * that same number, so both must follow the object type order and change together. Greying works
 * on command ids alone: it returns a list for the caller to apply and leaves the shared menus as
 * they are.
 */
#include "serverwindow/result_menus.h"

#include <array>

#include "resources/ids.h"
#include "serverwindow/object_types.h"

namespace veltrane {
namespace {

MenuEntry Item(int id, const char* caption) { return {id, caption, {}}; }

// Export > Document > CSV File and the given HTML item; Export > Definitions > To File unless
// left out; further Export submenus after those.
MenuEntry ExportMenu(MenuEntry html, bool definitions, std::vector<MenuEntry> more = {}) {
  std::vector<MenuEntry> exports = {
      Submenu("Document", {Item(ids::kExportCsv, "CSV File"), std::move(html)})};
  // Fields and SQL pass false, so their Export submenu starts and ends with Document.
  if (definitions)
    exports.push_back(Submenu("Definitions", {Item(ids::kExportDefinitions, "To File")}));
  // The parameter is this function's own copy, so its entries can be moved out. They land last:
  // Images gets Document, Definitions, Image.
  for (MenuEntry& entry : more) exports.push_back(std::move(entry));
  return Submenu("Export", std::move(exports));
}

MenuEntry Html() { return Item(ids::kExportHtml, "HTML"); }
MenuEntry SelectAll() { return Item(ids::kSelectAllRows, "Select All"); }
MenuEntry Remove() { return Item(ids::kRemoveRows, "Remove"); }
MenuEntry Copy() { return Item(ids::kCopyCell, "Copy"); }

MenuItems WorkflowMenu() {
  return {ExportMenu(Html(), true), SelectAll(), Remove(), Separator(), Copy()};
}

MenuItems FormsMenu() {
  return {ExportMenu(Item(ids::kExportFormsHtmlDetails, "HTML Details"), true),
          SelectAll(),
          Remove(),
          Separator(),
          Item(ids::kFormReferences, "References"),
          Item(ids::kDirectlyRelated, "Directly Related"),
          Item(ids::kBrowseData, "Browse Data"),
          Separator(),
          Item(ids::kCountRecords, "Count"),
          Separator(),
          Copy()};
}

MenuItems ContainersMenu() {
  return {ExportMenu(Html(), true),         SelectAll(), Remove(), Separator(),
          Item(ids::kWorkflow, "Workflow"), Copy()};
}

MenuItems ApplicationsMenu() {
  return {ExportMenu(Item(ids::kExportApplicationsHtmlDetails, "HMTL Details"), true), SelectAll(),
          Remove(), Separator(), Copy()};
}

MenuItems MenusMenu() {
  return {ExportMenu(Html(), true),
          SelectAll(),
          Remove(),
          Separator(),
          Item(ids::kRelatedFields, "Related Fields"),
          Separator(),
          Copy()};
}

MenuItems FieldsMenu() {
  return {ExportMenu(Html(), false),
          SelectAll(),
          Remove(),
          Separator(),
          Copy(),
          Item(ids::kFieldReferences, "References")};
}

MenuItems ImagesMenu() {
  return {ExportMenu(Html(), true, {Submenu("Image", {Item(ids::kExportImageFiles, "File")})}),
          SelectAll(), Remove(), Separator(), Copy()};
}

MenuItems SqlMenu() {
  return {ExportMenu(Html(), false),
          SelectAll(),
          Remove(),
          Separator(),
          Item(ids::kConvertToDateTime, "Convert to Date/Time"),
          Separator(),
          Copy()};
}

}  // namespace

const MenuItems& ResultListMenu(ObjectType objectType) {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference. The position is the type number: 4, 5, 7 and 8 share the container layout, while 6
  // between them has the applications one.
  static const std::array<MenuItems, 15> menus = {
      FormsMenu(),      WorkflowMenu(),     WorkflowMenu(),   WorkflowMenu(),   ContainersMenu(),
      ContainersMenu(), ApplicationsMenu(), ContainersMenu(), ContainersMenu(), MenusMenu(),
      FieldsMenu(),     ImagesMenu(),       WorkflowMenu(),   WorkflowMenu(),   SqlMenu()};
  // Static as well, because the function returns a reference and a local menu would be gone by the
  // time the caller read it.
  static const MenuItems none;
  // Both bounds are tested before indexing, so -1 and 15 give the empty menu.
  if (TypeNumber(objectType) < 0 || TypeNumber(objectType) >= static_cast<int>(menus.size())) {
    return none;
  }
  return menus[TypeNumber(objectType)];
}

int ResultListMenuNumber(ObjectType objectType) {
  // Types 1, 2, 3, 12 and 13 have numbers of their own here although WorkflowMenu builds all their
  // menus; the container types 4, 5, 7 and 8 share one number.
  constexpr std::array<int, 15> numbers = {
      ids::kContextMenuForms,        ids::kContextMenuActiveLinks,   ids::kContextMenuFilters,
      ids::kContextMenuEscalations,  ids::kContextMenuContainers,    ids::kContextMenuContainers,
      ids::kContextMenuApplications, ids::kContextMenuContainers,    ids::kContextMenuContainers,
      ids::kContextMenuMenus,        ids::kContextMenuFields,        ids::kContextMenuImages,
      ids::kContextMenuMessages,     ids::kContextMenuNotifications, ids::kContextMenuSql};
  if (TypeNumber(objectType) < 0 || TypeNumber(objectType) >= static_cast<int>(numbers.size())) {
    return 0;
  }
  return numbers[TypeNumber(objectType)];
}

bool ShowsResultListMenu(int rowCount, int row) { return rowCount > 0 && row >= 0; }

std::vector<int> GreyedResultCommands(ObjectType objectType, int selectedCount,
                                      std::string_view typeCell) {
  std::vector<int> greyed;
  const bool several = selectedCount > 1;
  if (objectType == ObjectType::Forms) {
    // With two or more forms selected the type cell is not looked at; Export, Select All and
    // Remove are what stays usable. A count of 0 takes the path of a single row.
    if (several) {
      return {ids::kCountRecords, ids::kBrowseData, ids::kFormReferences, ids::kDirectlyRelated,
              ids::kCopyCell};
    }
    // The comparison is exact and case-sensitive. One form whose cell reads "View" loses Count and
    // Browse Data but keeps References, Directly Related and Copy.
    if (typeCell != "Regular" && typeCell != "Join") {
      return {ids::kCountRecords, ids::kBrowseData};
    }
    return {};
  }
  if (!IsObjectType(objectType) || objectType == ObjectType::None) return {};
  if (several) greyed.push_back(ids::kCopyCell);
  // Workflow is greyed for these two whatever the selection: one packing list gives just
  // kWorkflow, two give kCopyCell and kWorkflow.
  if (objectType == ObjectType::PackingLists || objectType == ObjectType::WebServices) {
    greyed.push_back(ids::kWorkflow);
  }
  return greyed;
}

}  // namespace veltrane
