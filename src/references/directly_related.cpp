/*
 * Builds seven SQL statements for one form, runs them in turn and gathers their results into a
 * single list. The statements and the loader depend on each other: each statement selects the name
 * first and the help text second, and the loader reads columns 0 and 1 by position. The kind text
 * of a statement serves both as the first cell of its rows and as its name among the unreadable
 * parts.
 */
#include "references/directly_related.h"

#include <algorithm>

#include "common/ar/sql_cells.h"
#include "common/ar/sql_text.h"
#include "common/messages.h"

namespace veltrane {

std::vector<std::string> DirectlyRelatedColumns() {
  // The order must match the cells LoadDirectlyRelated puts in each row.
  return {"Object Type", "Object Name", "Object Help Text"};
}

std::vector<RelatedStatement> DirectlyRelatedStatements(const std::string& formName) {
  // The name goes through SqlQuoted before it is wrapped in quotes, and all seven statements use
  // this one literal.
  const std::string form = '\'' + SqlQuoted(formName) + '\'';
  return {
      {"Active Link",
       "SELECT a.name, a.helpText FROM actlink a, actlink_mapping b, arschema c WHERE c.name = " +
           form + " AND b.schemaId = c.schemaId AND a.actlinkId = b.actlinkId ORDER BY a.name"},
      {"Filter",
       "SELECT a.name, a.helpText FROM filter a, filter_mapping b, arschema c WHERE c.name = " +
           form + " AND b.schemaId = c.schemaId AND a.filterId = b.filterId ORDER BY a.name"},
      {"Escalation",
       "SELECT a.name, a.helpText FROM escalation a, escal_mapping b, arschema c WHERE c.name = " +
           form +
           " AND b.schemaId = c.schemaId AND a.escalationId = b.escalationId ORDER BY a.name"},
      {"Active Link Guide",
       "SELECT a.name, a.helpText FROM arcontainer a, cntnr_ownr_obj b, arschema c WHERE "
       "a.containerType = 1 AND b.containerId = a.containerId  AND b.ownerObjId = c.schemaId AND "
       "c.name = " +
           form + " ORDER BY a.name"},
      {"Filter Guide",
       "SELECT a.name, a.helpText FROM arcontainer a, cntnr_ownr_obj b, arschema c WHERE "
       "a.containerType = 4 AND b.containerId = a.containerId  AND b.ownerObjId = c.schemaId AND "
       "c.name = " +
           form + " ORDER BY a.name"},
      {"Menu",
       "SELECT a.name, a.helpText FROM char_menu a, char_menu_query b WHERE a.menuType = 2 AND "
       "b.charMenuId = a.charMenuId AND b.arschema = " +
           form + " ORDER BY a.name"},
      {"Field",
       "SELECT a.fieldName, a.helpText FROM field a, arschema b WHERE a.schemaId = b.schemaId AND "
       "b.name = " +
           form + " ORDER BY a.fieldName"},
  };
}

AnalysisRows LoadDirectlyRelated(const arapi::ARControlStruct& control,
                                 const std::string& formName) {
  AnalysisRows found;
  // Lives until the function returns, so it covers all the statements.
  BusyCursor busy;
  for (const RelatedStatement& statement : DirectlyRelatedStatements(formName)) {
    const auto rows = RunAnalysisStatement(control, statement.statement, true, statement.kindText,
                                           found.unreadable);
    // A refused statement has already been noted by RunAnalysisStatement, so the loop only moves
    // on.
    if (!rows) continue;
    for (int row = 0; row < static_cast<int>(rows->numItems()); ++row) {
      // Rows are appended in reading order and turned round once at the end: active links A and B
      // followed by field X come out as X, B, A.
      found.rows.push_back(
          {statement.kindText, GetSQLText(row, 0, *rows), GetSQLText(row, 1, *rows)});
    }
  }
  // Each row went to the top of the list as it was read.
  std::reverse(found.rows.begin(), found.rows.end());
  return found;
}

}  // namespace veltrane
