/*
 * Checks a menu, stores it whole under its name, and reads menus and their names back. A write
 * runs in a fixed order: the consistency check, then the encoded definition, which yields the id,
 * then the derived rows under that id. The stored definition is what a reader decodes; the derived
 * tables serve to select by time, form or active link. Reading joins the two, so a definition
 * without its char_menu row is not found.
 */
#include "arserver/menu_store.h"

#include "arserver/definition_codec.h"
#include "arserver/form_store.h"
#include "arserver/name_limits.h"
#include "arvocab/ar_errors.h"

namespace arserver {
namespace {

using namespace arapi;

// Returns false so that a check can record its reason and fail in one return statement. The menu's
// name leads the message, as a status may concern one menu of many.
bool Refuse(ARStatusList* status, const ARCharMenuDefinition& menu, const std::string& why) {
  AddARError(status, ARError::DefinitionInconsistent, menu.name + ": " + why);
  return false;
}

// The reason an item (and everything below it) cannot be stored; empty when it can.
std::string ItemFault(const ARCharMenuItemStruct& item) {
  // The label is checked first because the messages below quote it to point at the item.
  if (item.menuLabel.empty()) return "a menu item has no label";
  if (item.menuType == AR_MENU_TYPE_VALUE) {
    if (!item.childMenu.empty()) return "the value item \"" + item.menuLabel + "\" holds items";
    return {};
  }
  if (item.menuType != AR_MENU_TYPE_MENU) {
    return "the item \"" + item.menuLabel + "\" is neither a value (1) nor a submenu (2)";
  }
  // A submenu with no items passes, for the loop below then finds nothing to fault.
  if (!item.menuValue.empty()) return "the submenu \"" + item.menuLabel + "\" has a value";
  for (const auto& child : item.childMenu) {
    // The walk goes depth first and stops at the first fault, so one message reaches the user even
    // when several items are wrong.
    if (auto fault = ItemFault(child); !fault.empty()) return fault;
  }
  return {};
}

// Stops at the first fault. Only the part that belongs to the menu's type is examined, so values
// left in the parts of other types do not get a menu refused.
bool CheckCharMenu(const ARCharMenuDefinition& menu, ARStatusList* status) {
  // The name comes before all else, because the later refusals put it at the head of their
  // message.
  if (!NameFits(menu.name, kMaxNameLength)) {
    AddARError(status, ARError::BadArgument, NameLengthProblem("menu", menu.name, kMaxNameLength));
    return false;
  }
  if (menu.refreshCode < AR_MENU_REFRESH_CONNECT || menu.refreshCode > AR_MENU_REFRESH_INTERVAL) {
    return Refuse(status, menu, "the refresh code is 1 (connect), 2 (open) or 3 (interval)");
  }
  const auto& m = menu.menu;
  switch (m.menuType) {
    case AR_CHAR_MENU_LIST:
      for (const auto& item : m.menuList.charMenuList) {
        if (auto fault = ItemFault(item); !fault.empty()) return Refuse(status, menu, fault);
      }
      return true;
    case AR_CHAR_MENU_QUERY:
      if (!NameFits(m.menuQuery.schema, kMaxNameLength)) {
        return Refuse(status, menu, "a search menu names its form (1 to 254 bytes)");
      }
      if (m.menuQuery.labelField.empty() ||
          m.menuQuery.labelField.size() > AR_MAX_MENU_LABEL_FIELDS) {
        return Refuse(status, menu, "a search menu has 1 to 5 label fields");
      }
      return true;
    case AR_CHAR_MENU_FILE:
      if (m.menuFile.fileLocation != AR_MENU_FILE_SERVER &&
          m.menuFile.fileLocation != AR_MENU_FILE_CLIENT) {
        return Refuse(status, menu, "a file menu's file is on the server (1) or the client (2)");
      }
      if (m.menuFile.filename.empty()) return Refuse(status, menu, "a file menu names its file");
      return true;
    case AR_CHAR_MENU_SQL:
      if (m.menuSQL.sqlCommand.empty()) return Refuse(status, menu, "an SQL menu has a statement");
      if (m.menuSQL.labelIndex.empty() || m.menuSQL.labelIndex.size() > AR_MAX_MENU_LABEL_FIELDS) {
        return Refuse(status, menu, "an SQL menu has 1 to 5 label columns");
      }
      return true;
    case AR_CHAR_MENU_UNNAMED:
      return true;
    case AR_CHAR_MENU_DATA_DICTIONARY:
      // A list of forms needs no form name; Derive writes a null for it even when the schema is
      // filled.
      if (m.menuDD.structType == AR_CHAR_MENU_DD_FORM) return true;
      if (m.menuDD.structType != AR_CHAR_MENU_DD_FIELD) {
        return Refuse(status, menu, "a data dictionary menu lists forms (1) or fields (2)");
      }
      if (!NameFits(m.menuDD.schema, kMaxNameLength)) {
        return Refuse(status, menu, "a data dictionary menu of fields names its form");
      }
      return true;
    default:
      return Refuse(status, menu, "the menu type is 1 to 6");
  }
}

}  // namespace

// The statements are prepared once and reused for each menu. char_menu is written with INSERT OR
// REPLACE and needs no clearing, while the query and data dictionary rows are plainly inserted and
// so have their old rows deleted first.
CharMenuWriter::CharMenuWriter(Database& db)
    : m_db(db),
      m_menus(db, "sv_char_menu", "charMenuId"),
      m_charMenu(db.Prepare(
          "INSERT OR REPLACE INTO char_menu (charMenuId, name, menuType, refreshCode, helpText, "
          "timestamp, lastChanged, changeDiary) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")),
      m_query(db.Prepare("INSERT INTO char_menu_query (charMenuId, arschema) VALUES (?1, ?2)")),
      m_dd(db.Prepare(
          "INSERT INTO char_menu_dd (charMenuId, structType, arschema) VALUES (?1, ?2, ?3)")),
      m_clearQuery(db.Prepare("DELETE FROM char_menu_query WHERE charMenuId = ?1")),
      m_clearDd(db.Prepare("DELETE FROM char_menu_dd WHERE charMenuId = ?1")) {}

// When Derive fails, the definition has already been written. The caller must then roll its
// transaction back, or the stored menu and its derived rows disagree.
bool CharMenuWriter::Put(const ARCharMenuDefinition& menu, ARStatusList* status) {
  if (!CheckCharMenu(menu, status)) return false;
  const auto id = m_menus.Put(menu.name, EncodeCharMenu(menu));
  if (!id || !Derive(*id, menu)) {
    // SQLite's message describes the latest call on the connection, so it is read before anything
    // else uses the database.
    AddARError(status, ARError::StoreFailed, menu.name + ": " + sqlite3_errmsg(m_db.Handle()));
    return false;
  }
  return true;
}

bool CharMenuWriter::Derive(std::int64_t id, const ARCharMenuDefinition& menu) {
  // Both tables are cleared whatever the new type is, since a menu may change its type: a search
  // menu stored again as an SQL menu would otherwise keep its row in char_menu_query and still
  // seem to belong to a form.
  for (auto* clear : {&m_clearQuery, &m_clearDd}) {
    clear->Reset();
    if (!clear->Bind(1, id).Run()) return false;
  }
  const auto& info = menu.info;
  // SQLite refuses to bind values to a statement that has been stepped and not reset, so each
  // reuse starts with a reset.
  m_charMenu.Reset();
  m_charMenu.Bind(1, id).Bind(2, menu.name).Bind(3, menu.menu.menuType).Bind(4, menu.refreshCode);
  m_charMenu.BindTextOrNull(5, info.helpText).Bind(6, info.timestamp);
  m_charMenu.BindTextOrNull(7, info.lastChanged).BindTextOrNull(8, info.changeDiary);
  if (!m_charMenu.Run()) return false;
  if (menu.menu.menuType == AR_CHAR_MENU_QUERY) {
    m_query.Reset();
    return m_query.Bind(1, id).Bind(2, menu.menu.menuQuery.schema).Run();
  }
  if (menu.menu.menuType == AR_CHAR_MENU_DATA_DICTIONARY) {
    const auto& dd = menu.menu.menuDD;
    m_dd.Reset();
    m_dd.Bind(1, id).Bind(2, dd.structType);
    // Only a list of fields belongs to a form.
    m_dd.BindTextOrNull(3, dd.structType == AR_CHAR_MENU_DD_FIELD ? dd.schema : std::string());
    return m_dd.Run();
  }
  return true;
}

// The result has two shapes. With names it has one place for each name asked for, empty where
// nothing matched; without names it holds just the menus found, in name order.
std::vector<std::optional<ARCharMenuDefinition>> ReadCharMenus(
    Database& db, const std::vector<std::string>& names, ARTimestamp changedSince) {
  std::vector<std::optional<ARCharMenuDefinition>> result;
  if (names.empty()) {
    const LentStatement select = db.Cached(
        "SELECT s.definition FROM sv_char_menu s, char_menu c WHERE c.charMenuId = s.charMenuId "
        "AND c.timestamp >= ?1 ORDER BY s.name");
    select->Bind(1, changedSince);
    while (select->Step()) result.push_back(DecodeCharMenu(select->Blob(0)));
    return result;
  }
  // The places exist before the query runs, because rows may come in any order and missing names
  // give no row. The key of json_each is the index in the array, from 0: of the names A, B and C
  // with B missing, places 0 and 2 are filled. A name asked for twice gives two keys and fills
  // both places.
  result.resize(names.size());
  const LentStatement select = db.Cached(
      "SELECT j.key, s.definition FROM json_each(?1) j, sv_char_menu s, char_menu c "
      "WHERE s.name = j.value AND c.charMenuId = s.charMenuId AND c.timestamp >= ?2");
  select->Bind(1, JsonArray(names)).Bind(2, changedSince);
  while (select->Step()) {
    result[static_cast<std::size_t>(select->Int(0))] = DecodeCharMenu(select->Blob(1));
  }
  return result;
}

// A menu is listed when either the forms or the active links lead to it, and the time limit
// applies in both cases. The IN subqueries keep a menu used by many fields to a single entry,
// which a join would repeat.
std::vector<std::string> ListCharMenuNames(Database& db, ARTimestamp changedSince,
                                           const std::vector<std::string>& forms,
                                           const std::vector<std::string>& activeLinks) {
  std::vector<std::string> names;
  const bool all = forms.empty() && activeLinks.empty();
  const LentStatement select = db.Cached(
      all ? "SELECT name FROM char_menu WHERE timestamp >= ?1 ORDER BY name"
          : "SELECT m.name FROM char_menu m WHERE m.timestamp >= ?1 AND (m.name IN "
            "(SELECT c.charMenu FROM field_char c, arschema s WHERE c.schemaId = s.schemaId AND "
            "s.name IN (SELECT value FROM json_each(?2))) OR m.name IN "
            "(SELECT c.charMenu FROM actlink_set_char c, actlink a WHERE c.actlinkId = a.actlinkId "
            "AND a.name IN (SELECT value FROM json_each(?3)))) ORDER BY m.name");
  select->Bind(1, changedSince);
  // Only the longer statement has the parameters 2 and 3.
  if (!all) select->Bind(2, JsonArray(forms)).Bind(3, JsonArray(activeLinks));
  while (select->Step()) names.push_back(select->Text(0));
  return names;
}

}  // namespace arserver
