/*
 * Writes the schema and then each table's rows into one string, so that two dumps can be compared
 * for equality.
 */
#include "support/database_content.h"

#include <vector>

namespace veltrane::testing {

std::string DatabaseContent(arserver::Database& db) {
  std::vector<std::string> tables;
  std::string content;
  auto schema = db.Prepare("SELECT type, name, sql FROM sqlite_schema ORDER BY type, name");
  while (schema.Step()) {
    content += schema.Text(0) + " " + schema.Text(1) + ": " + schema.Text(2) + "\n";
    if (schema.Text(0) == "table") tables.push_back(schema.Text(1));
  }
  for (const std::string& table : tables) {
    auto rows = db.Prepare("SELECT * FROM " + arserver::QuoteIdentifier(table));
    while (rows.Step()) {
      content += table + ":";
      for (int c = 0; c < rows.ColumnCount(); ++c) {
        // The type code keeps values apart that read alike as text, such as the integer 1 and the
        // text 1.
        content += ' ' + std::to_string(sqlite3_column_type(rows.Handle(), c)) + "=" + rows.Text(c);
      }
      content += "\n";
    }
  }
  return content;
}

}  // namespace veltrane::testing
