#pragma once
// Reading a form's entries through the API's entry operations, as the data browser does: the
// fields of the form's results list with their types and labels, and the entries a typed
// qualification matches, timed.

#include <cstdint>
#include <string>
#include <vector>

#include "arvocab/ar_definitions.h"
#include "arvocab/ar_entries.h"
#include "arvocab/ar_types.h"

namespace veltrane {

/// A field of a form's results list.
struct ResultsListField {
  std::uint32_t fieldId = 0;
  std::uint32_t dataType = 0;  ///< 0 when the field could not be read
  std::string label;           ///< in the form's default view; empty when it has none there
};

/// The fields of the form's results list, in order (ARGetSchema, then ARGetField and the label
/// in view 0 for each). A form the server will not give leaves status with its messages and
/// returns no fields; a field it will not give comes back with data type 0 and no label.
std::vector<ResultsListField> ReadResultsListFields(arapi::ARControlStruct control,
                                                    const std::string& form,
                                                    arapi::ARStatusList* status);

/// What the server answered to an entry search.
struct EntryRead {
  arapi::AREntryListFieldValueList entries;
  unsigned matches = 0;         ///< the entries the qualification matches
  std::uint32_t elapsedMs = 0;  ///< from reading the qualification to the entries' arrival
  arapi::ARStatusList status;   ///< the server's messages, if any
  std::string failedCall;       ///< the call that sent them ("ARLoadARQualifierStruct", ...)
  /// Whether there are entries to list: the qualification was read and the entry read either
  /// sent no messages or sent entries with them.
  bool listed = false;
};

/// The entries of form that the typed qualification matches (an empty one matches every
/// entry), with the values of fields in that order: ARLoadARQualifierStruct, then
/// ARGetListEntryWithFields with no sort and no limit of our own.
EntryRead ReadEntries(arapi::ARControlStruct control, const std::string& form,
                      const std::string& qualification, const std::vector<std::uint32_t>& fields);

}  // namespace veltrane
