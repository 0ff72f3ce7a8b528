// The stored form of qualifications (EncodeQualification, DecodeQualification).
//
// Like the server's own encoded qualifications, the stored form is the record tree written
// depth first as items separated by backslashes: each record starts with its code, and the
// code says which items follow.
//
//   stored     := ""                              no qualification
//               | condition
//   condition  := "0"                             an absent condition (an operand of AND, OR, NOT)
//               | "1\" condition "\" condition     AND
//               | "2\" condition "\" condition     OR
//               | "3\" condition                  NOT
//               | "4\" relop "\" operand "\" operand   a comparison (relop: AR_REL_OP_*)
//               | "5\" fieldId                    EXTERNAL(field)
//   operand    := ("1" | "50" | "51" | "99") "\" fieldId      a field (form, TR., DB., screen)
//               | "2\" value
//               | "3\" arithop "\" operand "\" operand       arithmetic (arithop 1 to 5)
//               | "3\6\" operand                            a negation
//               | "4\" state "\" userOrTime                 status history
//               | "5\" count { "\" value }                   a value set
//               | "52\" number                              a local variable
//               | "53"                                      *QUERY*
//   value      := type [ "\" content ]          by data type: none for null and the display
//                                             types; a signed decimal for keyword, integer,
//                                             enum, time, bit mask, date, time of day and
//                                             unsigned; a real as its shortest exact text; a
//                                             "text" for character, diary, decimal and currency;
//                                             hexadecimal digits for bytes and attachments.
//
// Example: 'Status' = "New" AND 'Priority' > 2 is 1\4\1\1\7\2\4\"New"\4\2\1\536870913\2\2\2
// (here "New" is a text, not a selection value).
//
// A "text" is written between double quotes. Inside it \\ stands for a backslash, \" for a
// double quote, \n \r \t for line feed, carriage return and tab, and \xHH for any other control
// byte and for bytes that are no valid UTF-8; every other character, percent signs and
// non-ASCII letters included, stands as it is. So the stored form is always one line of valid
// UTF-8, and a backslash outside a text always separates two items.
//
// Codes that decide what follows (operations, operand tags, arithmetic operators and data
// types) must be known to the reader; other members (comparison operators, ids, numbers) are
// kept whatever they hold. The reader refuses anything else with a reason and its position,
// and records nested deeper than kMaxExpressionDepth.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arserver/expression_fields.h"
#include "arserver/expression_parser.h"
#include "arserver/expression_text.h"
#include "arserver/expression_tokenizer.h"
#include "arserver/value_text.h"
#include "arvocab/ar_excerpt.h"

namespace arserver {

using arapi::ARFieldValueOrArithStruct;
using arapi::ARQualifierStruct;
using arapi::ARValueStruct;

namespace {

enum class Content { None, Integer, Real, Text, Bytes };

std::optional<Content> ContentOf(std::uint32_t dataType) {
  switch (dataType) {
    case arapi::AR_DATA_TYPE_NULL:
    case arapi::AR_DATA_TYPE_TRIM:
    case arapi::AR_DATA_TYPE_CONTROL:
    case arapi::AR_DATA_TYPE_TABLE:
    case arapi::AR_DATA_TYPE_COLUMN:
    case arapi::AR_DATA_TYPE_PAGE:
    case arapi::AR_DATA_TYPE_PAGE_HOLDER:
    case arapi::AR_DATA_TYPE_ATTACH_POOL:
    case arapi::AR_DATA_TYPE_VIEW:
    case arapi::AR_DATA_TYPE_DISPLAY:
      return Content::None;
    case arapi::AR_DATA_TYPE_KEYWORD:
    case arapi::AR_DATA_TYPE_INTEGER:
    case arapi::AR_DATA_TYPE_ENUM:
    case arapi::AR_DATA_TYPE_TIME:
    case arapi::AR_DATA_TYPE_BITMASK:
    case arapi::AR_DATA_TYPE_DATE:
    case arapi::AR_DATA_TYPE_TIME_OF_DAY:
    case arapi::AR_DATA_TYPE_ULONG:
      return Content::Integer;
    case arapi::AR_DATA_TYPE_REAL:
      return Content::Real;
    case arapi::AR_DATA_TYPE_CHAR:
    case arapi::AR_DATA_TYPE_DIARY:
    case arapi::AR_DATA_TYPE_DECIMAL:
    case arapi::AR_DATA_TYPE_CURRENCY:
      return Content::Text;
    case arapi::AR_DATA_TYPE_BYTES:
    case arapi::AR_DATA_TYPE_ATTACH:
      return Content::Bytes;
    default:
      return std::nullopt;
  }
}

constexpr char kHexDigits[] = "0123456789abcdef";

// The length of the valid UTF-8 sequence at the start of text, 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  std::uint32_t minimum = 0;
  std::uint32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code >= minimum && code <= 0x10FFFF && !surrogate ? length : 0;
}

void AppendHexByte(unsigned char byte, std::string& out) {
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0x0F];
}

void EncodeText(std::string_view text, std::string& out) {
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const std::size_t length = Utf8SequenceLength(text.substr(i));
      if (length > 0) {
        out += text.substr(i, length);
        i += length;
        continue;
      }
    }
    ++i;
    switch (c) {
      case '\\':
        out += "\\\\";
        continue;
      case '"':
        out += "\\\"";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      default:
        break;
    }
    if (c < 0x20 || c == 0x7F || c >= 0x80) {
      out += "\\x";
      AppendHexByte(c, out);
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

void EncodeValue(const ARValueStruct& value, std::string& out) {
  out += std::to_string(value.dataType);
  const auto content = ContentOf(value.dataType);
  if (!content || *content == Content::None) return;
  out += '\\';
  switch (*content) {
    case Content::Integer:
      out += std::to_string(value.intVal);
      break;
    case Content::Real: {
      char buffer[64];
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.realVal);
      out.append(buffer, result.ptr);
      break;
    }
    case Content::Text:
      EncodeText(value.charVal, out);
      break;
    case Content::Bytes:
      for (std::uint8_t byte : value.bytes) AppendHexByte(byte, out);
      break;
    case Content::None:
      break;
  }
}

void EncodeOperand(const ARFieldValueOrArithStruct& operand, std::string& out) {
  out += std::to_string(operand.tag);
  if (IsFieldTag(operand.tag) || operand.tag == arapi::AR_LOCAL_VARIABLE) {
    out += '\\' + std::to_string(operand.fieldId);
  } else if (operand.tag == arapi::AR_VALUE) {
    out += '\\';
    EncodeValue(operand.value, out);
  } else if (operand.tag == arapi::AR_ARITHMETIC) {
    out += '\\' + std::to_string(operand.arithOperation);
    // A negation has one operand; any other operator two. A record short of operands is
    // written with default ones rather than read past its end.
    const std::size_t count = operand.arithOperation == arapi::AR_ARITH_OP_NEGATE ? 1 : 2;
    for (std::size_t i = 0; i < count; ++i) {
      out += '\\';
      if (i < operand.arithOperands.size()) {
        EncodeOperand(operand.arithOperands[i], out);
      } else {
        EncodeOperand(ARFieldValueOrArithStruct{}, out);
      }
    }
  } else if (operand.tag == arapi::AR_STAT_HISTORY) {
    out += '\\' + std::to_string(operand.statHistory.enumVal) + '\\' +
           std::to_string(operand.statHistory.userOrTime);
  } else if (operand.tag == arapi::AR_VALUE_SET) {
    out += '\\' + std::to_string(operand.valueSet.size());
    for (const ARValueStruct& value : operand.valueSet) {
      out += '\\';
      EncodeValue(value, out);
    }
  }
}

void EncodeCondition(const ARQualifierStruct& qualifier, std::string& out) {
  out += std::to_string(qualifier.operation);
  std::size_t count = 0;
  switch (qualifier.operation) {
    case arapi::AR_COND_OP_AND:
    case arapi::AR_COND_OP_OR:
      count = 2;
      break;
    case arapi::AR_COND_OP_NOT:
      count = 1;
      break;
    case arapi::AR_COND_OP_REL_OP:
      out += '\\' + std::to_string(qualifier.relOp.operation) + '\\';
      EncodeOperand(qualifier.relOp.operand1, out);
      out += '\\';
      EncodeOperand(qualifier.relOp.operand2, out);
      return;
    case arapi::AR_COND_OP_FROM_FIELD:
      out += '\\' + std::to_string(qualifier.fieldId);
      return;
    default:
      return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    out += '\\';
    if (i < qualifier.operands.size()) {
      EncodeCondition(qualifier.operands[i], out);
    } else {
      EncodeCondition(ARQualifierStruct{}, out);
    }
  }
}

// Reads one stored form, item by item.
class Decoder {
 public:
  explicit Decoder(std::string_view text) : m_text(text) {}

  ParseResult<ARQualifierStruct> Decode() {
    ParseResult<ARQualifierStruct> result;
    ARQualifierStruct qualifier;
    if (m_text.empty() || (Condition(qualifier, 0) && AtEnd())) {
      result.value = std::move(qualifier);
    } else {
      result.error = {TextPosition(m_text, m_errorOffset), m_error};
    }
    return result;
  }

 private:
  bool Fail(std::string reason) { return FailAt(m_pos, std::move(reason)); }
  bool FailAt(std::size_t offset, std::string reason) {
    if (m_error.empty()) {
      m_error = std::move(reason);
      m_errorOffset = offset;
    }
    return false;
  }

  bool AtEnd() {
    if (m_pos == m_text.size()) return true;
    return Fail("unexpected text after the end of the qualification");
  }

  bool Separator() {
    if (m_pos < m_text.size() && m_text[m_pos] == '\\') {
      ++m_pos;
      return true;
    }
    if (m_pos >= m_text.size()) return Fail("the stored qualification ends too early");
    return Fail("expected '\\' between two items");
  }

  bool Deeper(int depth) {
    if (depth < kMaxExpressionDepth) return true;
    return Fail("the qualification is nested too deeply (more than " +
                std::to_string(kMaxExpressionDepth) + " levels)");
  }

  // The text of the item at the current position, up to the next backslash.
  std::string_view Item() const {
    const std::size_t end = m_text.find('\\', m_pos);
    return m_text.substr(m_pos,
                         end == std::string_view::npos ? std::string_view::npos : end - m_pos);
  }

  template <typename T>
  bool Number(T& value, const char* what) {
    const std::string_view item = Item();
    if (item.empty()) {
      return Fail(m_pos >= m_text.size() ? "the stored qualification ends too early"
                                         : std::string("expected ") + what);
    }
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    if (error != std::errc() || end != item.data() + item.size()) {
      return Fail(std::string("expected ") + what + ", found '" + arapi::Excerpt(item) + "'");
    }
    m_pos += item.size();
    return true;
  }

  bool Code(std::uint32_t& code, const char* what) { return Number(code, what); }

  bool Condition(ARQualifierStruct& qualifier, int depth) {
    if (!Deeper(depth)) return false;
    const std::size_t start = m_pos;
    if (!Code(qualifier.operation, "an operation code")) return false;
    switch (qualifier.operation) {
      case arapi::AR_COND_OP_NONE:
        return true;
      case arapi::AR_COND_OP_AND:
      case arapi::AR_COND_OP_OR:
        qualifier.operands.resize(2);
        return Separator() && Condition(qualifier.operands[0], depth + 1) && Separator() &&
               Condition(qualifier.operands[1], depth + 1);
      case arapi::AR_COND_OP_NOT:
        qualifier.operands.resize(1);
        return Separator() && Condition(qualifier.operands[0], depth + 1);
      case arapi::AR_COND_OP_REL_OP:
        return Separator() && Code(qualifier.relOp.operation, "a comparison operator") &&
               Separator() && Operand(qualifier.relOp.operand1, depth + 1) && Separator() &&
               Operand(qualifier.relOp.operand2, depth + 1);
      case arapi::AR_COND_OP_FROM_FIELD:
        return Separator() && Code(qualifier.fieldId, "a field id");
      default:
        return FailAt(start, "unknown operation " + std::to_string(qualifier.operation));
    }
  }

  bool Operand(ARFieldValueOrArithStruct& operand, int depth) {
    if (!Deeper(depth)) return false;
    const std::size_t start = m_pos;
    if (!Code(operand.tag, "an operand kind")) return false;
    if (IsFieldTag(operand.tag)) return Separator() && Code(operand.fieldId, "a field id");
    switch (operand.tag) {
      case arapi::AR_VALUE:
        return Separator() && Value(operand.value);
      case arapi::AR_ARITHMETIC:
        return Separator() && Arithmetic(operand, depth);
      case arapi::AR_STAT_HISTORY:
        return Separator() && Code(operand.statHistory.enumVal, "a status value") && Separator() &&
               Code(operand.statHistory.userOrTime, "USER (1) or TIME (2)");
      case arapi::AR_VALUE_SET:
        return Separator() && ValueSet(operand.valueSet);
      case arapi::AR_LOCAL_VARIABLE:
        return Separator() && Code(operand.fieldId, "a variable number");
      case arapi::AR_QUERY:
        return true;
      default:
        return FailAt(start, "unknown operand kind " + std::to_string(operand.tag));
    }
  }

  bool Arithmetic(ARFieldValueOrArithStruct& operand, int depth) {
    const std::size_t start = m_pos;
    if (!Code(operand.arithOperation, "an arithmetic operator")) return false;
    std::size_t count = 2;
    if (operand.arithOperation == arapi::AR_ARITH_OP_NEGATE) {
      count = 1;
    } else if (operand.arithOperation < arapi::AR_ARITH_OP_ADD ||
               operand.arithOperation > arapi::AR_ARITH_OP_MODULO) {
      return FailAt(start, "unknown arithmetic operator " + std::to_string(operand.arithOperation));
    }
    operand.arithOperands.resize(count);
    for (ARFieldValueOrArithStruct& inner : operand.arithOperands) {
      if (!Separator() || !Operand(inner, depth + 1)) return false;
    }
    return true;
  }

  bool ValueSet(std::vector<ARValueStruct>& values) {
    const std::size_t start = m_pos;
    std::uint64_t count = 0;
    if (!Number(count, "the number of values")) return false;
    // Each value takes at least two characters, so a count larger than that is damage, not
    // a reason to reserve memory.
    if (count > (m_text.size() - m_pos) / 2) {
      return FailAt(start,
                    "the value count " + std::to_string(count) + " is larger than the rest holds");
    }
    values.resize(static_cast<std::size_t>(count));
    for (ARValueStruct& value : values) {
      if (!Separator() || !Value(value)) return false;
    }
    return true;
  }

  bool Value(ARValueStruct& value) {
    const std::size_t start = m_pos;
    if (!Code(value.dataType, "a data type")) return false;
    const auto content = ContentOf(value.dataType);
    if (!content) return FailAt(start, "unknown data type " + std::to_string(value.dataType));
    switch (*content) {
      case Content::None:
        return true;
      case Content::Integer:
        return Separator() && Number(value.intVal, "a whole number");
      case Content::Real:
        return Separator() && Number(value.realVal, "a real number");
      case Content::Text:
        return Separator() && Text(value.charVal);
      case Content::Bytes:
        return Separator() && Bytes(value.bytes);
    }
    return false;
  }

  bool Text(std::string& text) {
    if (m_pos >= m_text.size()) return Fail("the stored qualification ends too early");
    if (m_text[m_pos] != '"') return Fail("expected a text in double quotes");
    const std::size_t start = m_pos++;
    while (m_pos < m_text.size()) {
      const char c = m_text[m_pos];
      if (c == '"') {
        ++m_pos;
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
        return Fail("a control character inside a text must be escaped");
      }
      if (c != '\\') {
        text += c;
        ++m_pos;
        continue;
      }
      if (!Escape(text)) return false;
    }
    return FailAt(start, "missing closing double quote of the text that starts here");
  }

  bool Escape(std::string& text) {
    const std::size_t start = m_pos++;
    if (m_pos >= m_text.size()) return FailAt(start, "a text ends inside an escape");
    const char c = m_text[m_pos++];
    switch (c) {
      case '\\':
      case '"':
        text += c;
        return true;
      case 'n':
        text += '\n';
        return true;
      case 'r':
        text += '\r';
        return true;
      case 't':
        text += '\t';
        return true;
      case 'x': {
        unsigned value = 0;
        const std::string_view digits = m_text.substr(m_pos, 2);
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
        if (digits.size() != 2 || error != std::errc() || end != digits.data() + 2) {
          return FailAt(start, "\\x must be followed by two hexadecimal digits");
        }
        text += static_cast<char>(value);
        m_pos += 2;
        return true;
      }
      default:
        return FailAt(start, std::string("unknown escape \\") + c + " in a text");
    }
  }

  bool Bytes(std::vector<std::uint8_t>& bytes) {
    const std::string_view item = Item();
    if (item.size() % 2 != 0) return Fail("bytes must be pairs of hexadecimal digits");
    for (std::size_t i = 0; i < item.size(); i += 2) {
      unsigned value = 0;
      const auto [end, error] = std::from_chars(item.data() + i, item.data() + i + 2, value, 16);
      if (error != std::errc() || end != item.data() + i + 2) {
        m_pos += i;
        return Fail("bytes must be pairs of hexadecimal digits");
      }
      bytes.push_back(static_cast<std::uint8_t>(value));
    }
    m_pos += item.size();
    return true;
  }

  std::string_view m_text;
  std::size_t m_pos = 0;
  std::string m_error;
  std::size_t m_errorOffset = 0;
};

}  // namespace

std::string EncodeQualification(const ARQualifierStruct& qualifier) {
  std::string out;
  if (qualifier.operation != arapi::AR_COND_OP_NONE) EncodeCondition(qualifier, out);
  return out;
}

ParseResult<ARQualifierStruct> DecodeQualification(std::string_view encoded) {
  return Decoder(encoded).Decode();
}

}  // namespace arserver
