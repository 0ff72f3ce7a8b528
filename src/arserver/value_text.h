#pragma once
// Values as the expression language writes them: 12, 1.5, "text", $NULL$, $USER$, and
// {TYPE value} for the kinds that have no plainer spelling.

#include <string>

#include "arvocab/ar_types.h"

namespace arserver {

/// What the text writes for a part of a record it cannot spell (an unknown operation, a kind
/// of value with no text). The reader refuses it, so such a text is never read back as a
/// different record.
inline constexpr const char* kNotWritable = "n/a";

/// The text of a value; kNotWritable for a value the text cannot spell.
std::string ValueText(const arapi::ARValueStruct& value);

/// Whether the value is written as a plain number (which a minus sign before it would join).
bool IsPlainNumber(const arapi::ARValueStruct& value);

/// What follows the minus sign of a negation whose operand is a plain number, in the fewest
/// levels of nesting that read back as that negation: a negative number as it is ("-" "-5"
/// reads as the negation of -5), another integer as {INTEGER n}, another real in parentheses
/// (the text has no other spelling for it).
std::string NegatedNumberText(const arapi::ARValueStruct& value);

/// The shortest text of a real that reads back as the same real, with a point or an
/// exponent so that it does not read as an integer.
std::string RealText(double value);

}  // namespace arserver
