#pragma once
// Entry searches: a qualification as the WHERE clause of an SQL statement over a form's data
// table (T<schemaId>, one column C<fieldId> per field). Values never enter the statement: each
// stands as a "?" and is bound as a parameter, in order.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arvocab/ar_qualifier.h"
#include "arserver/expression_text.h"

namespace arserver {

/// A WHERE clause and the values to bind to its "?" marks, in order.
struct SqlWhere {
  std::string clause;  ///< empty for an empty qualification (every entry)
  std::vector<arapi::ARValueStruct> parameters;
};

/// The value of a keyword ($USER$, $TIMESTAMP$, ...) in the search being made; none when it
/// has no value there.
using KeywordValues = std::function<std::optional<arapi::ARValueStruct>(std::uint32_t keyword)>;

/// The WHERE clause (without the word WHERE) that selects the entries the qualification
/// matches. A comparison with $NULL$ becomes IS NULL or IS NOT NULL. Fails with a reason
/// (position 0) for what a stored entry cannot answer: fields of the current screen,
/// transaction and database values, status history, EXTERNAL, *QUERY*, a keyword without a
/// value, values of kinds a column cannot hold, and unknown codes.
ParseResult<SqlWhere> QualificationToSql(const arapi::ARQualifierStruct& qualifier,
                                         const KeywordValues& keywords);

/// The SQL text of a field operand (its tag, AR_FIELD or AR_FIELD_CURRENT, and its id); none
/// when the field holds no value there.
using ColumnNames =
    std::function<std::optional<std::string>(std::uint32_t tag, std::uint32_t fieldId)>;

/// As above, with the fields' columns named by columns (a join's criteria name the columns of
/// its two members); a field it names none for fails.
ParseResult<SqlWhere> QualificationToSql(const arapi::ARQualifierStruct& qualifier,
                                         const KeywordValues& keywords, const ColumnNames& columns);

}  // namespace arserver
