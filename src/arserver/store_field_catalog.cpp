#include "arserver/store_field_catalog.h"

#include <charconv>

namespace arserver {
namespace {

std::optional<std::uint32_t> Digits(const std::string& text) {
  std::uint32_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

template <typename T, typename Read>
std::optional<T> First(Statement& s, Read read) {
  std::optional<T> result;
  if (s.Step()) result = read(s);
  s.Reset();
  return result;
}

}  // namespace

constexpr const char* kByName =
    "SELECT f.fieldId FROM field f, arschema s WHERE s.name = ?1 AND f.schemaId = s.schemaId AND "
    "f.fieldName = ?2";
constexpr const char* kById =
    "SELECT f.fieldName FROM field f, arschema s WHERE s.name = ?1 AND f.schemaId = s.schemaId "
    "AND f.fieldId = ?2";
constexpr const char* kEnumValue =
    "SELECT e.enumId FROM field_enum_values e, arschema s WHERE s.name = ?1 AND e.schemaId = "
    "s.schemaId AND e.fieldId = ?2 AND e.value = ?3";
constexpr const char* kEnumLabel =
    "SELECT e.value FROM field_enum_values e, arschema s WHERE s.name = ?1 AND e.schemaId = "
    "s.schemaId AND e.fieldId = ?2 AND e.enumId = ?3";

StoreFieldCatalog::StoreFieldCatalog(Database& db) : m_db(db) {}

Statement& StoreFieldCatalog::Prepared(std::optional<Statement>& statement, const char* sql) const {
  if (!statement) statement.emplace(m_db.Prepare(sql));
  return *statement;
}

std::optional<std::uint32_t> StoreFieldCatalog::FieldId(const std::string& form,
                                                        const std::string& name) const {
  Statement& statement = Prepared(m_byName, kByName);
  statement.Reset();
  statement.Bind(1, form).Bind(2, name);
  const auto id = First<std::uint32_t>(
      statement, [](Statement& s) { return static_cast<std::uint32_t>(s.Int(0)); });
  if (id) return id;
  const auto digits = Digits(name);
  if (digits && FieldName(form, *digits)) return digits;
  return std::nullopt;
}

std::optional<std::string> StoreFieldCatalog::FieldName(const std::string& form,
                                                        std::uint32_t fieldId) const {
  Statement& statement = Prepared(m_byId, kById);
  statement.Reset();
  statement.Bind(1, form).Bind(2, fieldId);
  return First<std::string>(statement, [](Statement& s) { return s.Text(0); });
}

std::optional<std::uint32_t> StoreFieldCatalog::EnumValue(const std::string& form,
                                                          std::uint32_t fieldId,
                                                          const std::string& label) const {
  Statement& statement = Prepared(m_enumValue, kEnumValue);
  statement.Reset();
  statement.Bind(1, form).Bind(2, fieldId).Bind(3, label);
  return First<std::uint32_t>(statement,
                              [](Statement& s) { return static_cast<std::uint32_t>(s.Int(0)); });
}

std::optional<std::string> StoreFieldCatalog::EnumLabel(const std::string& form,
                                                        std::uint32_t fieldId,
                                                        std::uint32_t value) const {
  Statement& statement = Prepared(m_enumLabel, kEnumLabel);
  statement.Reset();
  statement.Bind(1, form).Bind(2, fieldId).Bind(3, value);
  return First<std::string>(statement, [](Statement& s) { return s.Text(0); });
}

}  // namespace arserver
