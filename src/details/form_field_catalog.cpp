/*
 * Reads a form's fields in one call and keeps them as a catalog that other pages search by id. The
 * call returns parallel lists, which are joined by position into one record per field. A failed
 * call gives an empty catalog marked unreadable, and the Fields page carries that mark on.
 */
#include "details/form_field_catalog.h"

#include <fmt/format.h>

#include <algorithm>

#include "arapi/ar_operations.h"
#include "common/texts/code_texts.h"
#include "details/page_reads.h"

namespace veltrane {

const FormField* FormFieldCatalog::Find(std::uint32_t id) const {
  // The pointer returned leads into the fields vector, so it is valid only while the catalog lives
  // and the vector is unchanged.
  const auto found = std::find_if(fields.begin(), fields.end(),
                                  [id](const FormField& field) { return field.id == id; });
  return found == fields.end() ? nullptr : &*found;
}

FormFieldCatalog ReadFormFields(arapi::ARControlStruct control, const std::string& formName,
                                LoadFailures& failures) {
  arapi::ARInternalIdList ids;
  arapi::ARNameList names;
  arapi::ARUnsignedIntList dataTypes;
  arapi::ARStatusList status;
  const int result = arapi::ARGetMultipleFields(
      &control, formName, nullptr, nullptr, &ids, &names, nullptr, &dataTypes, nullptr, nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &status);
  FormFieldCatalog catalog;
  // The result code alone decides this; the messages go to failures either way.
  catalog.unreadable = CallFailed(result);
  failures.Add("ARGetMultipleFields", std::move(status));
  if (catalog.unreadable) return catalog;
  // The id list sets the count: where a parallel list is shorter, the field gets an empty name or
  // data type 0.
  for (std::size_t i = 0; i < ids.internalIdList.size(); ++i) {
    catalog.fields.push_back(
        {static_cast<std::uint32_t>(ids.internalIdList[i]),
         i < names.nameList.size() ? names.nameList[i] : std::string(),
         i < dataTypes.unsignedIntList.size() ? dataTypes.unsignedIntList[i] : 0u});
  }
  return catalog;
}

PageList FieldsPage(const FormFieldCatalog& catalog) {
  PageList page{fmt::format("{} - Fields on this form", catalog.fields.size()),
                {{"Field", "ID", "Type"}, {}},
                catalog.unreadable};
  for (const FormField& field : catalog.fields) {
    page.table.rows.push_back({field.name, std::to_string(field.id), DataTypeText(field.dataType)});
  }
  return page;
}

}  // namespace veltrane
