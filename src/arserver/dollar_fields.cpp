#include "arserver/dollar_fields.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "arserver/expression_words.h"

namespace arserver {
namespace {

// Each pair of dollar signs around a word the replacement takes is replaced; a dollar sign of
// a word it leaves may open the next one ("$5 off $Price$": "$Price$" is still found).
template <typename Replacement>
std::string ReplaceDollarWords(std::string_view text, Replacement replacement) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  std::size_t open = text.find('$');
  while (open != std::string_view::npos) {
    const std::size_t close = text.find('$', open + 1);
    if (close == std::string_view::npos) break;
    const std::optional<std::string> word = replacement(text.substr(open + 1, close - open - 1));
    if (!word) {
      open = close;
      continue;
    }
    out.append(text.substr(copied, open + 1 - copied));
    out += *word;
    out += '$';
    copied = close + 1;
    open = text.find('$', copied);
  }
  out.append(text.substr(copied));
  return out;
}

std::optional<std::uint32_t> IdOf(std::string_view word) {
  std::uint32_t id = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), id);
  if (word.empty() || error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return id;
}

}  // namespace

std::string DollarFieldIds(std::string_view text, const std::string& form,
                           const FieldCatalog& catalog) {
  return ReplaceDollarWords(text, [&](std::string_view word) -> std::optional<std::string> {
    if (word.empty() || IsReservedDollarWord(word)) return std::nullopt;
    const std::optional<std::uint32_t> id = catalog.FieldId(form, std::string(word));
    if (!id) return std::nullopt;
    return std::to_string(*id);
  });
}

std::string DollarFieldNames(std::string_view text, const std::string& form,
                             const FieldCatalog& catalog) {
  return ReplaceDollarWords(text, [&](std::string_view word) -> std::optional<std::string> {
    const std::optional<std::uint32_t> id = IdOf(word);
    if (!id) return std::nullopt;
    std::optional<std::string> name = catalog.FieldName(form, *id);
    // A name that would not read back as this field (a keyword, one with a dollar sign, the
    // digits of another field's id) keeps the id.
    if (!name || name->empty() || name->find('$') != std::string::npos ||
        IsReservedDollarWord(*name) || catalog.FieldId(form, *name) != id) {
      return std::nullopt;
    }
    return name;
  });
}

}  // namespace arserver
