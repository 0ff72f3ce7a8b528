/*
 * Lays out an empty server database: one SQL script creates the tables and indexes that queries
 * read, a second creates the server's own tables and fills in the built-in groups, and
 * CreateServerSchema runs both and records the format. Most objects appear twice, as plain columns
 * in a table such as arschema and as a whole definition in its sv_ partner such as sv_form. The
 * tables declare no foreign keys, so SQLite does not keep the two sides in step: code that adds,
 * renames or deletes an object has to change both, best in one transaction.
 */
#include "arserver/server_schema.h"

#include <string>

namespace arserver {
namespace {

// The AR System's tables, with the columns the program's statements read. Integer columns are
// INTEGER in STRICT tables, so a number can never be stored as text and compare wrongly.
constexpr std::string_view kArTables = R"sql(
CREATE TABLE arschema (
  schemaId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, schemaType INTEGER NOT NULL,
  numFields INTEGER NOT NULL DEFAULT 0, numVuis INTEGER NOT NULL DEFAULT 0, defaultVui TEXT,
  helpText TEXT, timestamp INTEGER NOT NULL DEFAULT 0, lastChanged TEXT, changeDiary TEXT) STRICT;
CREATE TABLE field (
  schemaId INTEGER NOT NULL, fieldId INTEGER NOT NULL, fieldName TEXT NOT NULL,
  datatype INTEGER NOT NULL, fOption INTEGER NOT NULL, helpText TEXT,
  timestamp INTEGER NOT NULL DEFAULT 0, lastChanged TEXT, changeDiary TEXT,
  PRIMARY KEY (schemaId, fieldId)) STRICT;
CREATE TABLE field_char (
  schemaId INTEGER NOT NULL, fieldId INTEGER NOT NULL, maxLength INTEGER, qbeMatchOp INTEGER,
  charMenu TEXT, PRIMARY KEY (schemaId, fieldId)) STRICT;
CREATE TABLE field_enum_values (
  schemaId INTEGER NOT NULL, fieldId INTEGER NOT NULL, enumId INTEGER NOT NULL,
  value TEXT NOT NULL, PRIMARY KEY (schemaId, fieldId, enumId)) STRICT;
CREATE TABLE field_dispprop (
  schemaId INTEGER NOT NULL, fieldId INTEGER, vuiId INTEGER, propShort TEXT, propLong TEXT) STRICT;
CREATE TABLE field_table (
  schemaId INTEGER NOT NULL, fieldId INTEGER NOT NULL, tfSchema TEXT NOT NULL,
  PRIMARY KEY (schemaId, fieldId)) STRICT;
CREATE TABLE vui (
  schemaId INTEGER NOT NULL, vuiId INTEGER NOT NULL, vuiName TEXT NOT NULL,
  vuiType INTEGER NOT NULL DEFAULT 1, locale TEXT, PRIMARY KEY (schemaId, vuiId)) STRICT;
CREATE TABLE schema_join (
  schemaId INTEGER PRIMARY KEY, memberA TEXT NOT NULL, memberB TEXT NOT NULL,
  options INTEGER NOT NULL DEFAULT 0) STRICT;
CREATE TABLE actlink (
  actlinkId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, alOrder INTEGER NOT NULL DEFAULT 0,
  executeMask INTEGER NOT NULL DEFAULT 0, controlfieldId INTEGER NOT NULL DEFAULT 0,
  fieldId INTEGER NOT NULL DEFAULT 0, enable INTEGER NOT NULL DEFAULT 1, helpText TEXT,
  queryShort TEXT, timestamp INTEGER NOT NULL DEFAULT 0, lastChanged TEXT, changeDiary TEXT) STRICT;
CREATE TABLE actlink_mapping (
  actlinkId INTEGER NOT NULL, schemaId INTEGER NOT NULL, objIndex INTEGER NOT NULL,
  PRIMARY KEY (actlinkId, objIndex)) STRICT;
CREATE TABLE actlink_auto (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_call (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, guideName TEXT, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_close (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_commit (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_dde (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_exit (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_goto (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_gotoaction (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_macro (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_message (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, msgNum INTEGER NOT NULL DEFAULT 0, msgType INTEGER NOT NULL DEFAULT 0, msgText TEXT, msgPane INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_open (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, schemaName TEXT, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_process (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_push (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, assignShort TEXT, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_serviceaction (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_set (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, assignShort TEXT, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_set_char (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, fieldId INTEGER NOT NULL, charMenu TEXT, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_sql (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE actlink_wait (actlinkId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (actlinkId, actionIndex)) STRICT;
CREATE TABLE filter (
  filterId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, fOrder INTEGER NOT NULL DEFAULT 500,
  opSet INTEGER NOT NULL DEFAULT 0, enable INTEGER NOT NULL DEFAULT 1, helpText TEXT,
  queryShort TEXT, timestamp INTEGER NOT NULL DEFAULT 0, lastChanged TEXT, changeDiary TEXT) STRICT;
CREATE TABLE filter_mapping (
  filterId INTEGER NOT NULL, schemaId INTEGER NOT NULL, objIndex INTEGER NOT NULL,
  PRIMARY KEY (filterId, objIndex)) STRICT;
CREATE TABLE filter_call (filterId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, guideName TEXT, PRIMARY KEY (filterId, actionIndex)) STRICT;
CREATE TABLE filter_exit (filterId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (filterId, actionIndex)) STRICT;
CREATE TABLE filter_goto (filterId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (filterId, actionIndex)) STRICT;
CREATE TABLE filter_gotoaction (filterId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (filterId, actionIndex)) STRICT;
CREATE TABLE filter_log (filterId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (filterId, actionIndex)) STRICT;
CREATE TABLE filter_message (filterId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, msgNum INTEGER NOT NULL DEFAULT 0, msgType INTEGER NOT NULL DEFAULT 0, msgText TEXT, PRIMARY KEY (filterId, actionIndex)) STRICT;
CREATE TABLE filter_notify (filterId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, userName TEXT, mechanism INTEGER NOT NULL DEFAULT 1, notifyText TEXT, notifyTextLong TEXT, PRIMARY KEY (filterId, actionIndex)) STRICT;
CREATE TABLE filter_process (filterId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, command TEXT, PRIMARY KEY (filterId, actionIndex)) STRICT;
CREATE TABLE filter_push (filterId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, assignShort TEXT, PRIMARY KEY (filterId, actionIndex)) STRICT;
CREATE TABLE filter_serviceaction (filterId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (filterId, actionIndex)) STRICT;
CREATE TABLE filter_set (filterId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, assignShort TEXT, PRIMARY KEY (filterId, actionIndex)) STRICT;
CREATE TABLE filter_sql (filterId INTEGER NOT NULL, actionIndex INTEGER NOT NULL, PRIMARY KEY (filterId, actionIndex)) STRICT;
CREATE TABLE escalation (
  escalationId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, enable INTEGER NOT NULL DEFAULT 1,
  firetmType INTEGER NOT NULL DEFAULT 1, tminterval INTEGER NOT NULL DEFAULT 0,
  monthday INTEGER NOT NULL DEFAULT 0, hourmask INTEGER NOT NULL DEFAULT 0,
  minute INTEGER NOT NULL DEFAULT 0, weekday INTEGER NOT NULL DEFAULT 0, helpText TEXT,
  queryShort TEXT, timestamp INTEGER NOT NULL DEFAULT 0, lastChanged TEXT, changeDiary TEXT) STRICT;
CREATE TABLE escal_mapping (
  escalationId INTEGER NOT NULL, schemaId INTEGER NOT NULL, objIndex INTEGER NOT NULL,
  PRIMARY KEY (escalationId, objIndex)) STRICT;
CREATE TABLE arcontainer (
  containerId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, containerType INTEGER NOT NULL,
  label TEXT, description TEXT, objProp TEXT, helpText TEXT,
  timestamp INTEGER NOT NULL DEFAULT 0, lastChanged TEXT, changeDiary TEXT) STRICT;
CREATE TABLE cntnr_ownr_obj (
  containerId INTEGER NOT NULL, ownerObjId INTEGER NOT NULL,
  PRIMARY KEY (containerId, ownerObjId)) STRICT;
CREATE TABLE arreference (
  containerId INTEGER NOT NULL, referenceOrder INTEGER NOT NULL, referenceType INTEGER NOT NULL,
  referenceObjId INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (containerId, referenceOrder)) STRICT;
CREATE TABLE char_menu (
  charMenuId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, menuType INTEGER NOT NULL,
  refreshCode INTEGER NOT NULL DEFAULT 1, helpText TEXT, timestamp INTEGER NOT NULL DEFAULT 0,
  lastChanged TEXT, changeDiary TEXT) STRICT;
CREATE TABLE char_menu_query (charMenuId INTEGER PRIMARY KEY, arschema TEXT NOT NULL) STRICT;
CREATE TABLE char_menu_dd (charMenuId INTEGER PRIMARY KEY, structType INTEGER NOT NULL, arschema TEXT) STRICT;
CREATE TABLE image (
  imageId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, imageType TEXT NOT NULL,
  description TEXT, timestamp INTEGER NOT NULL DEFAULT 0, lastChanged TEXT, changeDiary TEXT) STRICT;
CREATE INDEX actlink_mapping_schema ON actlink_mapping (schemaId);
CREATE INDEX filter_mapping_schema ON filter_mapping (schemaId);
CREATE INDEX escal_mapping_schema ON escal_mapping (schemaId);
CREATE INDEX field_id ON field (fieldId);
CREATE INDEX field_name ON field (schemaId, fieldName);
CREATE INDEX field_char_menu ON field_char (charMenu);
CREATE INDEX field_dispprop_schema ON field_dispprop (schemaId);
CREATE INDEX actlink_set_char_menu ON actlink_set_char (charMenu);
CREATE INDEX cntnr_owner ON cntnr_ownr_obj (ownerObjId);
)sql";

// The stand-in's own tables: each object's whole definition (the source the AR tables are
// derived from), users with salted password hashes, groups and the server's settings.
constexpr std::string_view kOwnTables = R"sql(
CREATE TABLE sv_server (key TEXT PRIMARY KEY, value TEXT NOT NULL) STRICT;
CREATE TABLE sv_form (
  schemaId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, definition BLOB NOT NULL) STRICT;
CREATE TABLE sv_field (
  schemaId INTEGER NOT NULL, fieldId INTEGER NOT NULL, definition BLOB NOT NULL,
  PRIMARY KEY (schemaId, fieldId)) STRICT;
CREATE TABLE sv_actlink (
  actlinkId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, definition BLOB NOT NULL) STRICT;
CREATE TABLE sv_container (
  containerId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, definition BLOB NOT NULL) STRICT;
CREATE TABLE sv_char_menu (
  charMenuId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, definition BLOB NOT NULL) STRICT;
CREATE TABLE sv_image (
  imageId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, definition BLOB NOT NULL) STRICT;
CREATE TABLE sv_filter (
  filterId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, definition BLOB NOT NULL) STRICT;
CREATE TABLE sv_escalation (
  escalationId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, definition BLOB NOT NULL) STRICT;
CREATE TABLE sv_user (
  userId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, passwordHash TEXT NOT NULL) STRICT;
CREATE TABLE sv_group (
  groupId INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, groupType INTEGER NOT NULL) STRICT;
CREATE TABLE sv_user_group (
  userId INTEGER NOT NULL, groupId INTEGER NOT NULL, PRIMARY KEY (userId, groupId)) STRICT;
INSERT INTO sv_group (groupId, name, groupType) VALUES
  (0, 'Public', 1), (1, 'Administrator', 2), (2, 'Customize', 2), (3, 'Submitter', 2),
  (4, 'Assignee', 2), (7, 'Assignee Group', 2), (14, 'Sub Administrator', 2);
)sql";

}  // namespace

// Expects a database without these tables, since the scripts say CREATE TABLE with no IF NOT
// EXISTS: a second call on the same database fails at the first statement and returns false. It is
// therefore no way to upgrade an older database, and a changed column reaches only databases
// created afterwards. The result is a server with seven groups and two settings, but no users,
// forms or other objects. False carries no reason with it; a caller that wants one has to ask the
// database, as GenerateServer does with db.Error().
bool CreateServerSchema(Database& db) {
  // SQLite treats CREATE TABLE and CREATE INDEX as part of a transaction like any other change, so
  // one transaction can cover both scripts and the settings. A half-made schema would be worse
  // than none, as the next attempt would stop at the first table that exists. The statement below
  // is declared later and so destroyed first, which means it is gone before the transaction ends
  // on an early return.
  Transaction transaction(db);
  // The tests stop at the first failure, so no table is made outside a transaction. Each script is
  // many statements in one text, and order counts within it: an index follows its table, and the
  // group rows follow sv_group. The indexes serve searches the primary keys cannot:
  // actlink_mapping is keyed by actlinkId first, so finding the links of one form needs the index
  // on schemaId. The action tables are keyed by object and actionIndex one table at a time, so
  // nothing stops filter_set and filter_log from both holding action 2 of one filter; the writer
  // must number actions across them.
  if (!transaction.Began() || !db.Execute(kArTables) || !db.Execute(kOwnTables)) return false;
  // SQLite looks up table names when it prepares a statement, so this has to come after the script
  // that creates sv_server. The one statement serves both settings, with ?1 as the key and ?2 as
  // the value; as key is the primary key, inserting a key that is already there fails instead of
  // replacing its value.
  auto setting = db.Prepare("INSERT INTO sv_server (key, value) VALUES (?1, ?2)");
  // The two settings go in last, after every table and index, and under the same transaction. A
  // committed database that has them therefore has the whole schema as well, which lets a reader
  // tell from these rows what it has opened before it touches any other table.
  if (!setting.Bind(1, "format").Bind(2, kServerFormat).Run()) return false;
  // SQLite refuses new values for a statement that has been run and not reset. A reset keeps the
  // old values, so both parameters are bound again below; leaving out the first would try to
  // insert "format" a second time and fail on the primary key.
  setting.Reset();
  // The value column is text, so the version is stored as decimal digits and has to be turned back
  // into a number before it is compared: as text, "10" sorts before "9". The string made by
  // std::to_string lives until the whole condition has been evaluated, so it is still there when
  // Run reads it.
  if (!setting.Bind(1, "version").Bind(2, std::to_string(kServerFormatVersion)).Run()) return false;
  // Nothing lasts until this succeeds. A commit can itself fail, for instance on a full disk, so
  // its result is the result of the whole function.
  return transaction.Commit();
}

}  // namespace arserver
