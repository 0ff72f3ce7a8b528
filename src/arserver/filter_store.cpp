/*
 * Stores a filter in two shapes: an encoded whole, from which it is read back, and plain rows
 * derived from it for queries. Put checks the name and the forms, stores the whole to get the id,
 * and then derives the filter row, the form mapping and the action rows under that id. Reading
 * decodes the stored whole, while listing names goes by the derived rows.
 */
#include "arserver/filter_store.h"

#include "arserver/database_errors.h"
#include "arserver/definition_codec.h"
#include "arserver/expression_text.h"
#include "arvocab/ar_errors.h"

namespace arserver {

using namespace arapi;

FilterWriter::FilterWriter(Database& db)
    : m_db(db),
      m_filters(db, "sv_filter", "filterId"),
      m_mapping(db, "filter_mapping", "filterId"),
      m_actions(db),
      m_filter(db.Prepare(
          "INSERT OR REPLACE INTO filter (filterId, name, fOrder, opSet, enable, helpText, "
          "queryShort, timestamp, lastChanged, changeDiary) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)")) {}

bool FilterWriter::Put(const ARFilterDefinition& filter, ARStatusList* status) {
  // Both checks run before the first write, so a refused filter leaves the database as it was.
  if (!CheckWorkflowName("filter", filter.name, status) ||
      !m_mapping.Check(filter.name, filter.schemaList, status)) {
    return false;
  }
  const auto id = m_filters.Put(filter.name, EncodeFilter(filter));
  // A failure here can leave some of the rows written; the caller has to roll back its
  // transaction.
  if (!id || !Derive(*id, filter)) {
    AddDatabaseError(status, m_db, filter.name);
    return false;
  }
  return true;
}

// Parameters 1 to 10 follow the column list of the insert prepared in the constructor, so both
// must change together.
bool FilterWriter::Derive(std::int64_t id, const ARFilterDefinition& f) {
  m_filter.Reset();
  m_filter.Bind(1, id).Bind(2, f.name).Bind(3, f.order).Bind(4, f.opSet).Bind(5, f.enable);
  m_filter.BindTextOrNull(6, f.info.helpText).Bind(7, EncodeQualification(f.query));
  m_filter.Bind(8, f.info.timestamp).BindTextOrNull(9, f.info.lastChanged);
  m_filter.BindTextOrNull(10, f.info.changeDiary);
  // The chain stops at the first failure, leaving the later tables with their old rows.
  return m_filter.Run() && m_mapping.Write(id, f.schemaList) &&
         m_actions.Write(id, f.actionList, f.elseList);
}

std::vector<std::optional<ARFilterDefinition>> ReadFilters(Database& db,
                                                           const std::vector<std::string>& names) {
  return DecodeDefinitionBlobs<ARFilterDefinition>(ReadDefinitionBlobs(db, "sv_filter", names),
                                                     DecodeFilter);
}

std::vector<std::string> ListFilterNames(Database& db, const std::string* form,
                                         ARTimestamp changedSince) {
  return ListWorkflowNames(db, "filter", "filter_mapping", "filterId", form, changedSince);
}

}  // namespace arserver
