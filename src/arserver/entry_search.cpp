/*
 * Resolves a form name to a relation (a FROM source, its parameters and its typed columns), then
 * builds SELECT statements over it. Join forms resolve both members through the same functions, so
 * nested joins become nested subqueries that again name their columns C<id>. A search translates
 * its qualification against those columns, counts the matches and reads one page of rows; the
 * record reader takes a regular form's rows whole, as text. Parameters are bound by position, so
 * their lists must keep the order of the marks in the SQL text.
 */
#include "arserver/entry_search.h"

#include <set>

#include "arvocab/ar_errors.h"
#include "arserver/entry_values.h"
#include "arserver/expression_words.h"
#include "arserver/form_store.h"

namespace arserver {
namespace {

using namespace arapi;

// The form asked for is at depth 0, so a join at depth 7 is still built and one at depth 8
// refused. This also ends the recursion when a join names itself as a member, directly or through
// others.
constexpr int kMaxJoinDepth = 8;

std::string Column(std::uint32_t fieldId) { return 'C' + std::to_string(fieldId); }

// Declared ahead because JoinRelation and Relation call each other.
std::optional<EntryRelation> Relation(Database& db, const std::string& name, int depth,
                                      ARStatusList* status);

// Keeps a field when its type has a column type and the data table really has its column, so that
// later statements do not name a column the table lacks.
EntryRelation RegularRelation(Database& db, std::int64_t schemaId) {
  EntryRelation relation;
  relation.schemaId = schemaId;
  const std::string table = 'T' + std::to_string(schemaId);
  relation.from = QuoteIdentifier(table);
  std::set<std::string> columns;
  auto info = db.Prepare("SELECT name FROM pragma_table_info(?1)");
  // The plain table name is bound here as a value; the quoted form in relation.from is for use as
  // an identifier.
  info.Bind(1, table);
  while (info.Step()) columns.insert(info.Text(0));
  auto fields = db.Prepare("SELECT fieldId, datatype FROM field WHERE schemaId = ?1");
  fields.Bind(1, schemaId);
  while (fields.Step()) {
    const auto id = static_cast<std::uint32_t>(fields.Int(0));
    const auto type = static_cast<std::uint32_t>(fields.Int(1));
    if (EntryColumnType(type) != nullptr && (id == 1 || columns.count(Column(id)) != 0)) {
      relation.dataTypes[id] = type;
    }
  }
  // Set after the loop, so the entry id reads as text whatever type the field table gives field 1,
  // or if it has no row for it.
  relation.dataTypes[1] = AR_DATA_TYPE_CHAR;
  return relation;
}

// A join's rows: its members' rows (as relations a and b) joined on its criteria, each of its
// fields taken from the member field it maps to.
std::optional<EntryRelation> JoinRelation(Database& db, const StoredForm& join, int depth,
                                          ARStatusList* status) {
  const auto& members = join.form.schema.join;
  if (depth >= kMaxJoinDepth) {
    AddARError(
        status, ARError::BadArgument,
        join.form.name + ": joins are nested more than " + std::to_string(kMaxJoinDepth) + " deep");
    return std::nullopt;
  }
  // Both members are resolved before the criteria, because their column maps decide which fields
  // the criteria may name. A member's failure has already filled status.
  auto a = Relation(db, members.memberA, depth + 1, status);
  if (!a) return std::nullopt;
  auto b = Relation(db, members.memberB, depth + 1, status);
  if (!b) return std::nullopt;
  // AR_FIELD means a field of member a, and another tag one of member b. The prefix is needed
  // because both sides can have the same column: field 8 becomes a.C8 or b.C8.
  const auto criteria =
      QualificationToSql(members.joinQual, KeywordValues(),
                         [&](std::uint32_t tag, std::uint32_t id) -> std::optional<std::string> {
                           const EntryRelation& member = tag == AR_FIELD ? *a : *b;
                           if (member.dataTypes.count(id) == 0) return std::nullopt;
                           return std::string(tag == AR_FIELD ? "a." : "b.") + Column(id);
                         });
  if (!criteria) {
    AddARError(status, ARError::QualificationBad,
               join.form.name + ": its join criteria cannot be searched: " + criteria.error.reason);
    return std::nullopt;
  }
  EntryRelation relation;
  relation.schemaId = join.schemaId;
  relation.join = true;
  // In SQL, NULL || text is NULL, so without COALESCE an outer join's row with no match in b would
  // lose its whole id. With it, entry 5 of a alone gives "5|".
  std::string select = "SELECT COALESCE(a.C1, '') || '|' || COALESCE(b.C1, '') AS C1";
  relation.dataTypes[1] = AR_DATA_TYPE_CHAR;
  for (const auto& field : ReadAllFields(db, join.schemaId)) {
    if (field.fieldId == 1 || field.fieldMap.fieldType != AR_FIELD_JOIN) continue;
    const bool primary = field.fieldMap.schemaIndex == 0;
    const EntryRelation& member = primary ? *a : *b;
    const auto type = member.dataTypes.find(field.fieldMap.realId);
    // A field mapped to one without a column in the member stays out of dataTypes; a search that
    // asks for it then returns null.
    if (type == member.dataTypes.end()) continue;
    select += std::string(primary ? ", a." : ", b.") + Column(field.fieldMap.realId) + " AS " +
              Column(field.fieldId);
    relation.dataTypes[field.fieldId] = type->second;
  }
  // LEFT JOIN keeps the rows of a that match nothing in b. Empty criteria become ON 1, which pairs
  // each row of a with each row of b.
  const bool outer = members.option == AR_JOIN_OPTION_OUTER;
  relation.from = "(" + select + " FROM " + a->from + " a " + (outer ? "LEFT JOIN " : "JOIN ") +
                  b->from + " b ON " +
                  (criteria.value->clause.empty() ? "1" : criteria.value->clause) + ")";
  // The order follows the text of from: the marks inside a, those inside b, then the ON clause.
  // With two values from a and one from b, the first criteria value is the fourth.
  relation.parameters = std::move(a->parameters);
  const auto& criteriaValues = criteria.value->parameters;
  relation.parameters.insert(relation.parameters.end(), b->parameters.begin(), b->parameters.end());
  relation.parameters.insert(relation.parameters.end(), criteriaValues.begin(),
                             criteriaValues.end());
  return relation;
}

// Looks up the form and picks the builder by its schema type. The depth passes through unchanged;
// JoinRelation adds one for each level of members.
std::optional<EntryRelation> Relation(Database& db, const std::string& name, int depth,
                                      ARStatusList* status) {
  const auto form = ReadForm(db, name);
  if (!form) {
    AddARError(status, ARError::FormMissing, name);
    return std::nullopt;
  }
  switch (form->form.schema.schemaType) {
    case AR_SCHEMA_REGULAR:
      return RegularRelation(db, form->schemaId);
    case AR_SCHEMA_JOIN:
      return JoinRelation(db, *form, depth, status);
    default:
      AddARError(status, ARError::BadArgument,
                 name + ": only regular and join forms hold entries on this server");
      return std::nullopt;
  }
}

// A field's column as a search reads it: decimal and currency values compare as numbers.
std::string SearchColumn(std::uint32_t fieldId, std::uint32_t dataType) {
  // Compared as text, "10" would sort before "9"; the cast makes them 10.0 and 9.0.
  return IsNumberText(dataType) ? "CAST(" + Column(fieldId) + " AS REAL)" : Column(fieldId);
}

// Tells a field that exists but has no column, which a search answers with null, from an id the
// form does not have, which is an error.
bool IsFieldOf(Database& db, std::int64_t schemaId, std::uint32_t fieldId) {
  auto select = db.Prepare("SELECT 1 FROM field WHERE schemaId = ?1 AND fieldId = ?2");
  select.Bind(1, schemaId).Bind(2, fieldId);
  return select.Step();
}

// Splits a join's id at its bars: "5|7" gives 5 and 7, "5|" gives 5 and an empty id, and a nested
// join's "5|7|9" gives one flat list of three.
AREntryIdList EntryId(const std::string& c1, bool join) {
  AREntryIdList id;
  if (!join) {
    id.entryIdList.push_back(c1);
    return id;
  }
  std::size_t start = 0;
  while (true) {
    const auto bar = c1.find('|', start);
    id.entryIdList.push_back(c1.substr(start, bar == std::string::npos ? bar : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return id;
}

}  // namespace

std::optional<EntryRelation> FormEntries(Database& db, const std::string& form,
                                         ARStatusList* status) {
  return Relation(db, form, 0, status);
}

// Works in stages: relation, columns, qualification, order, count, rows. The result is assigned at
// the very end, so a failed search leaves the caller's object as it was.
bool SearchEntries(Database& db, const std::string& form, const EntrySearch& search,
                   EntrySearchResult* result, ARStatusList* status) {
  const auto relation = FormEntries(db, form, status);
  if (!relation) return false;
  const auto& types = relation->dataTypes;
  // The columns of the fields asked for; a field without one comes back null.
  std::string select = "SELECT C1";
  // Runs parallel to search.fieldIds. An empty element marks a field that added no column to the
  // SELECT, so reading the rows must not advance the column for it.
  std::vector<std::optional<std::uint32_t>> wanted;
  for (const auto id : search.fieldIds) {
    const auto type = types.find(id);
    if (type != types.end()) {
      select += ", " + Column(id);
      wanted.emplace_back(type->second);
    } else if (IsFieldOf(db, relation->schemaId, id)) {
      wanted.emplace_back(std::nullopt);
    } else {
      AddARError(status, ARError::FieldMissing, form + ": " + std::to_string(id));
      return false;
    }
  }
  const auto where =
      QualificationToSql(search.qualifier, search.keywords,
                         [&](std::uint32_t tag, std::uint32_t id) -> std::optional<std::string> {
                           const auto type = types.find(id);
                           if (tag != AR_FIELD || type == types.end()) return std::nullopt;
                           return SearchColumn(id, type->second);
                         });
  if (!where) {
    AddARError(status, ARError::QualificationBad, where.error.reason);
    return false;
  }
  // Shared by the count and the row query, so both apply the same conditions and take the same
  // parameters.
  const std::string from = " FROM " + relation->from +
                           (where.value->clause.empty() ? "" : " WHERE " + where.value->clause);
  std::string order = " ORDER BY ";
  for (const auto& sort : search.sortList.sortList) {
    const auto type = types.find(sort.fieldId);
    if (type == types.end()) {
      // A field without a column would be null in each row and cannot change the order, so it is
      // skipped.
      if (IsFieldOf(db, relation->schemaId, sort.fieldId)) continue;
      AddARError(status, ARError::FieldMissing, form + ": " + std::to_string(sort.fieldId));
      return false;
    }
    order += SearchColumn(sort.fieldId, type->second) +
             (sort.sortOrder == AR_SORT_DESCENDING ? " DESC, " : " ASC, ");
  }
  // The entry id breaks ties. Without it, entries with equal sort values could change places
  // between two searches, and pages cut by LIMIT and OFFSET could repeat or miss some.
  order += "C1";

  int index = 1;
  // The relation's values come first because FROM stands before WHERE. Afterwards index is the
  // next free mark: with two relation values and one from the qualification, LIMIT is bound at 4
  // and OFFSET at 5.
  const auto bindAll = [&](Statement& statement) {
    index = 1;
    for (const auto* list : {&relation->parameters, &where.value->parameters}) {
      for (const auto& value : *list) BindValue(statement, index++, value);
    }
  };
  auto count = db.Prepare("SELECT COUNT(*)" + from);
  bindAll(count);
  if (!count.Step()) {
    AddARError(status, ARError::SqlFailed, form + ": " + count.Error());
    return false;
  }
  EntrySearchResult found;
  // Counted without LIMIT: 250 matches with maxRetrieve 50 give numMatches 250 and at most 50
  // entries.
  found.numMatches = static_cast<unsigned>(count.Int(0));
  auto rows = db.Prepare(select + from + order + " LIMIT ? OFFSET ?");
  bindAll(rows);
  // SQLite takes a negative LIMIT as no limit.
  rows.Bind(index++, search.maxRetrieve == 0 ? -1 : static_cast<std::int64_t>(search.maxRetrieve));
  rows.Bind(index, static_cast<std::int64_t>(search.firstRetrieve));
  while (rows.Step()) {
    AREntryListFieldValueStruct entry;
    entry.entryId = EntryId(rows.Text(0), relation->join);
    int column = 1;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      ARFieldValueStruct value{search.fieldIds[i], ARValueStruct::Null()};
      if (wanted[i]) value.value = ColumnValue(rows, column++, *wanted[i]);
      entry.entryValues.fieldValueList.push_back(std::move(value));
    }
    found.entries.entryList.push_back(std::move(entry));
  }
  // Step also ends the loop on a failure, so the error text is what tells a broken read from the
  // last row. The rows read so far are dropped.
  if (!rows.Error().empty()) {
    AddARError(status, ARError::SqlFailed, form + ": " + rows.Error());
    return false;
  }
  if (result != nullptr) *result = std::move(found);
  return true;
}

// The returned function holds its own copies of the arguments, and now is fixed, so the time
// keywords agree throughout one search.
KeywordValues SearchKeywords(const std::string& user, const std::string& server,
                             const std::string& form, ARTimestamp now) {
  return [=](std::uint32_t keyword) -> std::optional<ARValueStruct> {
    const auto code = KeywordCode;
    if (keyword == code("USER")) return ARValueStruct::Char(user);
    if (keyword == code("SCHEMA")) return ARValueStruct::Char(form);
    if (keyword == code("SERVER")) return ARValueStruct::Char(server);
    if (keyword == code("TIMESTAMP") || keyword == code("TIME") ||
        keyword == code("SERVERTIMESTAMP")) {
      return ARValueStruct::Number(AR_DATA_TYPE_TIME, now);
    }
    // Removes the seconds since midnight: 200000 - 200000 % 86400 = 200000 - 27200 = 172800.
    if (keyword == code("DATE")) return ARValueStruct::Number(AR_DATA_TYPE_TIME, now - now % 86400);
    return std::nullopt;
  };
}

std::optional<std::vector<EntryRecord>> ReadEntryRecords(Database& db, const std::string& form,
                                                         ARStatusList* status) {
  const auto relation = FormEntries(db, form, status);
  if (!relation) return std::nullopt;
  if (relation->join) {
    AddARError(status, ARError::BadArgument, form + ": a join keeps no entries of its own");
    return std::nullopt;
  }
  std::string select = "SELECT C1";
  // The SELECT list and the reading loop below walk the same map and both skip field 1, which
  // keeps column in step with the field ids.
  for (const auto& [id, type] : relation->dataTypes) {
    if (id != 1) select += ", " + Column(id);
  }
  // Nothing to bind: joins were refused above, and a regular form's relation has no parameters.
  auto rows = db.Prepare(select + " FROM " + relation->from + " ORDER BY C1");
  std::vector<EntryRecord> records;
  while (rows.Step()) {
    EntryRecord record{form, {{1, rows.Text(0)}}};
    int column = 1;
    for (const auto& [id, type] : relation->dataTypes) {
      if (id == 1) continue;
      const auto value = ColumnValue(rows, column++, type);
      if (value.dataType != AR_DATA_TYPE_NULL)
        record.values.emplace_back(id, EntryValueText(value));
    }
    records.push_back(std::move(record));
  }
  if (!rows.Error().empty()) {
    AddARError(status, ARError::SqlFailed, form + ": " + rows.Error());
    return std::nullopt;
  }
  return records;
}

}  // namespace arserver
