#pragma once
// How the fields of a text are named: 'name' for a field of the form (also 'TR.name' and
// 'DB.name'), $name$ for a field of the current screen, 'form'.'name' for a field of a join's
// member form; and the labels of selection fields. Names come from the FieldCatalog; a field
// it cannot name is written by its id.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arserver/expression_text.h"

namespace arserver {

/// A field as an operand: its tag (AR_FIELD, AR_FIELD_TRAN, AR_FIELD_DB, AR_FIELD_CURRENT)
/// and its id.
struct FieldRef {
  std::uint32_t tag = 0;
  std::uint32_t id = 0;
  bool operator==(const FieldRef&) const = default;
};

/// The forms a text's fields belong to.
struct FieldScope {
  std::string form;        ///< fields written 'name'
  std::string screenForm;  ///< fields written $name$ (the current screen)
  /// For a join's qualification: its secondary form, also the screen form. Fields are then
  /// written 'form'.'name', those of the primary form (form) with the tag AR_FIELD, those of
  /// the secondary form with AR_FIELD_CURRENT.
  std::optional<std::string> secondaryForm;

  static FieldScope Form(const std::string& form) { return {form, form, std::nullopt}; }
};

/// Resolves field names both ways within one scope.
class FieldResolver {
 public:
  FieldResolver(const FieldCatalog& catalog, FieldScope scope);

  const FieldScope& Scope() const { return m_scope; }
  bool IsJoin() const { return m_scope.secondaryForm.has_value(); }
  /// A join of a form with itself: 'form'.'field' then names the primary member, and the
  /// secondary member's fields are written $field$.
  bool IsSelfJoin() const { return IsJoin() && m_scope.form == *m_scope.secondaryForm; }

  /// The field written 'name': 'TR.x' and 'DB.x' give the transaction and database values of
  /// x; a name in digits is an id. None when the form has no such field.
  std::optional<FieldRef> Quoted(std::string_view name) const;
  /// The field of the current screen written $name$ (the caller has ruled out $NULL$ and the
  /// keywords). None when the screen's form has no such field.
  std::optional<std::uint32_t> Screen(std::string_view name) const;
  /// The field written 'form'.'name' in a join's qualification. None when form is neither
  /// member or has no such field.
  std::optional<FieldRef> Member(std::string_view form, std::string_view name) const;

  /// The text of a field operand: 'name', 'TR.name', $name$ or 'form'.'name', by id where the
  /// name would not read back as the same field.
  std::string Text(FieldRef field) const;
  /// The text of a field of the current screen.
  std::string ScreenText(std::uint32_t id) const;

  /// The number of a selection field's label, none when the field has no such label.
  std::optional<std::uint32_t> EnumValue(FieldRef field, const std::string& label) const;
  /// The label of a selection field's number, only when that label reads back as the number.
  std::optional<std::string> EnumLabel(FieldRef field, std::uint32_t value) const;

 private:
  const std::string& FormOf(std::uint32_t tag) const;
  std::optional<std::uint32_t> Id(const std::string& form, std::string_view name) const;
  std::string QuotedText(FieldRef field) const;
  std::string MemberText(FieldRef field) const;
  std::string IdText(const std::string& form, std::uint32_t id) const;

  const FieldCatalog& m_catalog;
  FieldScope m_scope;
};

/// Whether an operand tag names a field (AR_FIELD, AR_FIELD_TRAN, AR_FIELD_DB,
/// AR_FIELD_CURRENT).
bool IsFieldTag(std::uint32_t tag);

/// The number a text of decimal digits stands for, none when it is anything else or too large
/// for a field id.
std::optional<std::uint32_t> ParseFieldId(std::string_view text);

}  // namespace arserver
