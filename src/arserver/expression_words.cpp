/*
 * Answers questions about the expression language's words by scanning small constant tables from
 * front to back and returning the first match, or an empty optional when nothing matches. Keyword
 * names must match in exact case, while function names and typed value words match in any case
 * through SameIgnoringCase. The dollar word test falls back on the keyword lookup, so any name
 * that lookup takes is reserved too. Nothing here changes at run time, and the views handed out
 * point at string literals, so they stay valid for the whole run.
 */
#include "arserver/expression_words.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "arvocab/ar_types.h"

namespace arserver {
namespace {

// The keyword numbers are the server's own. The names are written as the qualification
// builder offers them, which spells three keywords its own way (LOCAL, EVENTSCRWINID,
// GROUPSIDS); the server's spellings are read as well (kOlderSpellings).
constexpr std::array<CodeWord, 47> kKeywords = {{
    {20, "APPLICATION"},
    {26, "BROWSER"},
    {22, "CLIENT-TYPE"},
    {33, "CURRENTWINID"},
    {12, "DATABASE"},
    {4, "DATE"},
    {0, "DEFAULT"},
    {46, "DRAGSRCFIELDID"},
    {47, "DROPTGTFIELDID"},
    {44, "ERRAPPENDMSG"},
    {43, "ERRMSG"},
    {42, "ERRNO"},
    {41, "EVENTDATA"},
    {32, "EVENTSCRWINID"},
    {31, "EVENTTYPE"},
    {18, "FIELDHELP"},
    {36, "FIELDID"},
    {38, "FIELDLABEL"},
    {37, "FIELDNAME"},
    {40, "GROUPSIDS"},
    {8, "GROUPS"},
    {19, "GUIDE"},
    {17, "GUIDETEXT"},
    {10, "HARDWARE"},
    {29, "HOMEURL"},
    {35, "INBULKTRANSACTION"},
    {14, "LASTCOUNT"},
    {13, "LASTID"},
    {34, "LASTOPENEDWINID"},
    {21, "LOCAL"},
    {9, "OPERATION"},
    {11, "OS"},
    {30, "ROLES"},
    {25, "ROWCHANGED"},
    {24, "ROWSELECTED"},
    {5, "SCHEMA"},
    {23, "SCHEMA-ALIAS"},
    {6, "SERVER"},
    {39, "SERVERTIMESTAMP"},
    {28, "TCPPORT"},
    {3, "TIME"},
    {2, "TIMESTAMP"},
    {1, "USER"},
    {15, "VERSION"},
    {16, "VUI"},
    {27, "VUI-TYPE"},
    {7, "WEEKDAY"},
}};

// These rows stay out of kKeywords so that they are read but not written: LOCALE gives 21, and 21
// is written back as LOCAL. The stated array sizes must equal the number of rows, since a spare
// element would be an empty name with code 0.
constexpr std::array<CodeWord, 3> kOlderSpellings = {{
    {21, "LOCALE"},
    {32, "EVENTSRCWINID"},
    {40, "GROUPIDS"},
}};

// Function codes are a numbering of their own, apart from the keywords: DATE is function 1 but
// keyword 4, and WEEKDAY is function 6 but keyword 7. A code therefore means nothing without
// knowing which table it belongs to.
constexpr std::array<CodeWord, 53> kFunctions = {{
    {1, "DATE"},
    {2, "TIME"},
    {3, "MONTH"},
    {4, "DAY"},
    {5, "YEAR"},
    {6, "WEEKDAY"},
    {7, "HOUR"},
    {8, "MINUTE"},
    {9, "SECOND"},
    {10, "TRUNC"},
    {11, "ROUND"},
    {12, "CONVERT"},
    {13, "LENGTH"},
    {14, "UPPER"},
    {15, "LOWER"},
    {16, "SUBSTR"},
    {17, "LEFT"},
    {18, "RIGHT"},
    {19, "LTRIM"},
    {20, "RTRIM"},
    {21, "LPAD"},
    {22, "RPAD"},
    {23, "REPLACE"},
    {24, "STRSTR"},
    {25, "MIN"},
    {26, "MAX"},
    {27, "COLSUM"},
    {28, "COLCOUNT"},
    {29, "COLAVG"},
    {30, "COLMIN"},
    {31, "COLMAX"},
    {32, "DATEADD"},
    {33, "DATEDIFF"},
    {34, "DATENAME"},
    {35, "DATENUM"},
    {36, "CURRCONVERT"},
    {37, "CURRSETDATE"},
    {38, "CURRSETTYPE"},
    {39, "CURRSETVALUE"},
    {40, "LENGTHC"},
    {41, "LEFTC"},
    {42, "RIGHTC"},
    {43, "LPADC"},
    {44, "RPADC"},
    {45, "STRSTRC"},
    {46, "SUBSTRC"},
    {47, "ENCRYPT"},
    {48, "DECRYPT"},
    {49, "HOVER"},
    {50, "TEMPLATE"},
    {51, "SELECTEDROWCOUNT"},
    {52, "DROPPEDROWINDEX"},
    {53, "DROPPEDCOLUMNINDEX"},
}};

// The last member decides how the value is written: DECIMAL and CURRENCY count as texts here,
// while DATE, TIME and TIMEOFDAY count as numbers.
constexpr std::array<TypedValueWord, 12> kTypedValues = {{
    {arapi::AR_DATA_TYPE_KEYWORD, "KEYWORD", false},
    {arapi::AR_DATA_TYPE_INTEGER, "INTEGER", false},
    {arapi::AR_DATA_TYPE_CHAR, "CHAR", true},
    {arapi::AR_DATA_TYPE_DIARY, "DIARY", true},
    {arapi::AR_DATA_TYPE_ENUM, "ENUM", false},
    {arapi::AR_DATA_TYPE_TIME, "TIME", false},
    {arapi::AR_DATA_TYPE_BITMASK, "BITMASK", false},
    {arapi::AR_DATA_TYPE_DECIMAL, "DECIMAL", true},
    {arapi::AR_DATA_TYPE_CURRENCY, "CURRENCY", true},
    {arapi::AR_DATA_TYPE_DATE, "DATE", false},
    {arapi::AR_DATA_TYPE_TIME_OF_DAY, "TIMEOFDAY", false},
    {arapi::AR_DATA_TYPE_ULONG, "ULONG", false},
}};

// Words that may stand between dollar signs yet have no keyword number, so KeywordCode finds none
// of them.
constexpr std::array<std::string_view, 5> kReservedDollarWords = {"NULL", "PROCESS", "SQL", "DDE",
                                                                  "FILTERAPI"};

}  // namespace

std::optional<TypedValueWord> TypedValueByName(std::string_view name) {
  for (const TypedValueWord& word : kTypedValues) {
    if (SameIgnoringCase(word.name, name)) return word;
  }
  return std::nullopt;
}

// The reverse of TypedValueByName: both return a copy of the same row, so a type turned into its
// word and back is unchanged.
std::optional<TypedValueWord> TypedValueByType(std::uint32_t dataType) {
  for (const TypedValueWord& word : kTypedValues) {
    if (word.dataType == dataType) return word;
  }
  return std::nullopt;
}

// Case counts in both steps: USER is reserved, but user is not and can be taken for a field.
bool IsReservedDollarWord(std::string_view name) {
  for (std::string_view word : kReservedDollarWords) {
    if (word == name) return true;
  }
  return KeywordCode(name).has_value();
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because this form of std::equal reads as many characters from b
  // as a has. The casts are needed because toupper is undefined for a negative char, which bytes
  // of 0x80 and above can be.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

std::span<const CodeWord> Keywords() { return kKeywords; }

// Code 0 is a real answer (DEFAULT), so callers must test whether the optional holds a value, not
// whether the number is nonzero.
std::optional<std::uint32_t> KeywordCode(std::string_view name) {
  for (const CodeWord& word : kKeywords) {
    if (word.name == name) return word.code;
  }
  for (const CodeWord& word : kOlderSpellings) {
    if (word.name == name) return word.code;
  }
  return std::nullopt;
}

// Looks at kKeywords alone, so a number with two spellings gives the one the builder offers.
std::optional<std::string_view> KeywordName(std::uint32_t code) {
  for (const CodeWord& word : kKeywords) {
    if (word.code == code) return word.name;
  }
  return std::nullopt;
}

std::span<const CodeWord> Functions() { return kFunctions; }

std::optional<std::uint32_t> FunctionCode(std::string_view name) {
  for (const CodeWord& word : kFunctions) {
    if (SameIgnoringCase(word.name, name)) return word.code;
  }
  return std::nullopt;
}

std::optional<std::string_view> FunctionName(std::uint32_t code) {
  for (const CodeWord& word : kFunctions) {
    if (word.code == code) return word.name;
  }
  return std::nullopt;
}

}  // namespace arserver
