#pragma once
// The objects attached to a form: the active links, filters and escalations whose form list
// names it, the guides it owns, the search menus that read it and its fields, each with its
// kind, name and help text.

#include <string>
#include <vector>

#include "arvocab/ar_types.h"
#include "references/analysis_rows.h"

namespace veltrane {

/// The list's columns: "Object Type", "Object Name", "Object Help Text".
std::vector<std::string> DirectlyRelatedColumns();

/// One statement of the search: the kind of its rows and the statement (columns: name, help).
struct RelatedStatement {
  std::string kindText;
  std::string statement;
};

/// The seven statements for the form, in their order: active links, filters, escalations,
/// active link guides, filter guides, search menus, fields.
std::vector<RelatedStatement> DirectlyRelatedStatements(const std::string& formName);

/// Runs the seven statements; a statement the server refuses shows the "Status List" dialog,
/// adds no rows and is named in unreadable (by its kind text), and the next one still runs.
/// Every row found goes to the top of the list, so the rows of the last statement come first
/// and each statement's rows in the reverse of the server's order.
AnalysisRows LoadDirectlyRelated(const arapi::ARControlStruct& control,
                                 const std::string& formName);

}  // namespace veltrane
