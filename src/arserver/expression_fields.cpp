#include "arserver/expression_fields.h"

#include <charconv>
#include <utility>

#include "arserver/expression_words.h"
#include "arvocab/ar_quoting.h"

namespace arserver {
namespace {

constexpr std::string_view kTransactionPrefix = "TR.";
constexpr std::string_view kDatabasePrefix = "DB.";

}  // namespace

bool IsFieldTag(std::uint32_t tag) {
  return tag == arapi::AR_FIELD || tag == arapi::AR_FIELD_TRAN || tag == arapi::AR_FIELD_DB ||
         tag == arapi::AR_FIELD_CURRENT;
}

std::optional<std::uint32_t> ParseFieldId(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::uint32_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

FieldResolver::FieldResolver(const FieldCatalog& catalog, FieldScope scope)
    : m_catalog(catalog), m_scope(std::move(scope)) {}

const std::string& FieldResolver::FormOf(std::uint32_t tag) const {
  if (tag != arapi::AR_FIELD_CURRENT) return m_scope.form;
  return IsJoin() ? *m_scope.secondaryForm : m_scope.screenForm;
}

std::optional<std::uint32_t> FieldResolver::Id(const std::string& form,
                                               std::string_view name) const {
  if (name.empty()) return std::nullopt;
  if (auto id = m_catalog.FieldId(form, std::string(name))) return id;
  // An id the catalog does not know still names that field: the text of a field the form no
  // longer has reads back as the same qualification.
  return ParseFieldId(name);
}

std::optional<FieldRef> FieldResolver::Quoted(std::string_view name) const {
  for (auto [prefix, tag] : {std::pair{kTransactionPrefix, arapi::AR_FIELD_TRAN},
                             std::pair{kDatabasePrefix, arapi::AR_FIELD_DB}}) {
    if (name.starts_with(prefix)) {
      if (auto id = Id(m_scope.form, name.substr(prefix.size()))) return FieldRef{tag, *id};
    }
  }
  if (auto id = Id(m_scope.form, name)) return FieldRef{arapi::AR_FIELD, *id};
  return std::nullopt;
}

std::optional<std::uint32_t> FieldResolver::Screen(std::string_view name) const {
  return Id(m_scope.screenForm, name);
}

std::optional<FieldRef> FieldResolver::Member(std::string_view form, std::string_view name) const {
  if (!IsJoin()) return std::nullopt;
  for (std::uint32_t tag : {arapi::AR_FIELD, arapi::AR_FIELD_CURRENT}) {
    if (form != FormOf(tag)) continue;
    if (auto id = Id(FormOf(tag), name)) return FieldRef{tag, *id};
    return std::nullopt;
  }
  return std::nullopt;
}

std::string FieldResolver::Text(FieldRef field) const {
  const bool member = field.tag == arapi::AR_FIELD || field.tag == arapi::AR_FIELD_CURRENT;
  // In a self-join 'form'.'field' names the primary member, so the secondary one's fields are
  // written as those of the current screen.
  const bool selfJoinSecondary = IsSelfJoin() && field.tag == arapi::AR_FIELD_CURRENT;
  if (IsJoin() && member && !selfJoinSecondary) return MemberText(field);
  if (field.tag == arapi::AR_FIELD_CURRENT) return ScreenText(field.id);
  return QuotedText(field);
}

std::string FieldResolver::QuotedText(FieldRef field) const {
  std::string_view prefix;
  if (field.tag == arapi::AR_FIELD_TRAN) prefix = kTransactionPrefix;
  if (field.tag == arapi::AR_FIELD_DB) prefix = kDatabasePrefix;
  if (auto name = m_catalog.FieldName(m_scope.form, field.id)) {
    std::string text = std::string(prefix) + *name;
    if (Quoted(text) == field) return arapi::QuoteName(text);
  }
  return arapi::QuoteName(std::string(prefix) + IdText(m_scope.form, field.id));
}

std::string FieldResolver::ScreenText(std::uint32_t id) const {
  if (auto name = m_catalog.FieldName(m_scope.screenForm, id)) {
    // A name holding a dollar sign, or one that reads as a keyword, is written by its id.
    if (name->find('$') == std::string::npos && !IsReservedDollarWord(*name) &&
        Screen(*name) == id) {
      return "$" + *name + "$";
    }
  }
  return '$' + IdText(m_scope.screenForm, id) + "$";
}

std::string FieldResolver::MemberText(FieldRef field) const {
  const std::string& form = FormOf(field.tag);
  std::string name = IdText(form, field.id);
  if (auto known = m_catalog.FieldName(form, field.id)) {
    if (Member(form, *known) == field) name = *known;
  }
  return arapi::QuoteName(form) + "." + arapi::QuoteName(name);
}

// A field named by digits would take the id's place when read back, so the id gains leading
// zeros until no field of the form is named by it.
std::string FieldResolver::IdText(const std::string& form, std::uint32_t id) const {
  std::string text = std::to_string(id);
  for (int zeros = 0; zeros < 16; ++zeros) {
    const auto named = m_catalog.FieldId(form, text);
    if (!named || *named == id) break;
    text.insert(text.begin(), '0');
  }
  return text;
}

std::optional<std::uint32_t> FieldResolver::EnumValue(FieldRef field,
                                                      const std::string& label) const {
  return m_catalog.EnumValue(FormOf(field.tag), field.id, label);
}

std::optional<std::string> FieldResolver::EnumLabel(FieldRef field, std::uint32_t value) const {
  auto label = m_catalog.EnumLabel(FormOf(field.tag), field.id, value);
  if (label && EnumValue(field, *label) == value) return label;
  return std::nullopt;
}

}  // namespace arserver
