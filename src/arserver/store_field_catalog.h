#pragma once
// The expression language's view of a server's fields, read from its field and
// field_enum_values tables (so it also sees forms stored earlier in the same transaction). Its
// answers are kept compactly, so that formatting the Run If of workflow on many forms costs a
// few dozen bytes a form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arserver/expression_text.h"
#include "arserver/field_answer_table.h"
#include "arserver/sqlite_database.h"
#include "arserver/unique_texts.h"

namespace arserver {

class StoreFieldCatalog : public FieldCatalog {
 public:
  explicit StoreFieldCatalog(Database& db);
  std::optional<std::uint32_t> FieldId(const std::string& form,
                                       const std::string& name) const override;
  std::optional<std::string> FieldName(const std::string& form,
                                       std::uint32_t fieldId) const override;
  std::optional<std::uint32_t> EnumValue(const std::string& form, std::uint32_t fieldId,
                                         const std::string& label) const override;
  std::optional<std::string> EnumLabel(const std::string& form, std::uint32_t fieldId,
                                       std::uint32_t value) const override;

  /// Forgets the field names kept so far (the server's file changed).
  void Forget() const;

 private:
  // Fields are asked for again and again while qualifications are read and written; answers
  // are kept until the file changes, by another program (Forget) or by this connection (its
  // change count).
  void ForgetWhenChanged() const;

  // Prepared when first used: formatting a qualification mostly needs field names only.
  Statement& Prepared(std::optional<Statement>& statement, const char* sql) const;

  using Ref = UniqueTexts::Ref;
  // The number of the form's name; the form asked for last is mostly the one asked for next, as
  // a qualification names the fields of one form.
  Ref Form(const std::string& form) const;
  // The text of the labels of a selection field by number; none when they could not be read.
  std::optional<std::string_view> EnumLabels(const std::string& form, std::uint32_t fieldId) const;

  Database& m_db;
  mutable std::optional<Statement> m_byName, m_byId, m_enumLabel;
  // The answers kept refer to the texts by number: by a form and a field's id, the number of
  // its name and of the text of its labels; by a form and the number of a name, the id.
  mutable UniqueTexts m_texts;
  mutable FieldAnswerTable m_idsByName, m_fieldsById;
  mutable Ref m_lastForm = FieldAnswerTable::kNoForm;
  mutable std::int64_t m_changes = -1;
};

}  // namespace arserver
