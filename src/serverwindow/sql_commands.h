#pragma once
// The SQL Results list: a statement the person typed, sent to the server as typed through the
// API's direct SQL (the server lets only administrators run it, and only to read), and its rows
// shown under headers read from the statement's select list.

#include <string>

#include "arvocab/ar_types.h"
#include "common/ar/user_sql.h"

namespace veltrane {

class ListModel;
struct ServerWindowData;

/// The message for an empty statement.
inline constexpr const char* kEnterSqlCommandText = "You must first enter a command to run.";

/// How a typed statement ended.
enum class SqlCommandEnd {
  Empty,   ///< nothing was typed; the person was told and nothing changed
  Listed,  ///< the list holds the rows (possibly none; it then has no columns either)
  Failed,  ///< the server refused the statement; the list is empty, the person was told
};

/// Runs the typed statement into the window's SQL Results list: the list loses its rows and
/// columns and the match count becomes what the server reports; rows that came back are listed
/// in ascending order of their first column, under the select list's names when they match
/// the values of the first row, else under "Column 1", "Column 2", ...
SqlCommandEnd RunSqlCommand(ServerWindowData& data, const std::string& statement);

/// Fills list with the rows: numbered columns unless the statement's names fit, then each row
/// in its place by its first column.
void ShowSqlRows(ListModel& list, const std::string& statement, const arapi::ARValueListList& rows);

}  // namespace veltrane
