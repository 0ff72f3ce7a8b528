#pragma once
// What the Field References window shows and decides, apart from its widgets: its title, the
// checklist and results lists, which details window a hit opens, and the (type, name) pairs of the
// definition export.

#include <string>

#include "common/list/list_model.h"
#include "common/list/list_sorting.h"
#include "exports/definition_export.h"
#include "references/analysis_request.h"
#include "references/field_ref_checklist.h"
#include "references/field_ref_hits.h"

namespace veltrane {

/// "Find References to Field [field] on [server]".
std::string FieldRefTitle(const AnalysisRequest& request);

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

/// The rows the definition export offers: the selected rows' type texts (column 0) and names
/// (column 1) in list order, each object once (a hit on an object already listed adds nothing).
DefinitionPairs FieldRefDefinitionPairs(const ListModel& results);

}  // namespace veltrane
