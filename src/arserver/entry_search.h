#pragma once
// Reading a form's entries: its rows as one relation (a regular form's data table, or a
// join's rows joined from its members' at the time of the search), searched through a
// qualification turned into parameterised SQL. No value is ever written into a statement.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "arvocab/ar_definitions.h"
#include "arvocab/ar_entries.h"
#include "arserver/entry_record.h"
#include "arserver/qualification_sql.h"
#include "arserver/sqlite_database.h"

namespace arserver {

/// The relation a form's entries are read from: the column C1 (the entry id; a join's member
/// ids joined by "|") and a column C<fieldId> for each field that holds values.
struct EntryRelation {
  std::int64_t schemaId = 0;
  std::string from;                                  ///< a table name or a parenthesised SELECT
  std::vector<arapi::ARValueStruct> parameters;      ///< bound, in order, to the marks of from
  std::map<std::uint32_t, std::uint32_t> dataTypes;  ///< field id -> data type (1 included)
  bool join = false;
};

/// The relation of a regular or join form. None and a status for a missing form (303), a form
/// of another type (it holds no entries), joins nested more than 8 deep, or a join whose
/// criteria name fields that hold no values.
std::optional<EntryRelation> FormEntries(Database& db, const std::string& form,
                                         arapi::ARStatusList* status);

/// What an entry search asks for.
struct EntrySearch {
  arapi::ARQualifierStruct qualifier;   ///< empty: every entry
  std::vector<std::uint32_t> fieldIds;  ///< the fields whose values come back, in this order
  arapi::ARSortList sortList;           ///< then by entry id
  unsigned firstRetrieve = 0;           ///< entries to skip
  unsigned maxRetrieve = 0;             ///< 0: every entry
  KeywordValues keywords;               ///< the keywords' values in this search
};

struct EntrySearchResult {
  arapi::AREntryListFieldValueList entries;
  unsigned numMatches = 0;  ///< how many entries the qualification matches
};

/// Searches a form's entries. A field asked for that holds no values (a trim field) comes back
/// null. False and a status: FormEntries' failures, a field asked for or sorted by that the
/// form does not have (314), a qualification an entry cannot answer (QualificationBad with
/// the reason), or the database failing.
bool SearchEntries(Database& db, const std::string& form, const EntrySearch& search,
                   EntrySearchResult* result, arapi::ARStatusList* status);

/// The keywords an entry search knows: $USER$ (who searches), $SCHEMA$ (the form), $SERVER$,
/// $TIMESTAMP$, $TIME$ and $SERVERTIMESTAMP$ (now), $DATE$ (today at midnight, UTC).
KeywordValues SearchKeywords(const std::string& user, const std::string& server,
                             const std::string& form, arapi::ARTimestamp now);

/// Every entry of a regular form by Request ID, each with its values that are not null as
/// text, by field id; none and a status when the form is missing or not a regular form.
std::optional<std::vector<EntryRecord>> ReadEntryRecords(Database& db, const std::string& form,
                                                         arapi::ARStatusList* status);

}  // namespace arserver
