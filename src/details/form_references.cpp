/*
 * Finds the objects on the server that refer to a form and lays them out as a page.
 * FormReferenceSearches builds one SQL statement per kind of reference, each paired with the
 * column numbers its hits are read from. FindFormReferences runs them in that order and turns the
 * rows into records, and CrossReferencePage then drops the repeats. The order of the searches
 * matters, because the first hit of an object is the one the page keeps.
 */
#include "details/form_references.h"

#include <algorithm>

#include "common/ar/sql_cells.h"
#include "common/ar/sql_text.h"
#include "details/page_reads.h"

namespace veltrane {
namespace {

// A LIKE test of column for the text between before and after, anywhere in it; the text's own
// wildcards (and the escape character) are taken literally.
std::string Containing(const std::string& column, char before, const std::string& text,
                       char after) {
  // Each wildcard and backslash gets a backslash in front, and the delimiters go through the same
  // loop: with '\' before, '.' after and the text A_B the pattern is %\\A\_B.% in the end.
  // SqlQuoted comes last, so it works on the finished pattern.
  std::string pattern = "%";
  for (const char c : std::string(1, before) + text + after) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  pattern += '%';
  return column + " LIKE '" + SqlQuoted(pattern) + "' ESCAPE '\\'";
}

// Whether an assignShort names the form as a whole name, not as a piece of a longer one
// ("AlphaX" is no reference to "Alpha"): it holds "server\form\" (the sample form), then per
// item "form.field=" (a pushed field) and "(form.field)" (the fields a value reads).
std::string NamesForm(const std::string& formName) {
  // The alias d is the one Assignment gives the action table, so this condition only fits inside
  // its statement. The outer parentheses keep the ORs together when Assignment puts its AND
  // conditions behind them.
  const std::string column = "d.assignShort";
  return "(" + Containing(column, '\\', formName, '\\') + " OR " +
         Containing(column, '\\', formName, '.') + " OR " + Containing(column, '(', formName, '.') +
         ")";
}

// Joins the action table d to the mapping table c, and from there to the workflow object a and the
// form b it is attached to. An object mapped to two forms therefore gives a hit for each. The
// object's name is column 0 and the form's name column 1.
FormReferenceSearch Assignment(const std::string& workflow, const std::string& table,
                               const std::string& namesForm, const std::string& objectType,
                               const std::string& referenceType) {
  // The escalation searches read the filter action tables, where escalations keep theirs.
  const std::string mapping = workflow == "actlink"  ? "actlink_mapping"
                              : workflow == "filter" ? "filter_mapping"
                                                     : "escal_mapping";
  const std::string id = workflow == "actlink"  ? "actlinkId"
                         : workflow == "filter" ? "filterId"
                                                : "escalationId";
  // For an escalation the two id names differ: the join reads c.escalationId = d.filterId, because
  // the filter action tables have no separate escalation column here. The other two kinds use one
  // name on both sides.
  const std::string actionId = workflow == "actlink" ? "actlinkId" : "filterId";
  return {"select a.name, b.name, a.helpText FROM " + workflow + " a, arschema b, " + mapping +
              " c, " + table + " d WHERE " + namesForm + " AND c." + id + " = d." + actionId +
              " AND a." + id + " = c." + id + " AND b.schemaId = c.schemaId",
          objectType, referenceType, 0, 1};
}

}  // namespace

// The two numbers that end each entry must follow its select list: the name column, then the form
// column. A join form is itself the form of its hit, so both are 0; a table field has its form's
// name third, hence 2; the menu statement selects no form and gets -1.
std::vector<FormReferenceSearch> FormReferenceSearches(const std::string& formName) {
  const std::string namesForm = NamesForm(formName);
  const std::string quoted = '\'' + SqlQuoted(formName) + "'";
  const std::string push = "Action - Push Fields";
  const std::string set = "Action - Set Fields";
  return {
      Assignment("actlink", "actlink_push", namesForm, "Active Link", push),
      Assignment("filter", "filter_push", namesForm, "Filter", push),
      Assignment("escalation", "filter_push", namesForm, "Escalation", push),
      Assignment("actlink", "actlink_set", namesForm, "Active Link", set),
      Assignment("filter", "filter_set", namesForm, "Filter", set),
      Assignment("escalation", "filter_set", namesForm, "Escalation", set),
      {"select a.name, b.name, a.helpText FROM actlink a, arschema b, actlink_mapping c, "
       "actlink_open d WHERE d.schemaName = " +
           quoted +
           " AND c.actlinkId = d.actlinkId AND a.actlinkId = c.actlinkId AND b.schemaId = "
           "c.schemaId",
       "Active Link", "Action - Open Window", 0, 1},
      {"select a.name, a.helpText FROM arschema a, schema_join b WHERE (b.memberA = " + quoted +
           " OR b.memberB = " + quoted + ") AND b.schemaId = a.schemaId",
       "Join Form", "Join Form", 0, 0},
      {"select a.fieldName, a.helpText, c.name FROM field a, field_table b, arschema c WHERE "
       "b.tfSchema = " +
           quoted +
           " AND b.fieldId = a.fieldId AND b.schemaId = a.schemaId AND c.schemaId = b.schemaId AND "
           "a.datatype = 33",
       "Field", "Table Field", 0, 2},
      {"SELECT a.name, a.helpText FROM char_menu a, char_menu_query b WHERE a.menuType = 2 AND "
       "b.charMenuId = a.charMenuId AND b.arschema = " +
           quoted + " ORDER BY a.name",
       "Menu", "Menu", 0, -1},
  };
}

std::vector<FormReference> FindFormReferences(arapi::ARControlStruct control,
                                              const std::string& formName, LoadFailures& failures) {
  std::vector<FormReference> references;
  for (const FormReferenceSearch& search : FormReferenceSearches(formName)) {
    const auto rows = ReadSqlRows(control, search.statement, failures);
    if (!rows) continue;
    for (int row = 0; row < static_cast<int>(rows->numItems()); ++row) {
      references.push_back(
          {search.objectType, GetSQLText(row, search.nameColumn, *rows), search.referenceType,
           search.formColumn < 0 ? formName : GetSQLText(row, search.formColumn, *rows)});
    }
  }
  return references;
}

PageList CrossReferencePage(const std::vector<FormReference>& references) {
  PageList page{"Objects that reference this form",
                {{"Reference Type", "Object Type", "Object Name", "Object Form"}, {}},
                false};
  for (auto it = references.begin(); it != references.end(); ++it) {
    // Only references before this one are compared, so the first hit stays. A filter found by both
    // the push and the set search shows once, as a push, since that search runs earlier. The form
    // and the reference type take no part in the comparison.
    const bool seen = std::any_of(references.begin(), it, [&](const FormReference& earlier) {
      return earlier.objectName == it->objectName && earlier.objectType == it->objectType;
    });
    if (!seen) {
      page.table.rows.push_back(
          {it->referenceType, it->objectType, it->objectName, it->objectForm});
    }
  }
  return page;
}

}  // namespace veltrane
