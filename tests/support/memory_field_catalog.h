#pragma once
// A field catalog held in memory, for tests of the expression language: forms with their
// fields and the labels of their selection fields.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arserver/expression_text.h"

namespace veltrane::testing {

class MemoryFieldCatalog : public arserver::FieldCatalog {
 public:
  struct Field {
    std::uint32_t id = 0;
    std::string name;
    std::vector<std::pair<std::uint32_t, std::string>> labels;  ///< selection values
  };

  /// Adds a form with its fields (replacing one of the same name).
  MemoryFieldCatalog& AddForm(const std::string& form, std::vector<Field> fields);

  /// A field by its exact name first, then by its id in digits.
  std::optional<std::uint32_t> FieldId(const std::string& form,
                                       const std::string& name) const override;
  std::optional<std::string> FieldName(const std::string& form,
                                       std::uint32_t fieldId) const override;
  std::optional<std::uint32_t> EnumValue(const std::string& form, std::uint32_t fieldId,
                                         const std::string& label) const override;
  std::optional<std::string> EnumLabel(const std::string& form, std::uint32_t fieldId,
                                       std::uint32_t value) const override;

 private:
  const Field* Find(const std::string& form, std::uint32_t fieldId) const;

  std::map<std::string, std::vector<Field>> m_forms;
};

}  // namespace veltrane::testing
