/*
 * Both quote styles share one routine that doubles only its own quote character, so QuoteName
 * leaves double quotes alone.
 */
#include "arvocab/ar_quoting.h"

namespace arapi {
namespace {

std::string Quote(std::string_view text, char quote) {
  std::string out;
  // Doubled quotes may still outgrow this.
  out.reserve(text.size() + 2);
  out += quote;
  for (char c : text) {
    out += c;
    if (c == quote) out += quote;
  }
  out += quote;
  return out;
}

}  // namespace

std::string QuoteName(std::string_view name) { return Quote(name, '\''); }

std::string QuoteString(std::string_view text) { return Quote(text, '"'); }

std::string QuoteProcessArgument(std::string_view argument) { return QuoteName(argument); }

}  // namespace arapi
