/*
 * Fills a list model from a table, replacing what it held; the two public functions differ only in
 * how a row is placed.
 */
#include "details/text_table.h"

#include "common/list/list_model.h"

namespace veltrane {
namespace {

void Fill(ListModel& list, const TextTable& table, bool sorted) {
  // Lives until the function returns, so it spans both the clearing and the refilling.
  ListModel::Batch batch(list);
  list.DeleteAllRows();
  list.ClearColumns();
  for (const std::string& caption : table.columns) list.AddColumn(caption);
  for (const auto& row : table.rows) {
    if (sorted) {
      list.InsertSorted(row);
    } else {
      list.AppendRow(row);
    }
  }
}

}  // namespace

void FillListModel(ListModel& list, const TextTable& table) { Fill(list, table, false); }

void FillListModelSorted(ListModel& list, const TextTable& table) { Fill(list, table, true); }

}  // namespace veltrane
