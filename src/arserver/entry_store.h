#pragma once
// Entries (records) of regular forms, kept in the form's T<schemaId> table with one
// C<fieldId> column per data field; C1 is the Request ID.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "arserver/entry_record.h"
#include "arserver/sqlite_database.h"
#include "arvocab/ar_entries.h"

namespace arserver {

/// A field that holds values in its form's data table: its data type, entry mode and maximum
/// length (0: unlimited).
struct ValueField {
  std::uint32_t dataType = 0;
  std::uint32_t option = 0;
  std::uint32_t maxLength = 0;
};

/// The fields of a form that hold values, by id (empty when there is no such form).
std::map<std::uint32_t, ValueField> ValueFields(Database& db, std::int64_t schemaId);

/// Adds entries to regular forms. Keeps what it learnt of each form (its fields, its next
/// Request ID, its insert statements), so adding many entries costs no preparing; the caller
/// owns the transaction, and forms must not change while the writer lives.
class EntryWriter {
 public:
  explicit EntryWriter(Database& db) : m_db(db) {}

  /// Adds an entry given as text (entry_values.h says how each data type is written). False
  /// and a status when a value does not read as its field's data type, or when PutValues
  /// refuses it; then *badValue (when given) is the position of the value at fault, or -1.
  bool Put(const EntryRecord& entry, arapi::ARStatusList* status, int* badValue = nullptr);

  /// Adds an entry; a Request ID of 15 digits is given when field 1 has none. False and a
  /// status when the form is not a regular form, a field is not on it or holds no values, a
  /// value is not of its field's data type or longer than its maximum length, the Request ID
  /// is taken, or the database fails.
  bool PutValues(const std::string& form, const arapi::ARFieldValueList& values,
                 arapi::ARStatusList* status, int* badValue = nullptr);

 private:
  struct FormTable {
    std::string table;  // quoted
    std::map<std::uint32_t, ValueField> fields;
    std::int64_t nextRequestId = 1;
    std::optional<Statement> insert;              // of every column, made at the first entry
    std::map<std::uint32_t, int> insertPositions;  // the insert's parameter of each field
  };
  FormTable* Table(const std::string& form, arapi::ARStatusList* status);
  bool CheckValue(const std::string& form, const FormTable& table,
                  const arapi::ARFieldValueStruct& value, arapi::ARStatusList* status) const;
  // Whether the form's table holds an entry of that Request ID.
  bool HoldsEntry(const FormTable& table, const std::string& requestId);

  Database& m_db;
  std::map<std::string, FormTable> m_forms;
};

}  // namespace arserver
