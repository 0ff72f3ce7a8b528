#pragma once
// How names and texts are quoted where the AR System reads them back: field and form names in a
// qualification and the arguments of a server process command between single quotes, character
// values between double quotes, each time with the quote character inside written twice. Both
// the program and the server use these rules, so what one writes the other reads.

#include <string>
#include <string_view>

namespace arapi {

/// A name between single quotes, each single quote inside it doubled: 'O''Brien'.
std::string QuoteName(std::string_view name);

/// A text between double quotes, each double quote inside it doubled: "say ""hi""".
std::string QuoteString(std::string_view text);

/// An argument of a server process command (a form name of Application-Format-Qual ...),
/// quoted as a name; the server undoes it. There is no length limit.
std::string QuoteProcessArgument(std::string_view argument);

}  // namespace arapi
