/*
 * Writes entries into the data tables of regular forms, one INSERT for each entry. Text values are
 * first parsed to their field's type by Put, then take the same path as typed ones through
 * PutValues, which checks them, settles the Request ID and runs the statement. Both rely on Table,
 * which reads a form's fields and highest id on first use and keeps them with the prepared INSERT.
 * Later calls use that kept state, so the next id comes from the counter in memory and not from a
 * new query.
 */
#include "arserver/entry_store.h"

#include <charconv>
#include <cstdio>
#include <set>

#include "arserver/database_errors.h"
#include "arserver/entry_values.h"
#include "arvocab/ar_errors.h"
#include "arvocab/ar_excerpt.h"

namespace arserver {
namespace {

using namespace arapi;

std::string FieldText(std::uint32_t fieldId) { return "field " + std::to_string(fieldId); }

// Characters, not bytes: a maximum length counts letters whatever their UTF-8 length.
std::size_t CharacterCount(const std::string& text) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter such
  // as é counts once.
  std::size_t count = 0;
  for (const unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

// The whole text must be a number that fits: "000000000000012" gives 12, while "12a", an empty id
// or one too large gives none.
std::optional<std::int64_t> RequestNumber(const std::string& id) {
  std::int64_t number = 0;
  const auto [ptr, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (id.empty() || ec != std::errc() || ptr != id.data() + id.size()) return std::nullopt;
  return number;
}

}  // namespace

// The LEFT JOIN keeps fields that have no field_char row; their maxLength becomes 0, which
// CheckValue takes as no limit. Types without a column are left out, and CheckValue refuses values
// for fields missing from this map.
std::map<std::uint32_t, ValueField> ValueFields(Database& db, std::int64_t schemaId) {
  std::map<std::uint32_t, ValueField> fields;
  auto select = db.Prepare(
      "SELECT f.fieldId, f.datatype, f.fOption, c.maxLength FROM field f LEFT JOIN field_char c "
      "ON c.schemaId = f.schemaId AND c.fieldId = f.fieldId WHERE f.schemaId = ?1");
  select.Bind(1, schemaId);
  while (select.Step()) {
    const auto dataType = static_cast<std::uint32_t>(select.Int(1));
    if (EntryColumnType(dataType) == nullptr) continue;
    fields[static_cast<std::uint32_t>(select.Int(0))] =
        ValueField{dataType, static_cast<std::uint32_t>(select.Int(2)),
                   static_cast<std::uint32_t>(select.IsNull(3) ? 0 : select.Int(3))};
  }
  return fields;
}

// A form is stored in m_forms once everything about it has been read, so after a failure the next
// call queries again.
EntryWriter::FormTable* EntryWriter::Table(const std::string& form, ARStatusList* status) {
  if (auto found = m_forms.find(form); found != m_forms.end()) return &found->second;
  auto select = m_db.Prepare("SELECT schemaId FROM arschema WHERE name = ?1 AND schemaType = 1");
  select.Bind(1, form);
  if (!select.Step()) {
    if (!select.Error().empty()) {
      AddDatabaseError(status, m_db, select, form);
    } else {
      AddARError(status, ARError::DefinitionInconsistent,
                 "entries belong to a regular form; \"" + Excerpt(form) + "\" is none");
    }
    return nullptr;
  }
  const std::int64_t schemaId = select.Int(0);
  FormTable table;
  table.table = QuoteIdentifier('T' + std::to_string(schemaId));
  table.fields = ValueFields(m_db, schemaId);
  // Ids are text, so they are cast to compare as numbers: a highest id of "000000000000041" gives
  // 42. An empty table gives 1, and an id without leading digits counts as 0.
  auto next = m_db.Prepare("SELECT COALESCE(MAX(CAST(C1 AS INTEGER)), 0) + 1 FROM " + table.table);
  if (!next.Step()) {
    AddDatabaseError(status, m_db, next, form);
    return nullptr;
  }
  table.nextRequestId = next.Int(0);
  return &m_forms.emplace(form, std::move(table)).first->second;
}

bool EntryWriter::Put(const EntryRecord& entry, ARStatusList* status, int* badValue) {
  if (badValue != nullptr) *badValue = -1;
  FormTable* table = Table(entry.form, status);
  if (table == nullptr) return false;
  ARFieldValueList values;
  // One value is pushed for each text, also for an unknown field, so a position that PutValues
  // reports in badValue is the position in entry.values too.
  for (std::size_t position = 0; position < entry.values.size(); ++position) {
    const auto& [fieldId, text] = entry.values[position];
    const auto field = table->fields.find(fieldId);
    if (field == table->fields.end()) {
      // The typed check below says why (not on the form, or no values).
      values.fieldValueList.push_back({fieldId, ARValueStruct::Char(text)});
      continue;
    }
    ARValueStruct value;
    std::string reason;
    if (!ParseEntryValue(text, field->second.dataType, &value, &reason)) {
      if (badValue != nullptr) *badValue = static_cast<int>(position);
      AddARError(status, ARError::DefinitionBad,
                 FieldText(fieldId) + " takes " + reason + ", not \"" + Excerpt(text) + "\"");
      return false;
    }
    values.fieldValueList.push_back({fieldId, std::move(value)});
  }
  return PutValues(entry.form, values, status, badValue);
}

// Checks in order that the field holds values, that the type is exactly the field's, and that text
// fits. Nulls do not reach it, as PutValues skips them first.
bool EntryWriter::CheckValue(const std::string& form, const FormTable& table,
                             const ARFieldValueStruct& item, ARStatusList* status) const {
  const auto field = table.fields.find(item.fieldId);
  if (field == table.fields.end()) {
    AddARError(status, ARError::DefinitionInconsistent,
               Excerpt(form) + " has no " + FieldText(item.fieldId) + " that holds values");
    return false;
  }
  const auto& info = field->second;
  if (item.value.dataType != info.dataType) {
    AddARError(status, ARError::BadArgument,
               form + ", " + FieldText(item.fieldId) + ": a value of data type " +
                   std::to_string(item.value.dataType) + " for a field of data type " +
                   std::to_string(info.dataType));
    return false;
  }
  if (info.dataType == AR_DATA_TYPE_CHAR && info.maxLength > 0 &&
      CharacterCount(item.value.charVal) > info.maxLength) {
    AddARError(status, ARError::BadArgument,
               form + ", " + FieldText(item.fieldId) + ": longer than its " +
                   std::to_string(info.maxLength) + " characters");
    return false;
  }
  return true;
}

bool EntryWriter::PutValues(const std::string& form, const ARFieldValueList& values,
                            ARStatusList* status, int* badValue) {
  if (badValue != nullptr) *badValue = -1;
  FormTable* table = Table(form, status);
  if (table == nullptr) return false;
  std::string requestId;
  // Filled before nulls are skipped, so a field given once as null and once with a value is still
  // refused as given twice.
  std::set<std::uint32_t> seen;
  std::vector<const ARFieldValueStruct*> columns;
  for (std::size_t position = 0; position < values.fieldValueList.size(); ++position) {
    const auto& item = values.fieldValueList[position];
    // Set before the checks, so each return inside the loop already names the value at fault.
    if (badValue != nullptr) *badValue = static_cast<int>(position);
    if (!seen.insert(item.fieldId).second) {
      AddARError(status, ARError::BadArgument,
                 form + ": " + FieldText(item.fieldId) + " is given twice");
      return false;
    }
    // A null is left out of the columns to bind. For field 1 it means the same as no id: one is
    // generated below.
    if (item.value.dataType == AR_DATA_TYPE_NULL) continue;
    if (!CheckValue(form, *table, item, status)) return false;
    if (item.fieldId == 1) {
      requestId = item.value.charVal;
    } else {
      columns.push_back(&item);
    }
  }
  // From here a failure concerns the entry as a whole and not one value.
  if (badValue != nullptr) *badValue = -1;
  if (requestId.empty()) {
    char buffer[32];
    // Padded to 15 digits, so 42 becomes "000000000000042" and ordering ids as text matches their
    // order as numbers up to that length.
    std::snprintf(buffer, sizeof buffer, "%015lld", static_cast<long long>(table->nextRequestId));
    requestId = buffer;
  }
  // Moves the counter past generated and given ids alike: with 42 next, a given "100" makes it 101
  // and a given "7" leaves it. This comes before the INSERT, so a refused entry can leave a gap in
  // the numbers.
  if (const auto number = RequestNumber(requestId); number && *number >= table->nextRequestId) {
    table->nextRequestId = *number + 1;
  }
  // One statement over every column of the form, whatever an entry leaves out (a parameter not
  // bound is NULL): entries that each give other fields would otherwise prepare and keep a
  // statement each.
  if (!table->insert) {
    std::string names = "C1";
    std::string marks = "?1";
    int position = 1;
    for (const auto& [fieldId, field] : table->fields) {
      if (fieldId == 1) continue;
      // Mark 1 belongs to C1, so the other fields start at 2: a form with fields 1, 7 and 8 binds
      // them at 1, 2 and 3.
      table->insertPositions[fieldId] = ++position;
      names += ", " + QuoteIdentifier('C' + std::to_string(fieldId));
      marks += ", ?" + std::to_string(position);
    }
    table->insert =
        m_db.Prepare("INSERT INTO " + table->table + " (" + names + ") VALUES (" + marks + ")");
  }
  Statement& statement = *table->insert;
  statement.Reset();
  statement.Bind(1, requestId);
  for (const ARFieldValueStruct* column : columns) {
    BindValue(statement, table->insertPositions.at(column->fieldId), column->value);
  }
  // The low byte of an SQLite extended error code is its primary code: 1555 & 0xff is 19,
  // SQLITE_CONSTRAINT. Other constraints can fail too, so HoldsEntry confirms that the id is the
  // cause.
  if (!statement.Run()) {
    // A Request ID the form holds already is refused in the server's words, not SQLite's.
    if ((statement.ErrorCode() & 0xff) == SQLITE_CONSTRAINT && HoldsEntry(*table, requestId)) {
      AddARError(status, ARError::EntryExists, form + ", entry " + requestId);
    } else {
      AddDatabaseError(status, m_db, statement, form + ", entry " + requestId);
    }
    return false;
  }
  return true;
}

// Asked after an INSERT has failed on a constraint, so entries that go in cost no extra query.
bool EntryWriter::HoldsEntry(const FormTable& table, const std::string& requestId) {
  auto select = m_db.Prepare("SELECT 1 FROM " + table.table + " WHERE C1 = ?1");
  select.Bind(1, requestId);
  return select.Step();
}

}  // namespace arserver
