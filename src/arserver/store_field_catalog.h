#pragma once
// The expression language's view of a server's fields, read from its field and
// field_enum_values tables (so it also sees forms stored earlier in the same transaction).

#include <optional>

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

 private:
  // Prepared when first used: formatting a qualification mostly needs field names only.
  Statement& Prepared(std::optional<Statement>& statement, const char* sql) const;

  Database& m_db;
  mutable std::optional<Statement> m_byName, m_byId, m_enumValue, m_enumLabel;
};

}  // namespace arserver
