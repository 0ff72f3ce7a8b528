/*
 * Reads a form's entries and the fields of its results list through the API's own operations. Both
 * routines treat a non-empty status list as the sign of trouble instead of the calls' return
 * values. ReadResultsListFields carries on past a field that fails, while ReadEntries stops when
 * the qualification cannot be loaded, since the entry search depends on it.
 */
#include "common/ar/form_entries.h"

#include <chrono>

#include "arapi/ar_operations.h"
#include "arvocab/ar_qualifier.h"
#include "common/ar/ar_access.h"

namespace veltrane {

// The status must not be null, as it is read after the call. Each readable field costs an
// ARGetField call and, because view 0 is passed to GetFieldLabel, one SQL statement to look up the
// default view.
std::vector<ResultsListField> ReadResultsListFields(arapi::ARControlStruct control,
                                                    const std::string& form,
                                                    arapi::ARStatusList* status) {
  arapi::AREntryListFieldList listFields;
  arapi::ARGetSchema(&control, form, nullptr, nullptr, nullptr, &listFields, nullptr, nullptr,
                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, status);
  std::vector<ResultsListField> fields;
  if (!status->empty()) return fields;
  for (const arapi::AREntryListFieldStruct& listField : listFields.fieldsList) {
    ResultsListField field;
    field.fieldId = listField.fieldId;
    unsigned dataType = 0;
    arapi::ARDisplayInstanceList displays;
    // A list of its own for each field keeps one field's messages from touching the caller's
    // status or the next field; the failed field is still added, so the order and number of
    // columns hold.
    arapi::ARStatusList fieldStatus;
    arapi::ARGetField(&control, form, listField.fieldId, nullptr, nullptr, &dataType, nullptr,
                      nullptr, nullptr, nullptr, nullptr, &displays, nullptr, nullptr, nullptr,
                      nullptr, nullptr, &fieldStatus);
    if (fieldStatus.empty()) {
      field.dataType = dataType;
      field.label = GetFieldLabel(displays, 0, form, control, {});
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

EntryRead ReadEntries(arapi::ARControlStruct control, const std::string& form,
                      const std::string& qualification, const std::vector<std::uint32_t>& fields) {
  const auto started = std::chrono::steady_clock::now();
  EntryRead read;
  arapi::ARQualifierStruct qualifier;
  arapi::ARLoadARQualifierStruct(&control, form, nullptr, qualification, &qualifier, &read.status);
  if (!read.status.empty()) {
    // Returning here leaves elapsedMs at 0, listed false and the entries empty.
    read.failedCall = "ARLoadARQualifierStruct";
    return read;
  }
  arapi::AREntryListFieldList listFields;
  for (const std::uint32_t fieldId : fields) listFields.fieldsList.push_back({fieldId, 0, {}});
  arapi::ARGetListEntryWithFields(&control, form, &qualifier, &listFields, nullptr, 0, 0, 0,
                                  &read.entries, &read.matches, &read.status);
  // The clock started before the qualification was loaded, so the time covers both server calls.
  read.elapsedMs = static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now() - started)
                                                  .count());
  if (!read.status.empty()) read.failedCall = "ARGetListEntry";
  // Messages may come along with entries: then failedCall is set and listed is true as well, so
  // callers should not take failedCall alone to mean there is nothing to list.
  read.listed = read.status.empty() || !read.entries.entryList.empty();
  return read;
}

}  // namespace veltrane
