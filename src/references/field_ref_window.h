#pragma once
// What the Field References window shows and decides, apart from its widgets: the request it
// opens for, its title, the checklist and results lists, which details window a hit opens, and
// the (type, name) pairs of the definition export.

#include <optional>
#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "common/list_model.h"
#include "common/list_sorting.h"
#include "references/field_ref_checklist.h"
#include "references/field_ref_hits.h"

namespace veltrane {

/// The field a Field References window opens for, and the connection it reads with.
struct FieldRefRequest {
  arapi::ARControlStruct control{};
  std::string fieldForm;  ///< the form that owns the field
  std::string fieldName;
  std::string fieldIdText;  ///< the field id in decimal
};

/// The request of the fields list's "References": the last selected row's column 0 (field),
/// 1 (id) and 7 (form); none when no row is selected.
std::optional<FieldRefRequest> FieldRefRequestOf(const ListModel& fields,
                                                 const arapi::ARControlStruct& control);

/// "Find References to Field [field] on [server]".
std::string FieldRefTitle(const FieldRefRequest& request);

/// The checklist's columns and its 26 rows, none ticked.
void InitChecklist(ListModel& checklist);
/// The rows ticked in the checklist (a highlighted row does not count).
FieldRefChecks TickedRows(const ListModel& checklist);
/// Ticks every row, or none.
void TickAll(ListModel& checklist, bool ticked);

/// The results list's columns: "Object Type", "Object Name", "Result".
void InitResults(ListModel& results);
/// Replaces the rows with the hits: the active link hits, then the others, as found.
void ShowResults(const FieldRefHits& hits, ListModel& results);

/// Shared by every Field References window of the program: the results list's last sorted
/// column and direction (column 0 ascending at first).
SortState& FieldRefSortState();

/// What a double click on a result row opens, by the row's "Object Type" text.
enum class HitKind { None, ActiveLink, Filter, Escalation, Menu };
HitKind HitKindOf(const std::string& objectTypeText);

/// The file names offered by the exports.
inline constexpr const char* kFieldRefCsvFile = "FieldReferenceResults.csv";
inline constexpr const char* kFieldRefDefinitionFile = "FieldReferenceResults.def";

/// The selected rows' type texts (column 0) and names (column 1), in list order, side by side.
struct TypedNames {
  std::vector<std::string> objectTypes;
  std::vector<std::string> objectNames;
};
TypedNames SelectedTypedNames(const ListModel& results);

}  // namespace veltrane
