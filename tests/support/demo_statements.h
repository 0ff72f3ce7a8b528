#pragma once
// The program's SQL statements run on the demo server: a statement with its placeholders
// filled from the demo's own rows, run through ARGetListSQL, with and without a View By
// restriction.
//
// Placeholders: {viewby:x} takes the View By clause with the alias x ("" or
// "AND ((x.schemaId = 1) OR (x.schemaId = 2))"), {viewby} the clause unqualified, {id:Form} a
// form's id, {menu:Name} a menu's id, {container:Name} a container's id, {filter:Name} a
// filter's id, {since} a time and {field} a field id.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"

namespace veltrane::testing {

struct DemoStatement {
  std::string name;
  std::string sql;
  bool mustFind = true;  ///< at least one row without a View By restriction
};

/// Prints a statement's name in the test's name.
void PrintTo(const DemoStatement& statement, std::ostream* out);

/// The demo server's administrator running statements.
class DemoStatementRunner {
 public:
  DemoStatementRunner();
  /// The rows of a statement; fails the test when the server reports anything.
  arapi::ARValueListList Run(const std::string& sql);
  /// The statement with its placeholders filled; viewBy holds the forms of the View By choice
  /// (none: no clause).
  std::string Fill(std::string sql, const std::vector<std::string>& viewBy);
  /// Runs the statement without View By and with the View By forms: no error either way, rows
  /// when it must find some, and never more rows with the restriction than without.
  void ExpectRuns(const DemoStatement& statement, const std::vector<std::string>& viewBy);

 private:
  std::string IdOf(const char* table, const char* idColumn, const std::string& name);
  arapi::ARControlStruct m_control;
};

}  // namespace veltrane::testing
