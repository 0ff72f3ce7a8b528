#include "htmldoc/form_field_names.h"

#include "common/ar_access.h"
#include "common/sql_cells.h"
#include "common/sql_text.h"

namespace veltrane {

const std::string& FormFieldNames::Name(const std::string& formName, std::int32_t fieldId) {
  static const std::string kNone;
  if (formName.empty()) return kNone;
  const Names& names = NamesOf(formName);
  const auto found = names.find(fieldId);
  return found != names.end() ? found->second : kNone;
}

const FormFieldNames::Names& FormFieldNames::NamesOf(const std::string& formName) {
  auto found = m_forms.find(formName);
  if (found != m_forms.end()) return found->second;
  Names names;
  arapi::ARValueListList rows;
  RunSQL("SELECT a.fieldId, a.fieldName FROM field a, arschema b WHERE b.name = '" +
             SqlQuoted(formName) + "' AND a.schemaId = b.schemaId",
         &rows, m_control, arapi::ARStatusList{}, false);
  const int count = static_cast<int>(rows.valueListList.size());
  for (int row = 0; row < count; ++row) {
    names.emplace(GetSQLInt(row, 0, rows), GetSQLText(row, 1, rows));
  }
  arapi::FreeARValueListList(&rows);
  return m_forms.emplace(formName, std::move(names)).first->second;
}

}  // namespace veltrane
