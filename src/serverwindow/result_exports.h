#pragma once
// What the result lists hand to the CSV and definition exports: the default file names by
// object type, the (object type, name) pairs of the selected rows, and for forms the workflow
// and menus related to them.

#include <optional>
#include <string>
#include <vector>

#include "common/ar/server_connection.h"
#include "common/object_type.h"
#include "exports/definition_export.h"

namespace veltrane {

class ListModel;

/// The CSV file name offered for the type's list ("Forms.csv" ... "SQL.csv"); empty for a type
/// without a list of results.
std::string CsvFileName(ObjectType objectType);

/// The .def file name offered for the type's objects ("Forms.def" ...); no value for Fields,
/// SQL Results and the root, whose lists have no definition export.
std::optional<std::string> DefinitionFileName(ObjectType objectType);

/// The file name of forms exported with their related items.
inline constexpr const char* kFormsAndRelatedFileName = "Forms_And_Related_Items.def";

/// The question before forms are exported.
inline constexpr const char* kIncludeRelatedQuestion = "Do you want to include related items?";

/// The pairs of the selected rows of the type's list, in list order: the type's text ("Form",
/// "Active Link", "Container", ...) and column 0; for Messages and Notifications the workflow
/// object of the row (column 0 its type, column 1 its name).
DefinitionPairs SelectedDefinitionPairs(ObjectType objectType, const ListModel& list);

/// The selected forms ("Form" and column 0, in list order) followed by the active links,
/// filters, escalations, containers and menus related to them, each result by name with a name
/// repeated on the next row listed once. A statement that fails shows the "Status List" dialog
/// and adds nothing.
DefinitionPairs FormsWithRelatedPairs(const ListModel& forms, const ServerConnection& connection);

/// The condition on the selected forms' ids (column 1) that the related-item statements take:
/// "((b.schemaId = 12) OR (b.schemaId = 15))"; empty when no selected row has a whole-number id.
std::string SelectedFormsCondition(const ListModel& forms);

/// The five statements of the items related to the forms of the condition, with the type text
/// of each.
struct RelatedItemsStatement {
  std::string typeText;
  std::string statement;
};
std::vector<RelatedItemsStatement> RelatedItemsStatements(const std::string& formsCondition);

}  // namespace veltrane
