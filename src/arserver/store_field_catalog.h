#pragma once
// The expression language's view of a server's fields, read from its field and
// field_enum_values tables (so it also sees forms stored earlier in the same transaction).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "arserver/expression_text.h"
#include "arserver/sqlite_database.h"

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

  using Labels = std::map<std::uint32_t, std::string>;
  // What is known of one form's fields; a form is found by one hash of its name.
  struct FormFields {
    std::unordered_map<std::string, std::optional<std::uint32_t>> ids;
    std::unordered_map<std::uint32_t, std::optional<std::string>> names;
    std::unordered_map<std::uint32_t, Labels> enumLabels;
  };
  FormFields& Known(const std::string& form) const;

  // The labels of a selection field by number; none when they could not be read.
  const Labels* EnumLabels(const std::string& form, std::uint32_t fieldId) const;

  Database& m_db;
  mutable std::optional<Statement> m_byName, m_byId, m_enumLabel;
  mutable std::unordered_map<std::string, FormFields> m_forms;
  mutable std::string m_lastFormName;  // the form Known found last, and what it found
  mutable FormFields* m_lastForm = nullptr;
  mutable std::int64_t m_changes = -1;
};

}  // namespace arserver
