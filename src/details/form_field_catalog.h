#pragma once
// The fields of one form, read once for the form window: its Fields page and the field names
// its index, results list and sort pages show.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "details/load_failures.h"
#include "details/page_list.h"

namespace veltrane {

struct FormField {
  std::uint32_t id = 0;
  std::string name;
  std::uint32_t dataType = 0;
};

/// Every field of a form, in the server's order (by id).
struct FormFieldCatalog {
  std::vector<FormField> fields;
  bool unreadable = false;  ///< the server did not give them

  /// The field of that id; null when the form has none.
  const FormField* Find(std::uint32_t id) const;
};

/// The fields of the form by one get-several call; its messages go to failures.
FormFieldCatalog ReadFormFields(arapi::ARControlStruct control, const std::string& formName,
                                LoadFailures& failures);

/// The Fields page: "Field", "ID", "Type" per field, captioned "%u - Fields on this form".
PageList FieldsPage(const FormFieldCatalog& catalog);

}  // namespace veltrane
