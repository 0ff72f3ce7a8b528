#pragma once
// The names of the fields an export's pages name by id. A page names a few fields of its form,
// and the pages of one export name fields of the same few forms again and again, so each form's
// field names are read with one statement, the first time a page asks for one of them, and kept
// for the rest of the export.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "arvocab/ar_types.h"

namespace veltrane {

class FormFieldNames {
 public:
  explicit FormFieldNames(const arapi::ARControlStruct& control) : m_control(control) {}

  /// The name of the field with the id on the form, as GetFieldName reads it: empty when
  /// formName is empty, the form has no such field, or the server could not be read (without
  /// the "Status List" dialog).
  const std::string& Name(const std::string& formName, std::int32_t fieldId);

 private:
  using Names = std::unordered_map<std::int32_t, std::string>;
  const Names& NamesOf(const std::string& formName);

  arapi::ARControlStruct m_control;
  std::unordered_map<std::string, Names> m_forms;
};

}  // namespace veltrane
