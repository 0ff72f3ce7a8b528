/*
 * Keeps forms and their fields as encoded definitions, derives plain rows from them for queries,
 * and makes the table or view that holds each form's entries. FormWriter::Put checks the
 * definition, stores it to get an id, rewrites the derived rows and then handles the data table,
 * which may be queued until MakePendingDataTables runs. The reading functions decode the stored
 * definitions and pass them to a visitor or gather them in lists. Writing runs in many steps
 * without a transaction of its own, so the caller must supply one and roll it back on failure.
 */
#include "arserver/form_store.h"

#include <set>

#include "arserver/database_errors.h"
#include "arserver/definition_codec.h"
#include "arserver/display_properties.h"
#include "arserver/entry_search.h"
#include "arserver/entry_values.h"
#include "arserver/name_limits.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_excerpt.h"

namespace arserver {
namespace {

using namespace arapi;

// The tables emptied by form id before a form is derived again. arschema is missing because its
// row is replaced, and the T table because it holds the form's entries, which must survive.
constexpr const char* kClearTables[] = {"field",          "field_char",  "field_enum_values",
                                        "field_dispprop", "field_table", "vui",
                                        "schema_join",    "sv_field"};

// Stores an empty text as NULL, so queries on these columns must look for NULL rather than ''.
void OptionalText(Statement& s, int index, const std::string& text) {
  if (text.empty())
    s.BindNull(index);
  else
    s.Bind(index, text);
}

std::optional<std::int64_t> FormId(Database& db, const std::string& name) {
  auto select = db.Prepare("SELECT schemaId FROM sv_form WHERE name = ?1");
  select.Bind(1, name);
  if (!select.Step()) return std::nullopt;
  return select.Int(0);
}

// The table's columns come from the schema SQLite keeps in memory; sqlite_schema itself has no
// index on the name, and reading it whole for every form made storing forms grow quadratically.
bool HasDataTable(Database& db, std::int64_t id) {
  // A table that does not exist gives no rows instead of an error. Views have columns too, so a
  // join's view also counts as a data table.
  auto select = db.Prepare("SELECT 1 FROM pragma_table_info(?1) LIMIT 1");
  select.Bind(1, 'T' + std::to_string(id));
  return select.Step();
}

// A selection field's values are kept by number, so a number may stand for one value only.
std::optional<std::uint32_t> RepeatedSelection(const ARFieldDefinition& field) {
  if (field.dataType != AR_DATA_TYPE_ENUM) return std::nullopt;
  // The first number that cannot be inserted is returned: items numbered 0, 1, 1 give 1.
  std::set<std::uint32_t> numbers;
  for (const auto& item : field.limit.enumItems) {
    if (!numbers.insert(item.itemNumber).second) return item.itemNumber;
  }
  return std::nullopt;
}

}  // namespace

// Returns the first problem found, checking the form's name, then each field in order, then the
// views. The index in the result is the position in the field list or the view list, not an id,
// and is 0 for the form itself.
std::optional<FormProblem> FindFormProblem(const ARFormDefinition& form,
                                           const std::vector<ARFieldDefinition>& fields) {
  using Part = FormProblem::Part;
  if (!NameFits(form.name, kMaxNameLength)) {
    return FormProblem{Part::Form, 0, NameLengthProblem("form", form.name, kMaxNameLength)};
  }
  std::set<std::uint32_t> ids;
  std::set<std::string> names;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto& field = fields[i];
    // Tested before the uniqueness check, so two fields with id 0 are reported as having a bad id
    // rather than a repeated one.
    if (field.fieldId == 0) {
      return FormProblem{Part::Field, i, "a field id is 0: field ids start at 1"};
    }
    if (!ids.insert(field.fieldId).second) {
      return FormProblem{Part::Field, i,
                         "the field id " + std::to_string(field.fieldId) + " is given twice"};
    }
    if (!NameFits(field.fieldName, kMaxNameLength)) {
      return FormProblem{Part::Field, i,
                         NameLengthProblem("field", field.fieldName, kMaxNameLength)};
    }
    // Names are compared byte for byte, so Status and status count as two fields.
    if (!names.insert(field.fieldName).second) {
      return FormProblem{
          Part::Field, i,
          "the field name \"" + arapi::Excerpt(field.fieldName) + "\" is given twice"};
    }
    if (const auto number = RepeatedSelection(field)) {
      return FormProblem{Part::Field, i,
                         "the field \"" + arapi::Excerpt(field.fieldName) +
                             "\" gives the selection number " + std::to_string(*number) + " twice"};
    }
  }
  // Only the ids of views must differ; their names are not compared.
  std::set<std::uint32_t> views;
  for (std::size_t i = 0; i < form.vuiList.vuiList.size(); ++i) {
    const auto id = form.vuiList.vuiList[i].vuiId;
    if (!views.insert(id).second) {
      return FormProblem{Part::View, i, "the view id " + std::to_string(id) + " is given twice"};
    }
  }
  return std::nullopt;
}

// The statements are prepared once and reused for each form. SQLite resolves table names when it
// prepares, so the derived tables must exist before a writer is made.
FormWriter::FormWriter(Database& db, DataTables tables)
    : m_db(db),
      m_tables(tables),
      m_forms(db, "sv_form", "schemaId"),
      m_arschema(db.Prepare(
          "INSERT OR REPLACE INTO arschema (schemaId, name, schemaType, numFields, numVuis, "
          "defaultVui, helpText, timestamp, lastChanged, changeDiary) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")),
      m_field(db.Prepare(
          "INSERT INTO field (schemaId, fieldId, fieldName, datatype, fOption, helpText, "
          "timestamp, lastChanged, changeDiary) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")),
      m_fieldChar(
          db.Prepare("INSERT INTO field_char (schemaId, fieldId, maxLength, qbeMatchOp, charMenu) "
                     "VALUES (?1, ?2, ?3, ?4, ?5)")),
      m_enum(db.Prepare("INSERT INTO field_enum_values (schemaId, fieldId, enumId, value) VALUES "
                        "(?1, ?2, ?3, ?4)")),
      m_dispprop(
          db.Prepare("INSERT INTO field_dispprop (schemaId, fieldId, vuiId, propShort, propLong) "
                     "VALUES (?1, ?2, ?3, ?4, NULL)")),
      m_fieldTable(
          db.Prepare("INSERT INTO field_table (schemaId, fieldId, tfSchema) VALUES (?1, ?2, ?3)")),
      m_vui(db.Prepare("INSERT INTO vui (schemaId, vuiId, vuiName, vuiType, locale) VALUES (?1, "
                       "?2, ?3, ?4, ?5)")),
      m_join(db.Prepare(
          "INSERT INTO schema_join (schemaId, memberA, memberB, options) VALUES (?1, ?2, ?3, ?4)")),
      m_svField(
          db.Prepare("INSERT INTO sv_field (schemaId, fieldId, definition) VALUES (?1, ?2, ?3)")) {
  for (const char* table : kClearTables) {
    m_clear.push_back(db.Prepare(std::string("DELETE FROM ") + table + " WHERE schemaId = ?1"));
  }
}

bool FormWriter::Put(const ARFormDefinition& form, const std::vector<ARFieldDefinition>& fields,
                     ARStatusList* status) {
  if (const auto problem = FindFormProblem(form, fields)) {
    // A problem with the form's own name is a bad argument whose reason already tells the name;
    // the others are inconsistencies and get the form's name put in front.
    const bool name = problem->part == FormProblem::Part::Form;
    AddARError(status, name ? ARError::BadArgument : ARError::DefinitionInconsistent,
               name ? problem->reason : Excerpt(form.name) + ": " + problem->reason);
    return false;
  }
  if (form.schema.schemaType == AR_SCHEMA_JOIN) {
    for (const auto* member : {&form.schema.join.memberA, &form.schema.join.memberB}) {
      // Both members must already be stored, so when many forms are stored together, a join has to
      // come after its members.
      if (!FormId(m_db, *member)) {
        AddARError(status, ARError::DefinitionInconsistent,
                   Excerpt(form.name) + ": the join member form \"" + Excerpt(*member) +
                       "\" does not exist");
        return false;
      }
    }
  }
  const auto id = m_forms.Put(form.name, EncodeForm(form));
  if (!id || !Derive(*id, form, fields, status)) {
    // Derive may already have added a closer message, such as one naming the field; the general
    // one is added only when the list is empty.
    if (status != nullptr && status->empty()) AddDatabaseError(status, m_db, form.name);
    return false;
  }
  return true;
}

// Clears the old rows, then writes the form, its views, its join and its fields. The data table
// comes last because the view of a join is built by FormEntries, which gets only the form's name
// and so must find the form in the database.
bool FormWriter::Derive(std::int64_t id, const ARFormDefinition& form,
                        const std::vector<ARFieldDefinition>& fields, ARStatusList* status) {
  for (auto& clear : m_clear) {
    clear.Reset();
    if (!clear.Bind(1, id).Run()) return false;
  }
  const auto& info = form.info;
  m_arschema.Reset();
  m_arschema.Bind(1, id).Bind(2, form.name).Bind(3, form.schema.schemaType);
  // Both counts are taken from the lists being stored, so they agree with the rows written below.
  m_arschema.Bind(4, static_cast<std::int64_t>(fields.size()))
      .Bind(5, static_cast<std::int64_t>(form.vuiList.numItems()));
  OptionalText(m_arschema, 6, form.defaultVui);
  OptionalText(m_arschema, 7, info.helpText);
  m_arschema.Bind(8, info.timestamp);
  OptionalText(m_arschema, 9, info.lastChanged);
  OptionalText(m_arschema, 10, info.changeDiary);
  if (!m_arschema.Run()) return false;
  for (const auto& view : form.vuiList.vuiList) {
    m_vui.Reset();
    m_vui.Bind(1, id).Bind(2, view.vuiId).Bind(3, view.vuiName).Bind(4, view.vuiType);
    OptionalText(m_vui, 5, view.locale);
    if (!m_vui.Run()) return false;
    // A view without properties still has its vui row but gets none in field_dispprop.
    if (view.props.numItems() == 0) continue;
    m_dispprop.Reset();
    // The NULL field id marks the row as the view's own properties, not those of a field in that
    // view.
    m_dispprop.Bind(1, id)
        .BindNull(2)
        .Bind(3, view.vuiId)
        .Bind(4, EncodeDisplayProperties(view.props));
    if (!m_dispprop.Run()) return false;
  }
  if (form.schema.schemaType == AR_SCHEMA_JOIN) {
    m_join.Reset();
    m_join.Bind(1, id).Bind(2, form.schema.join.memberA).Bind(3, form.schema.join.memberB);
    // An outer join is stored as 2, and every other option as 0.
    m_join.Bind(4, form.schema.join.option == AR_JOIN_OPTION_OUTER ? 2 : 0);
    if (!m_join.Run()) return false;
  }
  for (const auto& field : fields) {
    if (!DeriveField(id, field)) {
      // Names the field here, while it is known; Put then sees a filled list and adds nothing
      // more.
      AddDatabaseError(status, m_db, form.name + ", field " + std::to_string(field.fieldId));
      return false;
    }
  }
  return MakeDataTable(id, form, fields, status);
}

// Writes the field's plain row and its encoded whole, then the extra rows that only character,
// selection and table fields have. These are plain inserts, so they rely on Derive having cleared
// the old rows first.
bool FormWriter::DeriveField(std::int64_t id, const ARFieldDefinition& field) {
  const auto& info = field.info;
  m_field.Reset();
  m_field.Bind(1, id).Bind(2, field.fieldId).Bind(3, field.fieldName).Bind(4, field.dataType);
  m_field.Bind(5, field.option);
  OptionalText(m_field, 6, info.helpText);
  m_field.Bind(7, info.timestamp);
  OptionalText(m_field, 8, info.lastChanged);
  OptionalText(m_field, 9, info.changeDiary);
  if (!m_field.Run()) return false;
  m_svField.Reset();
  if (!m_svField.Bind(1, id).Bind(2, field.fieldId).BindBlob(3, EncodeField(field)).Run()) {
    return false;
  }
  const auto& limit = field.limit;
  if (field.dataType == AR_DATA_TYPE_CHAR) {
    m_fieldChar.Reset();
    m_fieldChar.Bind(1, id).Bind(2, field.fieldId);
    // An unlimited length has no number: the field list shows "n/a" for it.
    m_fieldChar.BindOptional(
        3, limit.maxLength == 0 ? std::nullopt : std::optional<std::int64_t>(limit.maxLength));
    m_fieldChar.Bind(4, limit.qbeMatchOperation);
    OptionalText(m_fieldChar, 5, limit.charMenu);
    if (!m_fieldChar.Run()) return false;
  }
  if (field.dataType == AR_DATA_TYPE_ENUM) {
    // FindFormProblem has already refused repeated numbers, so each number gets one row per field.
    for (const auto& item : limit.enumItems) {
      m_enum.Reset();
      if (!m_enum.Bind(1, id)
               .Bind(2, field.fieldId)
               .Bind(3, item.itemNumber)
               .Bind(4, item.itemName)
               .Run()) {
        return false;
      }
    }
  }
  // A table field that names no form gets no row here.
  if (field.dataType == AR_DATA_TYPE_TABLE && !limit.tableSchema.empty()) {
    m_fieldTable.Reset();
    if (!m_fieldTable.Bind(1, id).Bind(2, field.fieldId).Bind(3, limit.tableSchema).Run())
      return false;
  }
  return true;
}

// Gives the form its entry storage: a view for a join, a table for a regular form, nothing for
// other types. The name is T and the form's id, so form 12 has T12, and a form stored again under
// the same id finds its entries.
bool FormWriter::MakeDataTable(std::int64_t id, const ARFormDefinition& form,
                               const std::vector<ARFieldDefinition>& fields, ARStatusList* status) {
  const std::string table = QuoteIdentifier('T' + std::to_string(id));
  // A join reads its members' tables, and a form stored again changes its own: both need the
  // tables made so far.
  if ((form.schema.schemaType == AR_SCHEMA_JOIN || m_pendingIds.count(id) != 0) &&
      !MakePendingDataTables(status)) {
    return false;
  }
  if (form.schema.schemaType == AR_SCHEMA_JOIN) {
    // A join's entries are its members' joined on its criteria, as an entry search reads them.
    // Criteria that compare with values would have to write the values into the view, so such
    // a join is counted as its primary form.
    ARStatusList ignored;
    const auto joined = FormEntries(m_db, form.name, &ignored);
    const auto primary = FormId(m_db, form.schema.join.memberA);
    // The fallback is a view with one column and no rows, so a join has something to select from
    // even when neither its criteria nor its primary form can be used.
    std::string select = "SELECT NULL AS C1 WHERE 0";
    // Parameters mean that the criteria contain values, and a view cannot be created with bound
    // parameters.
    if (joined && joined->parameters.empty()) {
      select = "SELECT * FROM " + joined->from;
    } else if (primary && HasDataTable(m_db, *primary)) {
      select = "SELECT C1 FROM " + QuoteIdentifier('T' + std::to_string(*primary));
    }
    // SQLite has no statement to replace a view, so the old one is dropped first; on a form's
    // first storing there is nothing to drop.
    return m_db.Execute("DROP VIEW IF EXISTS " + table) &&
           m_db.Execute("CREATE VIEW " + table + " AS " + select);
  }
  if (form.schema.schemaType != AR_SCHEMA_REGULAR) return true;
  if (!HasDataTable(m_db, id)) {
    // Column C1 is made as the text key whatever the field list says, which is why field 1 is
    // skipped in the loop.
    std::string columns = "C1 TEXT NOT NULL PRIMARY KEY";
    for (const auto& field : fields) {
      const char* type = EntryColumnType(field.dataType);
      // Types without a column type, for which EntryColumnType gives nullptr, hold no entry data
      // and are left out.
      if (type == nullptr || field.fieldId == 1) continue;
      columns += ", " + QuoteIdentifier('C' + std::to_string(field.fieldId)) + " " + type;
    }
    // STRICT makes SQLite refuse values that do not fit a column's type, instead of keeping them
    // as they come.
    std::string create = "CREATE TABLE " + table + " (" + columns + ") STRICT";
    // AtOnce makes the table right away; otherwise the statement waits in the queue and the form
    // has no table until the queue is run.
    if (m_tables == DataTables::AtOnce) return m_db.Execute(create);
    // Remembering the id makes a second storing of the same form run the queue first. Otherwise
    // HasDataTable would still say no, and a second CREATE TABLE of the same name would be queued.
    m_pendingIds.insert(id);
    m_pending.push_back(PendingTable{form.name, std::move(create)});
    return true;
  }
  // A changed form keeps its entries: only the columns of new fields are added.
  std::set<std::string> columns;
  // The existing columns are all read into the set before the first ALTER TABLE changes the table.
  auto info = m_db.Prepare("SELECT name FROM pragma_table_info(?1)");
  info.Bind(1, 'T' + std::to_string(id));
  while (info.Step()) columns.insert(info.Text(0));
  for (const auto& field : fields) {
    const char* type = EntryColumnType(field.dataType);
    const std::string column = 'C' + std::to_string(field.fieldId);
    // C1 is in the set already, so field 1 needs no test of its own. Columns of fields that are
    // gone stay, and a column that exists keeps its type even if the field's type has changed.
    if (type == nullptr || columns.count(column) != 0) continue;
    // The new column has no default, so existing entries hold NULL in it.
    if (!m_db.Execute("ALTER TABLE " + table + " ADD COLUMN " + QuoteIdentifier(column) + " " +
                      type)) {
      return false;
    }
  }
  return true;
}

// Runs the queued statements in the order the forms were stored; an empty queue is a success
// without any progress call.
bool FormWriter::MakePendingDataTables(ARStatusList* status,
                                       const std::function<void(int done, int total)>& progress) {
  const int total = static_cast<int>(m_pending.size());
  for (int i = 0; i < total; ++i) {
    const PendingTable& pending = m_pending[static_cast<std::size_t>(i)];
    if (!m_db.Execute(pending.create)) {
      // The queue is not cleared on failure and still holds the statements that did run, so the
      // transaction must be rolled back before another try.
      AddDatabaseError(status, m_db, pending.formName);
      return false;
    }
    // Reported after each table is made, so done runs from 1 to total.
    if (progress) progress(i + 1, total);
  }
  m_pending.clear();
  m_pendingIds.clear();
  return true;
}

// ---------------------------------------------------------------------------------------------

// The plain bytes between those that need escaping go in whole runs: a get call of a few hundred
// names makes its array for every call.
std::string JsonArray(const std::vector<std::string>& texts) {
  // Two bytes for the brackets and three per text for its quotes and comma: "ab" and "c" reserve 2
  // + 5 + 4 = 11 for the 10 bytes of ["ab","c"]. Escapes need more, and the string then grows by
  // itself.
  std::size_t bytes = 2;
  for (const std::string& text : texts) bytes += text.size() + 3;
  std::string json;
  json.reserve(bytes);
  json += '[';
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) json += ',';
    json += '"';
    const std::string& text = texts[i];
    // The start of the run not yet copied. It moves past each escaped byte, so that byte is not
    // copied a second time with the next run.
    std::size_t plain = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
      // Unsigned, so that bytes of UTF-8 sequences are 0x80 or more and pass through, instead of
      // being negative and taken for control characters.
      const auto c = static_cast<unsigned char>(text[at]);
      if (c != '"' && c != '\\' && c >= 0x20) continue;
      json.append(text, plain, at - plain);
      plain = at + 1;
      if (c == '"' || c == '\\') {
        json += '\\';
        json += static_cast<char>(c);
      } else {
        static const char* hex = "0123456789abcdef";
        json += "\\u00";
        json += hex[c >> 4];
        json += hex[c & 15];
      }
    }
    // Copies the rest after the last escape, or the whole text when there was none.
    json.append(text, plain, std::string::npos);
    json += '"';
  }
  json += ']';
  return json;
}

// Asks the derived arschema table, whereas FormIdOf asks sv_form; Put fills sv_form first, and
// both within the caller's transaction.
bool FormExists(Database& db, const std::string& name) {
  const LentStatement select = db.Cached("SELECT 1 FROM arschema WHERE name = ?1");
  select->Bind(1, name);
  const bool found = select->Step();
  // The cached statement is kept for reuse and may have stopped on a row; resetting ends its read
  // so that it does not stay open. The result is taken before that.
  select->Reset();
  return found;
}

std::optional<std::int64_t> FormIdOf(Database& db, const std::string& name) {
  const LentStatement select = db.Cached("SELECT schemaId FROM sv_form WHERE name = ?1");
  select->Bind(1, name);
  std::optional<std::int64_t> id;
  // The id is copied out before the reset, after which the row can no longer be read.
  if (select->Step()) id = select->Int(0);
  select->Reset();
  return id;
}

std::optional<StoredForm> ReadForm(Database& db, const std::string& name) {
  // ReadForms returns one element per name, so front is there even when the form is not found.
  auto forms = ReadForms(db, {name});
  return std::move(forms.front());
}

namespace {

std::optional<ARFormDefinition> DecodeFormParts(const Blob& blob, FormParts parts) {
  return parts == FormParts::Whole ? DecodeForm(blob) : DecodeFormHead(blob);
}

}  // namespace

// The list has one place per name, in the order asked for; a name that is missing or whose
// definition does not decode keeps an empty place.
std::vector<std::optional<StoredForm>> ReadForms(Database& db,
                                                 const std::vector<std::string>& names,
                                                 FormParts parts) {
  std::vector<std::optional<StoredForm>> result(names.size());
  VisitForms(db, names, parts, [&](std::size_t at, std::int64_t id, ARFormDefinition& form) {
    result[at] = StoredForm{id, std::move(form)};
  });
  return result;
}

// The rows come in no promised order, so the visitor gets the position of the name, which is the
// key json_each gives to an array element. A name given twice is visited twice, once for each
// position.
void VisitForms(Database& db, const std::vector<std::string>& names, FormParts parts,
                const std::function<void(std::size_t, std::int64_t, ARFormDefinition&)>& visit) {
  const LentStatement select = db.Cached(
      "SELECT j.key, f.schemaId, f.definition FROM json_each(?1) j, sv_form f "
      "WHERE f.name = j.value");
  select->Bind(1, JsonArray(names));
  while (select->Step()) {
    auto form = DecodeFormParts(select->Blob(2), parts);
    // A definition that does not decode is passed over in silence, just like a missing form. The
    // form is handed over as a changeable reference, so the visitor may move from it, but it lives
    // only for the call.
    if (form) visit(static_cast<std::size_t>(select->Int(0)), select->Int(1), *form);
  }
}

std::vector<StoredForm> ReadAllForms(Database& db, FormParts parts) {
  std::vector<StoredForm> forms;
  VisitAllForms(db, parts, [&](StoredForm& form) { forms.push_back(std::move(form)); });
  return forms;
}

// Visits the forms one at a time in name order, holding only one decoded form, so a visitor that
// keeps nothing needs little memory.
void VisitAllForms(Database& db, FormParts parts, const std::function<void(StoredForm&)>& visit) {
  auto select = db.Prepare("SELECT schemaId, definition FROM sv_form ORDER BY name");
  while (select.Step()) {
    auto form = DecodeFormParts(select.Blob(1), parts);
    if (!form) continue;
    StoredForm stored{select.Int(0), std::move(*form)};
    visit(stored);
  }
}

std::vector<std::string> ListFormNames(Database& db, std::uint32_t schemaType,
                                       ARTimestamp changedSince) {
  std::vector<std::string> names;
  // Type 0 stands for any type. The time is compared with >=, so a form changed exactly at
  // changedSince is listed.
  auto select = db.Prepare(
      "SELECT name FROM arschema WHERE (?1 = 0 OR schemaType = ?1) AND timestamp >= ?2 "
      "ORDER BY name");
  select.Bind(1, schemaType).Bind(2, changedSince);
  while (select.Step()) names.push_back(select.Text(0));
  return names;
}

std::vector<std::optional<ARFieldDefinition>> ReadFields(Database& db, std::int64_t schemaId,
                                                         const std::vector<std::uint32_t>& ids,
                                                         FieldParts parts) {
  std::vector<std::string> texts;
  // JsonArray takes texts, so the ids travel as JSON strings and the query casts them back to
  // integers to compare them with fieldId.
  for (const auto id : ids) texts.push_back(std::to_string(id));
  std::vector<std::optional<ARFieldDefinition>> result(ids.size());
  // CROSS JOIN keeps the ids outside: left to itself, SQLite scans the form's fields and
  // reads the whole id list again for each of them.
  const LentStatement select = db.Cached(
      "SELECT j.key, f.definition FROM json_each(?2) j CROSS JOIN sv_field f "
      "WHERE f.schemaId = ?1 AND f.fieldId = CAST(j.value AS INTEGER)");
  select->Bind(1, schemaId).Bind(2, JsonArray(texts));
  while (select->Step()) {
    const Blob blob = select->Blob(1);
    // The key is the position in ids, so the result keeps the order asked for, and an id given
    // twice fills both places. Ids without a field leave theirs empty.
    result[static_cast<std::size_t>(select->Int(0))] =
        parts == FieldParts::Whole ? DecodeField(blob) : DecodeFieldHead(blob);
  }
  select->Reset();
  return result;
}

std::vector<ARFieldDefinition> ReadAllFields(Database& db, std::int64_t schemaId,
                                             FieldParts parts) {
  std::vector<ARFieldDefinition> fields;
  // A form may have thousands of fields: growing the list would copy every one again.
  {
    const LentStatement count = db.Cached("SELECT COUNT(*) FROM sv_field WHERE schemaId = ?1");
    count->Bind(1, schemaId);
    // The count can be higher than the number of fields returned, since those that do not decode
    // are skipped; it only sets the space reserved.
    if (count->Step()) fields.reserve(static_cast<std::size_t>(count->Int(0)));
  }
  VisitAllFields(db, schemaId, parts,
                 [&](ARFieldDefinition& field) { fields.push_back(std::move(field)); });
  return fields;
}

// Visits in the order of field ids, not in the order the fields were given to Put. The field
// passed on lives only for the call, so a visitor that keeps it must move or copy it.
void VisitAllFields(Database& db, std::int64_t schemaId, FieldParts parts,
                    const std::function<void(ARFieldDefinition&)>& visit) {
  const LentStatement select =
      db.Cached("SELECT definition FROM sv_field WHERE schemaId = ?1 ORDER BY fieldId");
  select->Bind(1, schemaId);
  while (select->Step()) {
    const Blob blob = select->Blob(0);
    auto field = parts == FieldParts::Whole ? DecodeField(blob) : DecodeFieldHead(blob);
    if (field) visit(*field);
  }
}

}  // namespace arserver
