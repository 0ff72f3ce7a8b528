/*
 * Prepares exports from the result lists: default file names, and the type and name pairs that say
 * which definitions to export. For forms it can also gather related objects: the selected form IDs
 * become an SQL condition, the condition goes into one statement per kind of object, and the names
 * each statement returns are appended to the pairs. The steps share the column order of the lists
 * and the table alias b for the forms' schemaId, so a change to either affects several functions.
 */
#include "serverwindow/result_exports.h"

#include <array>

#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "common/list/list_model.h"
#include "loaders/whole_number.h"

namespace veltrane {
namespace {

// Indexed by type number, 0 to 14, so the order is fixed.
constexpr std::array<const char*, 15> kCsvNames = {
    "Forms.csv",        "Activelinks.csv",      "Filters.csv",
    "Escalations.csv",  "ActivelinkGuides.csv", "FilterGuides.csv",
    "Applications.csv", "PackingLists.csv",     "WebServices.csv",
    "Menus.csv",        "Fields.csv",           "Images.csv",
    "Messages.csv",     "Notifications.csv",    "SQL.csv"};

struct DefinitionKind {
  ObjectType objectType;
  const char* typeText;  ///< null: the row's column 0 names it
  const char* fileName;
};

// Found by type, not by position, so the order is free. Fields and SQL Results have no entry,
// which is how the functions below know that they have no definition export. The two guide types,
// applications, packing lists and web services share the type text "Container" and differ only in
// file name.
constexpr DefinitionKind kDefinitionKinds[] = {
    {ObjectType::Forms, "Form", "Forms.def"},
    {ObjectType::ActiveLinks, "Active Link", "ActiveLinks.def"},
    {ObjectType::Filters, "Filter", "Filters.def"},
    {ObjectType::Escalations, "Escalation", "Escalations.def"},
    {ObjectType::ActiveLinkGuides, "Container", "ActiveLinkGuides.def"},
    {ObjectType::FilterGuides, "Container", "FilterGuides.def"},
    {ObjectType::Applications, "Container", "Applications.def"},
    {ObjectType::PackingLists, "Container", "PackingLists.def"},
    {ObjectType::WebServices, "Container", "WebServices.def"},
    {ObjectType::Menus, "Menu", "Menus.def"},
    {ObjectType::Images, "Image", "Images.def"},
    {ObjectType::Messages, nullptr, "Messages.def"},
    {ObjectType::Notifications, nullptr, "Notifications.def"},
};

// The pointer leads into the constant table and stays valid; null means the type has no definition
// export.
const DefinitionKind* KindOf(ObjectType objectType) {
  for (const DefinitionKind& kind : kDefinitionKinds) {
    if (kind.objectType == objectType) return &kind;
  }
  return nullptr;
}

// Appends the first column of each result row, a name repeated on the next row once.
void AddResultNames(DefinitionPairs& pairs, const std::string& typeText,
                    const arapi::ARValueListList& rows) {
  // Only neighbouring rows are compared, which is enough because the statements order by name. An
  // object tied to two selected forms can come back twice: rows A, A, B add A and B.
  std::string last;
  for (int row = 0; row < static_cast<int>(rows.numItems()); ++row) {
    std::string name = GetSQLText(row, 0, rows);
    // The row test keeps a first row with an empty name from being taken for a repeat, as last
    // starts out empty.
    if (row > 0 && name == last) continue;
    last = name;
    pairs.Add(typeText, std::move(name));
  }
}

}  // namespace

std::string CsvFileName(ObjectType objectType) {
  const int number = TypeNumber(objectType);
  if (number < 0 || number >= static_cast<int>(kCsvNames.size())) return {};
  return kCsvNames[static_cast<std::size_t>(number)];
}

// A type without definitions gives no value here, whereas CsvFileName answers an unknown type with
// an empty text.
std::optional<std::string> DefinitionFileName(ObjectType objectType) {
  const DefinitionKind* kind = KindOf(objectType);
  if (kind == nullptr) return std::nullopt;
  return kind->fileName;
}

DefinitionPairs SelectedDefinitionPairs(ObjectType objectType, const ListModel& list) {
  DefinitionPairs pairs;
  const DefinitionKind* kind = KindOf(objectType);
  if (kind == nullptr) return pairs;
  for (int row : list.SelectedRows()) {
    // Messages and Notifications list rows from different kinds of workflow, so each row brings
    // its own type in column 0 and its name in column 1.
    if (kind->typeText == nullptr) {
      pairs.Add(std::string(list.CellText(row, 0)), std::string(list.CellText(row, 1)));
    } else {
      pairs.Add(kind->typeText, std::string(list.CellText(row, 0)));
    }
  }
  return pairs;
}

// Builds the OR list for RelatedItemsStatements from the ID column of the selected rows. IDs 5 and
// 12 give "((b.schemaId = 5) OR (b.schemaId = 12))"; no selection, or no usable ID, gives an empty
// text.
std::string SelectedFormsCondition(const ListModel& forms) {
  std::string condition;
  for (int row : forms.SelectedRows()) {
    const std::string id(forms.CellText(row, 1));
    // The ID goes into the statement as a bare number without quotes, so a cell that is not a
    // whole number is skipped.
    if (!WholeNumberText(id)) continue;
    // Whether the text is still empty, not the row's position, decides on the opening, so a
    // skipped first row does no harm.
    condition += condition.empty() ? "((b.schemaId = " : " OR (b.schemaId = ";
    condition += id + ")";
  }
  // Closes the outer parenthesis, which holds the OR list together once it follows an AND.
  return condition.empty() ? condition : condition + ")";
}

// The condition must not be empty, or each statement would have an AND with nothing after it.
// Every statement selects the name first and sorts by it, since AddResultNames reads column 0 and
// drops only adjacent repeats.
std::vector<RelatedItemsStatement> RelatedItemsStatements(const std::string& formsCondition) {
  const std::string& c = formsCondition;
  return {
      {"Active Link",
       "SELECT a.name, a.timestamp, a.lastChanged FROM actlink a, arschema b, actlink_mapping c "
       "WHERE a.actlinkId = c.actlinkId AND c.schemaId = b.schemaId AND " +
           c + " ORDER BY a.name"},
      {"Filter",
       "SELECT a.name, a.timestamp, a.lastChanged FROM filter a, arschema b, filter_mapping c "
       "WHERE a.filterId = c.filterId AND c.schemaId = b.schemaId AND " +
           c + " ORDER BY a.name"},
      {"Escalation",
       "SELECT a.name, a.timestamp, a.lastChanged FROM escalation a, arschema b, escal_mapping c "
       "WHERE a.escalationId = c.escalationId AND c.schemaId = b.schemaId AND " +
           c + " ORDER BY a.name"},
      {"Container",
       "SELECT a.name, a.timestamp, a.lastChanged FROM arcontainer a, arschema b, cntnr_ownr_obj "
       "c WHERE c.containerId = a.containerId  AND c.ownerObjId = b.schemaId AND " +
           c + " ORDER BY a.name"},
      // The menus' statement names the forms "c" and the fields "b", but its condition is
      // the same text: it compares field_char's schemaId, which is the form's.
      {"Menu",
       "SELECT a.name, a.timestamp, a.lastChanged FROM char_menu a, field_char b, arschema c "
       "WHERE b.charMenu = a.name AND b.schemaId = c.schemaId AND " +
           c + " ORDER BY a.name"},
  };
}

// The selected forms come first, then their active links, filters, escalations, containers and
// menus. A form is added by name even if its ID cell is unusable; it then just contributes no
// related objects.
DefinitionPairs FormsWithRelatedPairs(const ListModel& forms, const ServerConnection& connection) {
  DefinitionPairs pairs;
  for (int row : forms.SelectedRows()) pairs.Add("Form", std::string(forms.CellText(row, 0)));
  const std::string condition = SelectedFormsCondition(forms);
  // Without a condition there is nothing to ask the server, and the forms alone are the result.
  if (condition.empty()) return pairs;
  for (const RelatedItemsStatement& related : RelatedItemsStatements(condition)) {
    // Each statement gets its own result list, freed in the same pass once AddResultNames has
    // copied the names out.
    arapi::ARValueListList rows;
    RunSQL(related.statement, &rows, connection.control, connection.status, true);
    AddResultNames(pairs, related.typeText, rows);
    arapi::FreeARValueListList(&rows);
  }
  return pairs;
}

}  // namespace veltrane
