#pragma once
// Character menus: the lists of values a character field offers, of every kind (a list of
// items, a search on a form, a file, an SQL statement, the server's data dictionary), with
// their refresh codes, as get menu returns them and the stand-in server stores them.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_definitions.h"

namespace arapi {

/// The kind of a menu (char_menu.menuType). Type 5 is a kind the program has no name for; the
/// stand-in keeps no content for it.
enum : std::uint32_t {
  AR_CHAR_MENU_NONE = 0,
  AR_CHAR_MENU_LIST = 1,   ///< "Character": items typed into the menu
  AR_CHAR_MENU_QUERY = 2,  ///< "Search": values read from a form's entries
  AR_CHAR_MENU_FILE = 3,
  AR_CHAR_MENU_SQL = 4,
  AR_CHAR_MENU_UNNAMED = 5,
  AR_CHAR_MENU_DATA_DICTIONARY = 6,  ///< forms or fields of the server
};

/// When a client reads the menu again (char_menu.refreshCode).
enum : std::uint32_t {
  AR_MENU_REFRESH_CONNECT = 1,
  AR_MENU_REFRESH_OPEN = 2,
  AR_MENU_REFRESH_INTERVAL = 3,
};

/// An item of a list menu: a value, or a submenu of further items.
enum : std::uint32_t { AR_MENU_TYPE_VALUE = 1, AR_MENU_TYPE_MENU = 2 };

struct ARCharMenuItemStruct {
  std::string menuLabel;
  std::uint32_t menuType = AR_MENU_TYPE_VALUE;
  std::string menuValue;                        ///< AR_MENU_TYPE_VALUE
  std::vector<ARCharMenuItemStruct> childMenu;  ///< AR_MENU_TYPE_MENU
  bool operator==(const ARCharMenuItemStruct&) const = default;
};

struct ARCharMenuList {
  std::vector<ARCharMenuItemStruct> charMenuList;
  std::size_t numItems() const { return charMenuList.size(); }
  bool operator==(const ARCharMenuList&) const = default;
};

inline constexpr std::size_t AR_MAX_MENU_LABEL_FIELDS = 5;

/// A search menu: the labels and values of the entries of a form that match a qualification.
struct ARCharMenuQueryStruct {
  std::string schema;  ///< the form the values come from (char_menu_query.arschema)
  std::string server;
  ARQualifierStruct qualifier;            ///< on schema
  std::vector<std::uint32_t> labelField;  ///< at most AR_MAX_MENU_LABEL_FIELDS, in level order
  std::uint32_t valueField = 0;
  bool sortOnLabel = true;
  std::string sampleSchema;
  std::string sampleServer;
  bool operator==(const ARCharMenuQueryStruct&) const = default;
};

enum : std::uint32_t { AR_MENU_FILE_SERVER = 1, AR_MENU_FILE_CLIENT = 2 };

/// A file menu: the items of a text file on the server or on the client.
struct ARCharMenuFileStruct {
  std::uint32_t fileLocation = AR_MENU_FILE_SERVER;
  std::string filename;
  bool operator==(const ARCharMenuFileStruct&) const = default;
};

/// An SQL menu: the rows of a statement on a server's database; the label and value columns
/// are counted from 1.
struct ARCharMenuSQLStruct {
  std::string server;
  std::string sqlCommand;
  std::vector<std::uint32_t> labelIndex;  ///< at most AR_MAX_MENU_LABEL_FIELDS
  std::uint32_t valueIndex = 1;
  bool operator==(const ARCharMenuSQLStruct&) const = default;
};

/// What a data dictionary menu lists (char_menu_dd.structType).
enum : std::uint32_t { AR_CHAR_MENU_DD_FORM = 1, AR_CHAR_MENU_DD_FIELD = 2 };

/// How a data dictionary menu names its items.
enum : std::uint32_t { AR_CHAR_MENU_DD_DB_NAME = 1, AR_CHAR_MENU_DD_LABEL = 2 };

/// A data dictionary menu: the server's forms (of a form type), or the fields of one form (of a
/// data type; 0 all).
struct ARCharMenuDDStruct {
  std::string server;
  std::uint32_t nameType = AR_CHAR_MENU_DD_DB_NAME;
  std::uint32_t valueFormat = AR_CHAR_MENU_DD_DB_NAME;
  std::uint32_t structType = AR_CHAR_MENU_DD_FORM;
  std::uint32_t schemaType = AR_LIST_SCHEMA_ALL_WITH_HIDDEN;  ///< forms
  bool includeHidden = false;                                 ///< forms
  std::uint32_t fieldType = 0;                                ///< fields: a data type, 0 all
  std::string schema;                                         ///< fields: of this form
  bool operator==(const ARCharMenuDDStruct&) const = default;
};

/// A menu's kind and content. menuType says which member counts.
struct ARCharMenuStruct {
  std::uint32_t menuType = AR_CHAR_MENU_NONE;
  ARCharMenuList menuList;          ///< AR_CHAR_MENU_LIST
  ARCharMenuQueryStruct menuQuery;  ///< AR_CHAR_MENU_QUERY
  ARCharMenuFileStruct menuFile;    ///< AR_CHAR_MENU_FILE
  ARCharMenuSQLStruct menuSQL;      ///< AR_CHAR_MENU_SQL
  ARCharMenuDDStruct menuDD;        ///< AR_CHAR_MENU_DATA_DICTIONARY
  bool operator==(const ARCharMenuStruct&) const = default;
};

/// A whole menu as the server keeps it.
struct ARCharMenuDefinition {
  std::string name;
  std::uint32_t refreshCode = AR_MENU_REFRESH_CONNECT;
  ARCharMenuStruct menu;
  ARObjectInfo info;
  bool operator==(const ARCharMenuDefinition&) const = default;
};

/// The menus of a get several menus, one per menu found.
struct ARCharMenuStructList {
  std::vector<ARCharMenuStruct> list;
  std::size_t numItems() const { return list.size(); }
};

inline void FreeARCharMenuStruct(ARCharMenuStruct* m, bool = false) { FreeARList(m); }
inline void FreeARCharMenuStructList(ARCharMenuStructList* l, bool = false) { FreeARList(l); }

}  // namespace arapi
