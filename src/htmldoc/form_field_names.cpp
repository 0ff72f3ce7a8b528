/*
 * Each form has a queue of ids still to be read and a map of names already read. Expect only adds
 * to the queue, and a Name call that meets an unread id sends the whole queue through Read before
 * looking in the map.
 */
#include "htmldoc/form_field_names.h"

#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "common/ar/sql_text.h"

namespace veltrane {

void FormFieldNames::Expect(const std::string& formName, std::int32_t fieldId) {
  if (formName.empty()) return;
  FormFields& fields = m_forms[formName];
  if (!fields.read.contains(fieldId)) fields.expected.push_back(fieldId);
}

const std::string& FormFieldNames::Name(const std::string& formName, std::int32_t fieldId) {
  static const std::string kNone;
  if (formName.empty()) return kNone;
  FormFields& fields = m_forms[formName];
  if (!fields.read.contains(fieldId)) {
    fields.expected.push_back(fieldId);
    Read(formName, fields);
  }
  const auto found = fields.names.find(fieldId);
  // The reference stays good when later reads add names, since unordered_map does not move its
  // elements.
  return found != fields.names.end() ? found->second : kNone;
}

void FormFieldNames::Read(const std::string& formName, FormFields& fields) {
  std::string ids;
  for (const std::int32_t id : fields.expected) {
    // The id is marked before the query runs, so a duplicate is dropped and an id that brings no
    // row is not asked for again.
    if (!fields.read.insert(id).second) continue;
    if (!ids.empty()) ids += ", ";
    ids += std::to_string(id);
  }
  fields.expected.clear();
  if (ids.empty()) return;
  arapi::ARValueListList rows;
  RunSQL("SELECT a.fieldId, a.fieldName FROM field a, arschema b WHERE b.name = '" +
             SqlQuoted(formName) + "' AND a.schemaId = b.schemaId AND a.fieldId IN (" + ids + ")",
         &rows, m_control, arapi::ARStatusList{}, false);
  const int count = static_cast<int>(rows.valueListList.size());
  for (int row = 0; row < count; ++row) {
    fields.names.emplace(GetSQLInt(row, 0, rows), GetSQLText(row, 1, rows));
  }
  arapi::FreeARValueListList(&rows);
}

}  // namespace veltrane
