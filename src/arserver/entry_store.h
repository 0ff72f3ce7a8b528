#pragma once
// Entries (records) of regular forms, kept in the form's T<schemaId> table with one
// C<fieldId> column per data field; C1 is the Request ID.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "arvocab/ar_types.h"
#include "arserver/sqlite_database.h"

namespace arserver {

/// One entry as the definition text gives it: field values as text.
struct EntryRecord {
  std::string form;
  std::vector<std::pair<std::uint32_t, std::string>> values;
};

class EntryWriter {
 public:
  explicit EntryWriter(Database& db) : m_db(db) {}
  /// Adds the entry (a Request ID is given when field 1 has none). False and a status when the
  /// form is not a regular form, a field holds no values, or a number does not read.
  bool Put(const EntryRecord& entry, arapi::ARStatusList* status);

 private:
  Database& m_db;
};

}  // namespace arserver
