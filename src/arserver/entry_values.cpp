/*
 * Moves field values between definition text, ARValueStruct, and SQLite parameters and columns.
 * StorageOf decides which member of the struct carries a value and which kind of column keeps it,
 * so what BindValue writes ColumnValue can read back with the same data type. ParseEntryValue is
 * where syntax and ranges are checked, with WholeNumberRange giving the limits of the integer
 * types. BindValue, ColumnValue and EntryValueText check neither, so a value built without parsing
 * must already fit its type.
 */
#include "arserver/entry_values.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "arserver/base64_codec.h"
#include "arserver/diary_codec.h"
#include "arserver/value_text.h"

namespace arserver {
namespace {

using namespace arapi;

// The range of whole numbers a data type takes.
struct Range {
  // Both ends are inclusive.
  std::int64_t low;
  std::int64_t high;
  // Says what the type takes; it becomes the reason when a text is refused.
  const char* what;
};

// An empty result sends ParseEntryValue on to its own switch. Keywords are stored as integers but
// have no range here, so a text is never read as one.
std::optional<Range> WholeNumberRange(std::uint32_t dataType) {
  constexpr std::int64_t kInt32Low = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kInt32High = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kUint32High = std::numeric_limits<std::uint32_t>::max();
  switch (dataType) {
    case AR_DATA_TYPE_INTEGER:
      return Range{kInt32Low, kInt32High, "a whole number"};
    case AR_DATA_TYPE_ENUM:
      return Range{0, kUint32High, "the number of a selection (0 or more)"};
    case AR_DATA_TYPE_TIME:
      return Range{0, kUint32High, "a time in seconds since 1970"};
    case AR_DATA_TYPE_BITMASK:
    case AR_DATA_TYPE_ULONG:
      return Range{0, kUint32High, "a whole number of 0 or more"};
    case AR_DATA_TYPE_DATE:
      return Range{0, kInt32High, "a Julian day number"};
    case AR_DATA_TYPE_TIME_OF_DAY:
      return Range{0, 86399, "seconds since midnight (0 to 86399)"};
    default:
      return std::nullopt;
  }
}

// Needs digits before the point and, if there is a point, after it. For "-12.50" digits is 1, the
// first loop stops at the point at 3, fraction is 4 and the scan ends at 6, the full size. "12."
// and ".5" fail, as do exponents and blanks.
bool IsDecimal(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t digits = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == digits) return false;
  if (i == text.size()) return true;
  if (text[i] != '.') return false;
  const std::size_t fraction = ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  return i > fraction && i == text.size();
}

// A currency value: a decimal number, then a blank and a three-letter currency code.
bool IsCurrency(std::string_view text) {
  // Splits at the first blank: "49.90 EUR" gives the amount "49.90" and the code "EUR". A second
  // blank would become part of the code, make it four characters long and have it refused.
  const auto blank = text.find(' ');
  // The code may be left out: an amount alone is accepted.
  if (blank == std::string_view::npos) return IsDecimal(text);
  const std::string_view code = text.substr(blank + 1);
  if (code.size() != 3) return false;
  for (const char c : code) {
    if (c < 'A' || c > 'Z') return false;
  }
  return IsDecimal(text.substr(0, blank));
}

// Returns false in every case, so a caller can refuse and leave in one statement; reason may be
// null.
bool Refuse(std::string* reason, const char* what) {
  if (reason != nullptr) *reason = what;
  return false;
}

// How a data type's values are kept: the one choice the column, the binding and the reading
// follow.
enum class Storage { None, Integer, Real, Text, Bytes };

// A new data type must be added here as well as to the parser. Left in the default case it gets no
// column, is bound as NULL and reads back as the null value.
Storage StorageOf(std::uint32_t dataType) {
  switch (dataType) {
    case AR_DATA_TYPE_INTEGER:
    case AR_DATA_TYPE_ENUM:
    case AR_DATA_TYPE_TIME:
    case AR_DATA_TYPE_BITMASK:
    case AR_DATA_TYPE_DATE:
    case AR_DATA_TYPE_TIME_OF_DAY:
    case AR_DATA_TYPE_ULONG:
    case AR_DATA_TYPE_KEYWORD:
      return Storage::Integer;
    case AR_DATA_TYPE_REAL:
      return Storage::Real;
    case AR_DATA_TYPE_CHAR:
    case AR_DATA_TYPE_DIARY:
    case AR_DATA_TYPE_DECIMAL:
    case AR_DATA_TYPE_CURRENCY:
      return Storage::Text;
    case AR_DATA_TYPE_ATTACH:
    case AR_DATA_TYPE_BYTES:
      return Storage::Bytes;
    default:
      return Storage::None;
  }
}

}  // namespace

// A null pointer means the field gets no column, so test the result before building SQL with it.
// Decimals and currencies get TEXT, which keeps their digits as written, such as the last zero of
// 12.50.
const char* EntryColumnType(std::uint32_t dataType) {
  // Keywords and bytes are values of searches and SQL, never of a field.
  if (dataType == AR_DATA_TYPE_KEYWORD || dataType == AR_DATA_TYPE_BYTES) return nullptr;
  switch (StorageOf(dataType)) {
    case Storage::Integer:
      return "INTEGER";
    case Storage::Real:
      return "REAL";
    case Storage::Text:
      return "TEXT";
    case Storage::Bytes:
      return "BLOB";
    case Storage::None:
      break;
  }
  return nullptr;
}

// Compared as plain text, "9.5" would sort after "10.0".
bool IsNumberText(std::uint32_t dataType) {
  return dataType == AR_DATA_TYPE_DECIMAL || dataType == AR_DATA_TYPE_CURRENCY;
}

// A type without storage gives an empty text, the same as an empty character value; only the data
// type tells the two apart.
std::string EntryValueText(const ARValueStruct& value) {
  switch (StorageOf(value.dataType)) {
    case Storage::Integer:
      return std::to_string(value.intVal);
    case Storage::Real:
      return RealText(value.realVal);
    case Storage::Text:
      return value.charVal;
    case Storage::Bytes:
      return EncodeBase64(value.bytes);
    case Storage::None:
      break;
  }
  return {};
}

// Both pointers may be null. The value is filled only on success and the reason only on failure,
// so a refused text leaves the caller's value as it was.
bool ParseEntryValue(const std::string& text, std::uint32_t dataType, ARValueStruct* value,
                     std::string* reason) {
  ARValueStruct parsed;
  parsed.dataType = dataType;
  if (const auto range = WholeNumberRange(dataType)) {
    std::int64_t number = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it cannot use, so the end pointer must be checked to
    // refuse "12abc". It takes no leading blank or plus sign, and reports numbers beyond 64 bits
    // through ec. The range comes last: "86400" parses, but is one too many for a time of day.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() ||
        number < range->low || number > range->high) {
      return Refuse(reason, range->what);
    }
    parsed.intVal = number;
  } else {
    switch (dataType) {
      case AR_DATA_TYPE_REAL: {
        double number = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars also reads "inf" and "nan", which the isfinite test keeps out.
        if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() ||
            !std::isfinite(number)) {
          return Refuse(reason, "a number such as 1.5");
        }
        parsed.realVal = number;
        break;
      }
      case AR_DATA_TYPE_CHAR:
        parsed.charVal = text;
        break;
      case AR_DATA_TYPE_DIARY:
        // Decoding serves only as a test of the format; the raw text itself is kept.
        if (!DecodeDiary(text)) return Refuse(reason, "a raw diary text");
        parsed.charVal = text;
        break;
      case AR_DATA_TYPE_DECIMAL:
        if (!IsDecimal(text)) return Refuse(reason, "a decimal number such as -12.50");
        parsed.charVal = text;
        break;
      case AR_DATA_TYPE_CURRENCY:
        if (!IsCurrency(text)) return Refuse(reason, "an amount and a currency code: 49.90 EUR");
        parsed.charVal = text;
        break;
      case AR_DATA_TYPE_ATTACH: {
        auto bytes = DecodeBase64(text);
        if (!bytes) return Refuse(reason, "the bytes in base64");
        parsed.bytes = std::move(*bytes);
        break;
      }
      // Keywords and bytes end here too, although StorageOf knows them.
      default:
        return Refuse(reason, "no value: a field of this type holds none");
    }
  }
  if (value != nullptr) *value = std::move(parsed);
  return true;
}

// Follows the value's own data type, not the field's, so a null value given for an integer field
// still becomes NULL.
void BindValue(Statement& statement, int index, const ARValueStruct& value) {
  switch (StorageOf(value.dataType)) {
    case Storage::Integer:
      statement.Bind(index, value.intVal);
      break;
    case Storage::Real:
      statement.BindReal(index, value.realVal);
      break;
    case Storage::Text:
      statement.Bind(index, value.charVal);
      break;
    case Storage::Bytes:
      statement.BindBlob(index, value.bytes);
      break;
    case Storage::None:
      // NULL is bound explicitly because SQLite keeps a parameter's earlier binding when a
      // statement is reset and used again.
      statement.BindNull(index);
      break;
  }
}

// The caller must supply the data type, since the column alone cannot tell a selection from a
// time: both are INTEGER.
ARValueStruct ColumnValue(const Statement& statement, int column, std::uint32_t dataType) {
  // Tested before any read, because SQLite converts NULL to 0 or an empty text, which would pass
  // for a real value.
  if (statement.IsNull(column)) return ARValueStruct::Null();
  ARValueStruct value;
  value.dataType = dataType;
  switch (StorageOf(dataType)) {
    case Storage::Integer:
      value.intVal = statement.Int(column);
      break;
    case Storage::Real:
      value.realVal = statement.Real(column);
      break;
    case Storage::Text:
      value.charVal = statement.Text(column);
      break;
    case Storage::Bytes:
      value.bytes = statement.Blob(column);
      break;
    case Storage::None:
      return ARValueStruct::Null();
  }
  return value;
}

}  // namespace arserver
