/*
 * Picks the plainest spelling for a value by its data type. ValueText handles the types that have
 * a spelling of their own and hands the rest to TypedText, which writes {TYPE value}, or
 * kNotWritable when the type has no word. An integer outside 32 bits and a keyword without a name
 * also go that way. NegatedNumberText starts from ValueText's result.
 */
#include "arserver/value_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "arserver/expression_fields.h"
#include "arserver/expression_words.h"
#include "arvocab/ar_quoting.h"

namespace arserver {
namespace {

bool FitsInteger(std::int64_t value) {
  return value >= std::numeric_limits<std::int32_t>::min() &&
         value <= std::numeric_limits<std::int32_t>::max();
}

std::string TypedText(const arapi::ARValueStruct& value) {
  const auto word = TypedValueByType(value.dataType);
  if (!word) return kNotWritable;
  const std::string content =
      word->text ? arapi::QuoteString(value.charVal) : std::to_string(value.intVal);
  return '{' + std::string(word->name) + " " + content + "}";
}

}  // namespace

std::string RealText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // std::to_chars writes 3.0 as "3", which would read as an integer, so it becomes "3.0"; "1e+30"
  // already has an exponent and stays. The value must be finite, which ValueText checks before it
  // calls.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

bool IsPlainNumber(const arapi::ARValueStruct& value) {
  if (value.dataType == arapi::AR_DATA_TYPE_INTEGER) return FitsInteger(value.intVal);
  return value.dataType == arapi::AR_DATA_TYPE_REAL && std::isfinite(value.realVal);
}

std::string NegatedNumberText(const arapi::ARValueStruct& value) {
  const std::string text = ValueText(value);
  if (text.starts_with('-')) return text;
  if (value.dataType == arapi::AR_DATA_TYPE_INTEGER) return "{INTEGER " + text + "}";
  return "(" + text + ")";
}

std::string ValueText(const arapi::ARValueStruct& value) {
  switch (value.dataType) {
    case arapi::AR_DATA_TYPE_NULL:
      return "$NULL$";
    case arapi::AR_DATA_TYPE_KEYWORD:
      // The range check comes before the cast, which would otherwise wrap a larger number round to
      // another keyword's.
      if (value.intVal >= 0 && value.intVal <= std::numeric_limits<std::uint32_t>::max()) {
        if (auto name = KeywordName(static_cast<std::uint32_t>(value.intVal))) {
          return '$' + std::string(*name) + "$";
        }
      }
      break;
    case arapi::AR_DATA_TYPE_INTEGER:
      if (FitsInteger(value.intVal)) return std::to_string(value.intVal);
      break;
    case arapi::AR_DATA_TYPE_REAL:
      return std::isfinite(value.realVal) ? RealText(value.realVal) : kNotWritable;
    case arapi::AR_DATA_TYPE_CHAR:
      return arapi::QuoteString(value.charVal);
    default:
      break;
  }
  return TypedText(value);
}

}  // namespace arserver
