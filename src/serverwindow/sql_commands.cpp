/*
 * Runs a typed statement and shows its rows in the SQL Results list. RunSqlCommand clears the
 * list, sends the statement and passes the rows to ShowSqlRows, which adds columns first and then
 * the rows.
 */
#include "serverwindow/sql_commands.h"

#include "common/ar/sql_cells.h"
#include "common/ar/user_sql.h"
#include "common/list/list_model.h"
#include "common/messages.h"
#include "common/texts/status_list_text.h"
#include "serverwindow/server_window_data.h"
#include "serverwindow/sql_select_columns.h"

namespace veltrane {
void ShowSqlRows(ListModel& list, const std::string& statement,
                 const arapi::ARValueListList& rows) {
  if (rows.numItems() == 0) return;
  ListModel::Batch batch(list);
  // The first row sets the width for all rows, which is why the empty case must return earlier.
  const int columns = static_cast<int>(rows.valueListList.front().numItems());
  // Numbered headers are added only when the statement's names were not used; three columns become
  // "Column 1" to "Column 3".
  if (!ParseSelectColumns(list, statement, rows)) {
    for (int column = 0; column < columns; ++column) {
      list.AddColumn("Column " + std::to_string(column + 1));
    }
  }
  list.ReserveRows(rows.numItems());
  for (int row = 0; row < static_cast<int>(rows.numItems()); ++row) {
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column) cells.push_back(GetSQLText(row, column, rows));
    list.InsertSorted(std::move(cells));
  }
}

SqlCommandEnd RunSqlCommand(ServerWindowData& data, const std::string& statement) {
  if (statement.empty()) {
    ShowMessage(kEnterSqlCommandText, true);
    return SqlCommandEnd::Empty;
  }
  ListModel& list = data.resultLists[ObjectType::SqlResults];
  {
    // This batch closes before the server is asked, so the old rows are gone even if the statement
    // fails.
    ListModel::Batch batch(list);
    list.DeleteAllRows();
    list.ClearColumns();
  }
  data.sqlMatchCount = 0;
  arapi::ARValueListList rows;
  bool failed = false;
  data.sqlMatchCount = ExecuteUserSql(statement, &rows, data.connection.control,
                                      data.connection.status, true, &failed);
  if (failed) return SqlCommandEnd::Failed;
  ShowSqlRows(list, statement, rows);
  return SqlCommandEnd::Listed;
}

}  // namespace veltrane
