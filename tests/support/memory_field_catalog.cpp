/*
 * Keeps forms and their fields in memory and answers lookups between names and ids, and between
 * enum labels and values. AddForm fills the map, and the lookups go through it by form name; an
 * unknown form, field or label gives an empty result, not an error.
 */
#include "support/memory_field_catalog.h"

#include "arserver/expression_fields.h"

namespace veltrane::testing {

MemoryFieldCatalog& MemoryFieldCatalog::AddForm(const std::string& form,
                                                std::vector<Field> fields) {
  // Adding a form again replaces its earlier fields, which ends the life of pointers that Find
  // gave out for it.
  m_forms[form] = std::move(fields);
  return *this;
}

const MemoryFieldCatalog::Field* MemoryFieldCatalog::Find(const std::string& form,
                                                          std::uint32_t fieldId) const {
  const auto found = m_forms.find(form);
  if (found == m_forms.end()) return nullptr;
  for (const Field& field : found->second) {
    if (field.id == fieldId) return &field;
  }
  return nullptr;
}

std::optional<std::uint32_t> MemoryFieldCatalog::FieldId(const std::string& form,
                                                         const std::string& name) const {
  const auto found = m_forms.find(form);
  if (found == m_forms.end()) return std::nullopt;
  for (const Field& field : found->second) {
    if (field.name == name) return field.id;
  }
  // A field's name wins over its id: with a field named 8 whose id is 5, the text 8 gives 5. Text
  // that parses as an id counts just when the form has that field.
  if (auto id = arserver::ParseFieldId(name); id && Find(form, *id)) return id;
  return std::nullopt;
}

std::optional<std::string> MemoryFieldCatalog::FieldName(const std::string& form,
                                                         std::uint32_t fieldId) const {
  if (const Field* field = Find(form, fieldId)) return field->name;
  return std::nullopt;
}

std::optional<std::uint32_t> MemoryFieldCatalog::EnumValue(const std::string& form,
                                                           std::uint32_t fieldId,
                                                           const std::string& label) const {
  if (const Field* field = Find(form, fieldId)) {
    // Labels are tried in stored order, so of two equal ones the first gives the value.
    for (const auto& [value, text] : field->labels) {
      if (text == label) return value;
    }
  }
  return std::nullopt;
}

std::optional<std::string> MemoryFieldCatalog::EnumLabel(const std::string& form,
                                                         std::uint32_t fieldId,
                                                         std::uint32_t value) const {
  if (const Field* field = Find(form, fieldId)) {
    for (const auto& [number, text] : field->labels) {
      if (number == value) return text;
    }
  }
  return std::nullopt;
}

}  // namespace veltrane::testing
