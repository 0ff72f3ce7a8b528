/*
 * Supplies the expression tests with qualification texts, small builders for the records those
 * texts stand for, and a check that a reading failed in the expected way. The texts are meant to
 * survive reading and writing without a change, and the builders leave unnamed members at their
 * defaults so that records can be compared as a whole.
 */
#include "expression_fixture.h"

#include "arserver/expression_words.h"

namespace arserver::testing {

// A text belongs here only if the writer gives back exactly the same characters. That is why
// parentheses appear just where they carry meaning: 'Priority' - (1 - 2) differs from 'Priority' -
// 1 - 2, and a right-hand group such as 1 AND (2 AND 3) is kept apart from the plain chain.
// Spellings that read well but are written differently belong in a test of their own.
std::vector<std::string> CanonicalQualifications() {
  std::vector<std::string> texts = {
      // Comparisons and selection values.
      R"('Status' = "New")",
      R"('Short Description' = "New")",
      R"("Assigned" = 'Status')",
      R"('Priority' != 2)",
      R"('Priority' < 2)",
      R"('Priority' <= 2)",
      R"('Priority' > 2)",
      R"('Priority' >= 2)",
      R"('Submitter' LIKE "%smith%")",
      R"('Status' = {ENUM 9})",
      R"('Status' = {CHAR "New"})",
      R"('Urgency' = "1-Critical")",
      R"('Priority' IN (1, 2, -3))",
      R"('Short Description' IN ("a", $NULL$))",
      R"('Priority' IN ())",
      // AND, OR, NOT and their parentheses.
      R"('Status' = "New" AND ('Priority' > 2 OR 'Urgent' = 1))",
      R"('Status' = "New" OR 'Priority' > 2 AND 'Urgent' = 1)",
      R"(('Status' = "New" OR 'Priority' > 2) AND 'Urgent' = 1)",
      R"('Priority' = 1 AND 'Priority' = 2 AND 'Priority' = 3)",
      R"('Priority' = 1 AND ('Priority' = 2 AND 'Priority' = 3))",
      R"('Priority' = 1 OR ('Priority' = 2 OR 'Priority' = 3))",
      R"(NOT 'Status' = "Closed")",
      R"(NOT ('Status' = "Closed" AND 'Priority' = 1))",
      R"(NOT NOT 'Priority' = 1)",
      R"(NOT 'Priority' = 1 AND 'Urgent' = 1)",
      // Arithmetic.
      R"('Priority' * 2 + 1 > 'Urgent' % 3)",
      R"(('Priority' + 1) * 2 = 4)",
      R"('Priority' - (1 - 2) = 0)",
      R"('Priority' - 1 - 2 = 0)",
      R"('Priority' / 2 / 3 = 'Priority' / (2 / 3))",
      R"(-'Priority' = -5)",
      R"(-{INTEGER 5} = 'Priority')",
      R"(--5 = 'Priority')",
      R"(-(1.5) = 'Priority')",
      R"(--1.5 = 'Priority')",
      R"('Priority' - -5 = 1)",
      R"(--'Priority' = 1)",
      R"(-('Priority' + 1) * 2 = 0)",
      R"(-2147483648 < 2147483647)",
      // Reals and other kinds of value.
      R"('Priority' > 1.5)",
      R"('Priority' > 1.0)",
      R"('Priority' < 1e+300)",
      R"('Priority' > -2.5e-07)",
      R"('Create Date' > {TIME 1700000000})",
      R"('Create Date' > {DATE 738000})",
      R"('Priority' = {DECIMAL "1.50"})",
      R"('Priority' = {CURRENCY "12.00 USD"})",
      R"('Priority' = {ULONG 4294967295})",
      R"('Priority' = {INTEGER 99999999999})",
      R"('Priority' = {BITMASK 5})",
      R"('Priority' = {TIMEOFDAY 3600})",
      R"('Short Description' = {KEYWORD 99})",
      R"('Short Description' != $NULL$)",
      R"('Short Description' = "say ""hi"" to C:\temp$\x, 100% ünïcödé")",
      "'Short Description' = \"two\nlines\ttab\"",
      // Fields of every kind.
      R"($Short Description$ = 'Short Description')",
      R"('TR.Status' != 'DB.Status')",
      R"('TR.TR.Status' = 'DB.Priority')",
      R"('O''Brien''s Note' = "x")",
      R"('Cost $\' = 1 AND $536870916$ = 2)",
      R"($536870917$ = $USER$)",
      R"('USER' = 1)",
      R"('123' = 1)",
      R"('536870919' = 1)",
      R"('Bemerkung Straße' = "ß")",
      R"('100% done' = 1)",
      R"('999' = 1 AND $998$ = 2)",
      '\'' + LongFieldName() + "' = 1",
      // Status history, EXTERNAL, *QUERY*.
      R"('Status History'.New.TIME > $TIMESTAMP$)",
      R"('Status History'."Work In Progress".USER = $USER$)",
      R"('Status History'.9.USER = "x")",
      R"(EXTERNAL($Qualification$))",
      R"('Priority' = 1 AND EXTERNAL($536870999$))",
      R"('Request ID' = *QUERY*)",
  };
  // Keywords come from the table itself, so one added there is tested without a change to the list
  // above. The name is made a std::string first so that + can join it to the literals.
  for (const CodeWord& keyword : Keywords()) {
    texts.push_back("'Short Description' = $" + std::string(keyword.name) + "$");
  }
  return texts;
}

// The tag decides how the id is read: the same number can mean the stored field, its transaction
// or database value, or a field of the current screen.
arapi::ARFieldValueOrArithStruct Field(std::uint32_t tag, std::uint32_t id) {
  return {.tag = tag, .fieldId = id};
}

// The value is taken by copy and moved in, so a caller can pass a temporary or keep its own.
arapi::ARFieldValueOrArithStruct Value(arapi::ARValueStruct value) {
  return {.tag = arapi::AR_VALUE, .value = std::move(value)};
}

// Operand a is the left side and b the right side. The order matters to equality, so 'Priority' >
// 2 and 2 < 'Priority' are different records.
arapi::ARQualifierStruct Compare(std::uint32_t op, arapi::ARFieldValueOrArithStruct a,
                                 arapi::ARFieldValueOrArithStruct b) {
  arapi::ARQualifierStruct q;
  q.operation = arapi::AR_COND_OP_REL_OP;
  q.relOp = {op, std::move(a), std::move(b)};
  return q;
}

// The operands keep the order given. AND and OR are used with two of them and NOT with one, but
// nothing here checks the count against op.
arapi::ARQualifierStruct Logical(std::uint32_t op, std::vector<arapi::ARQualifierStruct> operands) {
  arapi::ARQualifierStruct q;
  q.operation = op;
  q.operands = std::move(operands);
  return q;
}

::testing::AssertionResult FailsWith(bool ok, const TextError& error, int position,
                                     std::string_view reason) {
  // A reading that succeeded is reported first, before the error is looked at.
  if (ok) return ::testing::AssertionFailure() << "it did not fail";
  // The reason needs only to contain the words, so a test can quote the telling part of a longer
  // message. Empty words match whatever the reason is.
  if ((position != 0 && error.position != position) ||
      error.reason.find(reason) == std::string::npos) {
    // The message gives the position and reason found, and the caller adds the input with <<,
    // since the expected values alone would not show which case broke.
    return ::testing::AssertionFailure()
           << "it failed at " << error.position << ": " << error.reason;
  }
  return ::testing::AssertionSuccess();
}

// Repeat("NOT ", 2) gives "NOT NOT ", with whatever spacing the piece brings. Zero or fewer times
// gives an empty text.
std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

}  // namespace arserver::testing
