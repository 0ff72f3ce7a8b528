#pragma once
// Forms with their views and fields: stored whole in sv_form and sv_field, and derived into
// the AR System's tables (arschema, field, field_char, field_enum_values, field_dispprop,
// field_table, vui, schema_join) and a T<schemaId> data table in the same transaction (for a
// join a view of its members' entries joined on its criteria).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "arserver/sqlite_database.h"
#include "arserver/stored_definitions.h"
#include "arvocab/ar_definitions.h"

namespace arserver {

/// A stored form with its id.
struct StoredForm {
  std::int64_t schemaId = 0;
  arapi::ARFormDefinition form;
};

/// What makes a form inconsistent in itself, and which part of it.
struct FormProblem {
  enum class Part { Form, Field, View };
  Part part = Part::Form;
  std::size_t index = 0;  ///< the position of the field or view in its list
  std::string reason;
};

/// The first problem of a form and its fields: a form name empty or longer than 254 bytes, a
/// field id 0 or given twice, a field name empty, longer than 254 bytes or given twice, a
/// selection number given twice in one field, a view id given twice. None when there is none.
std::optional<FormProblem> FindFormProblem(const arapi::ARFormDefinition& form,
                                           const std::vector<arapi::ARFieldDefinition>& fields);

/// When a regular form's data table is made.
enum class DataTables {
  AtOnce,   ///< as the form is stored
  Batched,  ///< by MakePendingDataTables, all together
};

/// Stores forms, replacing a form of the same name (its id and its data are kept). Holds its
/// prepared statements, so storing many forms costs no preparing; the caller owns the
/// transaction.
class FormWriter {
 public:
  /// With DataTables::Batched the caller must call MakePendingDataTables once the forms are
  /// stored (before anything reads their entries): every new table changes the schema, which
  /// makes SQLite read its schema table again and prepare each of this writer's statements
  /// anew, so storing thousands of new forms costs far less with their tables made together.
  explicit FormWriter(Database& db, DataTables tables = DataTables::AtOnce);
  /// False and a status when the form is not consistent (FindFormProblem, a join member that
  /// does not exist) or the database fails; nothing of it is then stored as
  /// far as the caller's transaction is rolled back.
  bool Put(const arapi::ARFormDefinition& form, const std::vector<arapi::ARFieldDefinition>& fields,
           arapi::ARStatusList* status);
  /// Makes the data tables of the new regular forms stored since the last call, telling
  /// progress (may be empty) how many of how many are made. False and a status when the
  /// database fails.
  bool MakePendingDataTables(arapi::ARStatusList* status,
                             const std::function<void(int done, int total)>& progress = {});

 private:
  struct PendingTable {
    std::string formName;
    std::string create;  ///< the CREATE TABLE statement
  };
  bool Derive(std::int64_t id, const arapi::ARFormDefinition& form,
              const std::vector<arapi::ARFieldDefinition>& fields, arapi::ARStatusList* status);
  bool DeriveField(std::int64_t id, const arapi::ARFieldDefinition& field);
  bool MakeDataTable(std::int64_t id, const arapi::ARFormDefinition& form,
                     const std::vector<arapi::ARFieldDefinition>& fields,
                     arapi::ARStatusList* status);
  Database& m_db;
  DataTables m_tables;
  std::vector<PendingTable> m_pending;
  std::unordered_set<std::int64_t> m_pendingIds;
  StoredDefinitions m_forms;
  Statement m_arschema, m_field, m_fieldChar, m_enum, m_dispprop, m_fieldTable, m_vui, m_join,
      m_svField;
  std::vector<Statement> m_clear;
};

/// How much of each form's definition ReadForms and ReadAllForms decode.
enum class FormParts {
  Whole,
  UpToPermissions,  ///< DecodeFormHead: the lists past the permissions and the info left empty
};

/// The form of that name; none when there is none or its record is damaged.
std::optional<StoredForm> ReadForm(Database& db, const std::string& name);
/// The forms of these names, in the order asked for (none where one is missing), in one query,
/// decoded as far as parts asks.
std::vector<std::optional<StoredForm>> ReadForms(Database& db,
                                                 const std::vector<std::string>& names,
                                                 FormParts parts = FormParts::Whole);
/// The forms of these names found, decoded as far as parts asks and handed to visit one at a
/// time with the place of their name among those asked for and their id (it may take the
/// form's members), in one query: the forms asked for are never all held at once.
void VisitForms(
    Database& db, const std::vector<std::string>& names, FormParts parts,
    const std::function<void(std::size_t, std::int64_t, arapi::ARFormDefinition&)>& visit);
/// Whether a form of that name exists (without reading its definition).
bool FormExists(Database& db, const std::string& name);
/// The id of the form of that name (without reading its definition); none when there is none.
std::optional<std::int64_t> FormIdOf(Database& db, const std::string& name);
/// Every form, by name, decoded as far as parts asks.
std::vector<StoredForm> ReadAllForms(Database& db, FormParts parts = FormParts::Whole);
/// Every form, by name, decoded as far as parts asks, handed to visit one at a time (it may
/// take the form's members): a server's forms are never all held at once.
void VisitAllForms(Database& db, FormParts parts, const std::function<void(StoredForm&)>& visit);
/// The names of the forms of a type (0: all) changed at or after a time, by name.
std::vector<std::string> ListFormNames(Database& db, std::uint32_t schemaType,
                                       arapi::ARTimestamp changedSince);

/// How much of each field's definition ReadFields decodes.
enum class FieldParts {
  Whole,
  UpToPermissions,  ///< DecodeFieldHead: the limit, the display and the object info left empty
};

/// The fields of a form asked for, in that order (none where one is missing), in one query.
std::vector<std::optional<arapi::ARFieldDefinition>> ReadFields(
    Database& db, std::int64_t schemaId, const std::vector<std::uint32_t>& ids,
    FieldParts parts = FieldParts::Whole);
/// Every field of a form, by id, decoded as far as parts asks.
std::vector<arapi::ARFieldDefinition> ReadAllFields(Database& db, std::int64_t schemaId,
                                                    FieldParts parts = FieldParts::Whole);
/// Every field of a form, by id, decoded as far as parts asks, handed to visit one at a time
/// (it may take the field's members).
void VisitAllFields(Database& db, std::int64_t schemaId, FieldParts parts,
                    const std::function<void(arapi::ARFieldDefinition&)>& visit);

/// A JSON array of texts, for binding a list of names to json_each().
std::string JsonArray(const std::vector<std::string>& texts);

}  // namespace arserver
