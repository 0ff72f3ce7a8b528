#include "arserver/entry_store.h"

#include <charconv>
#include <cstdio>

#include "arvocab/ar_errors.h"

namespace arserver {
namespace {

using arapi::ARError;

bool HoldsNumber(std::int64_t dataType) {
  switch (dataType) {
    case arapi::AR_DATA_TYPE_INTEGER:
    case arapi::AR_DATA_TYPE_ENUM:
    case arapi::AR_DATA_TYPE_TIME:
    case arapi::AR_DATA_TYPE_DATE:
    case arapi::AR_DATA_TYPE_TIME_OF_DAY:
    case arapi::AR_DATA_TYPE_ULONG:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool EntryWriter::Put(const EntryRecord& entry, arapi::ARStatusList* status) {
  auto form = m_db.Prepare("SELECT schemaId FROM arschema WHERE name = ?1 AND schemaType = 1");
  form.Bind(1, entry.form);
  if (!form.Step()) {
    arapi::AddARError(status, ARError::DefinitionInconsistent,
                      "entries belong to a regular form; \"" + entry.form + "\" is none");
    return false;
  }
  const std::int64_t schemaId = form.Int(0);
  const std::string table = QuoteIdentifier("T" + std::to_string(schemaId));
  auto fieldType = m_db.Prepare("SELECT datatype FROM field WHERE schemaId = ?1 AND fieldId = ?2");
  std::string columns = "C1";
  std::string marks = "?1";
  std::string requestId;
  std::vector<std::pair<std::string, bool>> binds;  // text, is a number
  for (const auto& [fieldId, text] : entry.values) {
    if (fieldId == 1) {
      requestId = text;
      continue;
    }
    fieldType.Reset();
    fieldType.Bind(1, schemaId).Bind(2, fieldId);
    if (!fieldType.Step()) {
      arapi::AddARError(status, ARError::DefinitionInconsistent,
                        entry.form + " has no field " + std::to_string(fieldId));
      return false;
    }
    columns += ", " + QuoteIdentifier("C" + std::to_string(fieldId));
    marks += ", ?" + std::to_string(binds.size() + 2);
    binds.emplace_back(text, HoldsNumber(fieldType.Int(0)));
  }
  if (requestId.empty()) {
    auto next = m_db.Prepare("SELECT COALESCE(MAX(CAST(C1 AS INTEGER)), 0) + 1 FROM " + table);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%015lld",
                  static_cast<long long>(next.Step() ? next.Int(0) : 1));
    requestId = buffer;
  }
  auto insert = m_db.Prepare("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")");
  insert.Bind(1, requestId);
  for (std::size_t i = 0; i < binds.size(); ++i) {
    const auto& [text, number] = binds[i];
    const int index = static_cast<int>(i) + 2;
    if (!number) {
      insert.Bind(index, text);
      continue;
    }
    std::int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) {
      arapi::AddARError(status, ARError::DefinitionBad, "\"" + text + "\" is not a whole number");
      return false;
    }
    insert.Bind(index, value);
  }
  if (!insert.Run()) {
    arapi::AddARError(status, ARError::StoreFailed, entry.form + ": " + insert.Error());
    return false;
  }
  return true;
}

}  // namespace arserver
