#pragma once
// The field a Field References search looks for, with the two ways workflow texts name it:
// $id$ (a field of the current window) and 'id' (a field of the form a qualification reads).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

/// The field under search: its form, name and id as decimal text.
class FieldRefSubject {
 public:
  FieldRefSubject(std::string formName, std::string fieldName, std::string fieldId);

  const std::string& FormName() const { return m_formName; }
  const std::string& FieldName() const { return m_fieldName; }
  const std::string& FieldId() const { return m_fieldId; }

  /// Whether the text holds "$id$" anywhere (plain, case-sensitive; never for an empty text).
  bool DollarIn(std::string_view text) const;
  /// Whether the text holds "'id'" anywhere.
  bool QuotedIn(std::string_view text) const;
  /// Whether "key$id$" occurs in the text.
  bool KeyedIn(std::string_view text, std::string_view key) const;
  /// Whether the id, written in decimal, is the field's id text.
  bool IsField(std::uint32_t id) const;
  /// Whether the form name is the field's form (exact, case-sensitive).
  bool IsFieldForm(std::string_view formName) const { return formName == m_formName; }

 private:
  std::string m_formName;
  std::string m_fieldName;
  std::string m_fieldId;
  std::string m_dollar;
  std::string m_quote;
};

/// The places of one action where a scanner found the field, such as "Run Process" or "Open
/// Window (Qualification)", in the order found.
using PlaceTexts = std::vector<std::string>;

/// A text of an action and the place it stands for.
struct TextPlace {
  const std::string& text;
  const char* place;
};

/// Appends, in their order, the place of each text that holds $id$.
void AppendDollarPlaces(std::initializer_list<TextPlace> texts, const FieldRefSubject& subject,
                        PlaceTexts& places);

}  // namespace veltrane
