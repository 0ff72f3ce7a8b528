#pragma once
// Forms, fields and qualification texts shared by the tests of the expression language.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arserver/expression_text.h"
#include "arvocab/ar_qualifier.h"
#include "support/expression_catalog.h"

namespace arserver::testing {

using veltrane::testing::ExpressionCatalog;
using veltrane::testing::kHelpDesk;
using veltrane::testing::kQuotedForm;
using veltrane::testing::kWorklog;
using veltrane::testing::LongFieldName;

/// Qualification texts of Help Desk as FormatQualification writes them: every operand,
/// operator, kind of value and keyword.
std::vector<std::string> CanonicalQualifications();

/// Record builders for the tests.
arapi::ARFieldValueOrArithStruct Field(std::uint32_t tag, std::uint32_t id);
arapi::ARFieldValueOrArithStruct Value(arapi::ARValueStruct value);
arapi::ARQualifierStruct Compare(std::uint32_t op, arapi::ARFieldValueOrArithStruct a,
                                 arapi::ARFieldValueOrArithStruct b);
arapi::ARQualifierStruct Logical(std::uint32_t op, std::vector<arapi::ARQualifierStruct> operands);

/// A text that must fail to read, where and why.
struct FailureCase {
  std::string input;
  int position = 0;  ///< 1-based; 0 for any position
  const char* reason = "";
};

/// Whether a reading failed at this 1-based position (0: at any) with a reason that holds
/// these words.
::testing::AssertionResult FailsWith(bool ok, const TextError& error, int position,
                                     std::string_view reason);
template <typename T>
::testing::AssertionResult FailsWith(const ParseResult<T>& result, int position,
                                     std::string_view reason) {
  return FailsWith(result.value.has_value(), result.error, position, reason);
}

/// A text of piece repeated.
std::string Repeat(std::string_view piece, int times);

}  // namespace arserver::testing
