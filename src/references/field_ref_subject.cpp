/*
 * Tests workflow texts for the searched field by plain substring search on the two delimited forms
 * of its id, built once in the constructor.
 */
#include "references/field_ref_subject.h"

#include <utility>

namespace veltrane {

// The delimited forms are built from m_fieldId, not from the moved-from parameter, so m_fieldId
// must stay declared before them.
FieldRefSubject::FieldRefSubject(std::string formName, std::string fieldName, std::string fieldId)
    : m_formName(std::move(formName)),
      m_fieldName(std::move(fieldName)),
      m_fieldId(std::move(fieldId)),
      m_dollar("$" + m_fieldId + "$"),
      m_quote("'" + m_fieldId + "'") {}

bool FieldRefSubject::DollarIn(std::string_view text) const {
  return text.find(m_dollar) != std::string_view::npos;
}

bool FieldRefSubject::QuotedIn(std::string_view text) const {
  return text.find(m_quote) != std::string_view::npos;
}

bool FieldRefSubject::KeyedIn(std::string_view text, std::string_view key) const {
  // A miss does not end the search: for field 8 and key "a", "a$7$a$8$" fails at 0 and matches at
  // 4.
  for (std::size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
    if (text.substr(at + key.size()).starts_with(m_dollar)) return true;
  }
  return false;
}

void AppendDollarPlaces(std::initializer_list<TextPlace> texts, const FieldRefSubject& subject,
                        PlaceTexts& places) {
  for (const TextPlace& text : texts) {
    if (subject.DollarIn(text.text)) places.emplace_back(text.place);
  }
}

bool FieldRefSubject::IsField(std::uint32_t id) const { return std::to_string(id) == m_fieldId; }

}  // namespace veltrane
