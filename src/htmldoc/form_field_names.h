#pragma once
// The names of the fields an export's pages name by id. A page names a few fields of its form,
// and the pages of one export name fields of the same forms again and again, so the fields of a
// form that the pages are going to ask for are read with one statement, the first time a page
// asks for one of them, and kept for the rest of the export.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "arvocab/ar_types.h"

namespace veltrane {

class FormFieldNames {
 public:
  explicit FormFieldNames(const arapi::ARControlStruct& control) : m_control(control) {}

  /// Notes that the name of the field will be asked for, so that it is read with the other
  /// fields of its form that are noted before the first of them is asked for.
  void Expect(const std::string& formName, std::int32_t fieldId);

  /// The name of the field with the id on the form, as GetFieldName reads it: empty when
  /// formName is empty, the form has no such field, or the server could not be read (without
  /// the "Status List" dialog).
  const std::string& Name(const std::string& formName, std::int32_t fieldId);

 private:
  struct FormFields {
    std::vector<std::int32_t> expected;     // not read yet
    std::unordered_set<std::int32_t> read;  // read, found or not
    std::unordered_map<std::int32_t, std::string> names;
  };
  void Read(const std::string& formName, FormFields& fields);

  arapi::ARControlStruct m_control;
  std::unordered_map<std::string, FormFields> m_forms;
};

}  // namespace veltrane
