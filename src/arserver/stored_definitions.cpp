/*
 * Writes and reads one table of encoded definitions, keyed by name. Put looks a name up first and
 * then either updates that row or inserts a new one, which is how a stored name keeps its id.
 * Reading by a list of names takes a single query, and an empty list is handed to
 * ForEachDefinitionBlob, which visits the whole table in name order.
 */
#include "arserver/stored_definitions.h"

#include "arserver/form_store.h"

namespace arserver {

// The table and column names are spliced into the SQL because identifiers cannot be bound as
// parameters. On an empty table MAX is null, so with firstId 1 the insert computes 0 + 1 = 1; with
// a largest id of 7 it computes 8.
StoredDefinitions::StoredDefinitions(Database& db, const std::string& table,
                                     const std::string& idColumn, std::int64_t firstId)
    : m_db(db),
      m_find(db.Prepare("SELECT " + idColumn + " FROM " + table + " WHERE name = ?1")),
      m_insert(db.Prepare("INSERT INTO " + table + " (" + idColumn +
                          ", name, definition) SELECT IFNULL(MAX(" + idColumn + "), " +
                          std::to_string(firstId - 1) + ") + 1, ?1, ?2 FROM " + table)),
      m_update(db.Prepare("UPDATE " + table + " SET definition = ?2 WHERE " + idColumn + " = ?1")) {
}

std::optional<std::int64_t> StoredDefinitions::Put(const std::string& name,
                                                   const Blob& definition) {
  std::int64_t id = 0;
  bool ok = true;
  m_find.Reset();
  m_find.Bind(1, name);
  if (m_find.Step()) {
    id = m_find.Int(0);
    m_update.Reset();
    ok = m_update.Bind(1, id).BindBlob(2, definition).Run();
  } else {
    m_insert.Reset();
    ok = m_insert.Bind(1, name).BindBlob(2, definition).Run();
    id = m_db.LastInsertId();
  }
  // Ends the lookup, so that the statement does not stay open on its row after Put returns.
  m_find.Reset();
  if (!ok) return std::nullopt;
  return id;
}

std::vector<std::optional<Blob>> ReadDefinitionBlobs(Database& db, const std::string& table,
                                                     const std::vector<std::string>& names) {
  std::vector<std::optional<Blob>> result;
  if (names.empty()) {
    ForEachDefinitionBlob(db, table, [&](std::span<const std::uint8_t> blob) {
      result.emplace_back(Blob(blob.begin(), blob.end()));
    });
    return result;
  }
  // Sized up front so that a name without a row stays empty. The key from json_each is the name's
  // index in the list, so rows may arrive in any order and a name listed twice fills both places.
  result.resize(names.size());
  // One name, the usual get, needs no list to join against.
  const LentStatement select =
      db.Cached(names.size() == 1 ? "SELECT 0, definition FROM " + table + " WHERE name = ?1"
                                  : "SELECT j.key, t.definition FROM json_each(?1) j, " + table +
                                        " t WHERE t.name = j.value");
  select->Bind(1, names.size() == 1 ? names.front() : JsonArray(names));
  while (select->Step()) result[static_cast<std::size_t>(select->Int(0))] = select->Blob(1);
  return result;
}

void ForEachDefinitionBlob(Database& db, const std::string& table,
                           const std::function<void(std::span<const std::uint8_t>)>& take) {
  const LentStatement select = db.Cached("SELECT definition FROM " + table + " ORDER BY name");
  while (select->Step()) take(select->BlobView(0));
}

}  // namespace arserver
