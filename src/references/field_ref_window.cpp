#include "references/field_ref_window.h"

#include <fmt/format.h>

namespace veltrane {

std::optional<FieldRefRequest> FieldRefRequestOf(const ListModel& fields,
                                                 const arapi::ARControlStruct& control) {
  const std::vector<int> selected = fields.SelectedRows();
  if (selected.empty()) return std::nullopt;
  const int row = selected.back();
  FieldRefRequest request;
  request.control = control;
  request.fieldName = fields.CellText(row, 0);
  request.fieldIdText = fields.CellText(row, 1);
  request.fieldForm = fields.CellText(row, 7);
  return request;
}

std::string FieldRefTitle(const FieldRefRequest& request) {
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

TypedNames SelectedTypedNames(const ListModel& results) {
  TypedNames names;
  for (const int row : results.SelectedRows()) {
    names.objectTypes.push_back(results.CellText(row, 0));
    names.objectNames.push_back(results.CellText(row, 1));
  }
  return names;
}

}  // namespace veltrane
