#pragma once
// The named words of the expression language: the AR System keywords ($USER$, ...) with their
// keyword numbers, and the functions of assignments (SUBSTR, ...) with their function codes.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace arserver {

/// A named code: a keyword's number and its name written between dollar signs, or a
/// function's code and its name.
struct CodeWord {
  std::uint32_t code = 0;
  std::string_view name;
};

/// Every keyword the text offers, by its written name (without the dollar signs), in the
/// qualification builder's order ($NULL$ is no keyword: it is the null value).
std::span<const CodeWord> Keywords();

/// The keyword number of a name written between dollar signs ("USER"); also takes the
/// server's older spellings (LOCALE, EVENTSRCWINID, GROUPIDS). None for any other text.
std::optional<std::uint32_t> KeywordCode(std::string_view name);

/// The written name of a keyword number; none for a number that names no keyword.
std::optional<std::string_view> KeywordName(std::uint32_t code);

/// Every assignment function, by code.
std::span<const CodeWord> Functions();

/// The code of a function name, in any case ("substr" is SUBSTR); none when no function has
/// that name.
std::optional<std::uint32_t> FunctionCode(std::string_view name);

/// The name of a function code; none for a code that names no function.
std::optional<std::string_view> FunctionName(std::uint32_t code);

/// A kind of value the text writes as {WORD value} (a decimal as {DECIMAL "1.50"}, a time as
/// {TIME 1700000000}): its data type, its word, and whether its value is a text (else a number).
struct TypedValueWord {
  std::uint32_t dataType = 0;
  std::string_view name;
  bool text = false;
};

/// The typed value word of a name, in any case; none when there is none.
std::optional<TypedValueWord> TypedValueByName(std::string_view name);

/// The typed value word of a data type; none for types the text cannot write.
std::optional<TypedValueWord> TypedValueByType(std::uint32_t dataType);

/// Whether $name$ is no field but $NULL$, a keyword or an assignment source ($PROCESS$,
/// $SQL$, $DDE$, $FILTERAPI$).
bool IsReservedDollarWord(std::string_view name);

/// Whether two words are the same but for the case of ASCII letters ("and" is AND).
bool SameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace arserver
