#pragma once
// Character menus: stored whole in sv_char_menu and derived into char_menu, char_menu_query
// (the form of a search menu) and char_menu_dd (what a data dictionary menu lists) in the same
// transaction.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arserver/sqlite_database.h"
#include "arserver/stored_definitions.h"
#include "arvocab/ar_menu_definitions.h"

namespace arserver {

/// Stores menus, replacing one of the same name (its id is kept). Holds its prepared
/// statements; the caller owns the transaction. A search menu may name a form that does not
/// exist (a menu whose form was deleted): its form is kept as a name.
class CharMenuWriter {
 public:
  explicit CharMenuWriter(Database& db);
  /// False and a status when the menu is not consistent (a name empty or too long, an unknown
  /// type or refresh code, a search menu without form or label field, an SQL menu without
  /// statement, more than five label fields, an item that is neither value nor submenu) or the
  /// database fails.
  bool Put(const arapi::ARCharMenuDefinition& menu, arapi::ARStatusList* status);

 private:
  bool Derive(std::int64_t id, const arapi::ARCharMenuDefinition& menu);
  Database& m_db;
  StoredDefinitions m_menus;
  Statement m_charMenu, m_query, m_dd, m_clearQuery, m_clearDd;
};

/// The menus of these names in the order asked for (none where one is missing or was changed
/// before changedSince), in one query; all of them by name when names is empty.
std::vector<std::optional<arapi::ARCharMenuDefinition>> ReadCharMenus(
    Database& db, const std::vector<std::string>& names, arapi::ARTimestamp changedSince = 0);

/// The names of the menus changed at or after a time, by name: all of them when neither forms
/// nor activeLinks is given, else those a field of one of the forms uses or a Change Field
/// action of one of the active links attaches.
std::vector<std::string> ListCharMenuNames(Database& db, arapi::ARTimestamp changedSince,
                                           const std::vector<std::string>& forms,
                                           const std::vector<std::string>& activeLinks);

}  // namespace arserver
