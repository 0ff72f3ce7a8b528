#include "details/text_table.h"

#include "common/list_model.h"

namespace veltrane {

void FillListModel(ListModel& list, const TextTable& table) {
  ListModel::Batch batch(list);
  list.DeleteAllRows();
  list.ClearColumns();
  for (const std::string& caption : table.columns) list.AddColumn(caption);
  for (const auto& row : table.rows) list.AppendRow(row);
}

}  // namespace veltrane
