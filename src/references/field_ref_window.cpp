/*
 * Moves data between the reference search and two list models. Ticks leave the checklist as flags
 * matched by row position, hits come back as text rows, and the text in those rows is later read
 * again to choose a window or build export pairs. The order of the results columns therefore has
 * to agree with the code that reads columns 0 and 1.
 */
#include "references/field_ref_window.h"

#include <fmt/format.h>

#include <set>
#include <utility>

namespace veltrane {

std::string FieldRefTitle(const AnalysisRequest& request) {
  return fmt::format("Find References to Field [{}] on [{}]", request.fieldName,
                     request.control.server);
}

void InitChecklist(ListModel& checklist) {
  ListModel::Batch batch(checklist);
  checklist.ClearColumns();
  checklist.DeleteAllRows();
  checklist.AddColumn("Item to Search");
  checklist.AddColumn("Object Type");
  for (const ChecklistRow& row : ChecklistRows()) checklist.AppendRow({row.item, row.objectType});
}

FieldRefChecks TickedRows(const ListModel& checklist) {
  FieldRefChecks checks{};
  // A tick is matched to its check by row index alone, so the checklist must still be in
  // ChecklistRows order, as InitChecklist fills it.
  for (std::size_t row = 0; row < checks.size(); ++row) {
    checks[row] = checklist.IsChecked(static_cast<int>(row));
  }
  return checks;
}

void TickAll(ListModel& checklist, bool ticked) {
  ListModel::Batch batch(checklist);
  for (int row = 0; row < checklist.RowCount(); ++row) checklist.SetChecked(row, ticked);
}

void InitResults(ListModel& results) {
  results.ClearColumns();
  results.AddColumn("Object Type");
  results.AddColumn("Object Name");
  results.AddColumn("Result");
}

void ShowResults(const FieldRefHits& hits, ListModel& results) {
  ListModel::Batch batch(results);
  results.DeleteAllRows();
  std::vector<std::vector<std::string>> rows = FieldRefResultRows(hits);
  results.ReserveRows(rows.size());
  for (std::vector<std::string>& row : rows) results.AppendRow(std::move(row));
}

SortState& FieldRefSortState() {
  static SortState state;
  return state;
}

HitKind HitKindOf(const std::string& objectTypeText) {
  if (objectTypeText == "Active Link") return HitKind::ActiveLink;
  if (objectTypeText == "Filter") return HitKind::Filter;
  if (objectTypeText == "Escalation") return HitKind::Escalation;
  if (objectTypeText == "Menu") return HitKind::Menu;
  return HitKind::None;
}

DefinitionPairs FieldRefDefinitionPairs(const ListModel& results) {
  DefinitionPairs pairs;
  // The set detects repeats while pairs keeps the order of SelectedRows: two selected hits on
  // Filter "A" give one pair, but a Menu "A" gives another.
  std::set<std::pair<std::string, std::string>> listed;
  for (const int row : results.SelectedRows()) {
    const std::string type(results.CellText(row, 0));
    const std::string name(results.CellText(row, 1));
    if (listed.emplace(type, name).second) pairs.Add(type, name);
  }
  return pairs;
}

}  // namespace veltrane
