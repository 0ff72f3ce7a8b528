// The program's statements on containers, menus and the forms they hang on (the definition
// export of forms with their related items, the container and menu searches, the guide and
// menu reference windows, the form documentation) run on the demo server as the program sends
// them, with and without a View By restriction, and find the demo's objects.

#include <gtest/gtest.h>

#include "support/demo_server_suite.h"
#include "support/demo_statements.h"

namespace {

using namespace veltrane::testing;

// The list stops before FROM so that a statement can add a column first, as menus_change_history
// does with changeDiary.
const char* const kMenuColumns =
    "SELECT name, charMenuId, timestamp, refreshCode, helptext, menuType, lastChanged";

// Builds the menu statements: a written list first, then one more for each menu type from the loop
// at the end. Placeholders such as {since} and {menu:HD Retired Asset Lookup} stay in the text,
// because this function has no server to look values up on.
std::vector<DemoStatement> MenuStatements() {
  // A std::string, since two character pointers cannot be joined with +.
  const std::string m = kMenuColumns;
  // A false at the end marks a statement that need not find rows, such as the search for the user
  // O'Brien, written 'O''Brien' because SQL doubles a quote inside a literal. The statements
  // without it count on the demo's objects, so renaming HD Staff Menu or HD Incident Fields in the
  // demo means changing them here too.
  std::vector<DemoStatement> list = {
      {"menus_all", m + " FROM char_menu"},
      {"menus_orphan_candidates",
       m + " FROM char_menu WHERE menuType != 1 AND menuType != 3 AND menuType != 4 AND "
           "menuType != 6"},
      {"menus_modified_by", m + " FROM char_menu WHERE lastChanged = 'Support'"},
      {"menus_modified_by_quote", m + " FROM char_menu WHERE lastChanged = 'O''Brien'", false},
      {"menus_modified_since", m + " FROM char_menu WHERE timestamp >= {since}"},
      {"menus_name", m + " FROM char_menu WHERE name LIKE 'HD%Lookup'"},
      {"menus_change_history", m + ", changeDiary FROM char_menu"},
      {"menus_help_text", m + ", helpText FROM char_menu"},
      {"menus_fields_using", "SELECT fieldId FROM field_char WHERE charMenu = 'HD Staff Menu'"},
      {"menus_change_field_using",
       "SELECT actlinkId FROM actlink_set_char WHERE charMenu = 'HD Staff Menu'"},
      {"menus_search_form",
       "SELECT arschema FROM char_menu_query WHERE charMenuId = {menu:HD Retired Asset Lookup}"},
      {"menus_form_exists", "SELECT name FROM arschema WHERE name = 'HD Incident'"},
      {"menus_form_gone", "SELECT name FROM arschema WHERE name = 'HD Asset Register'", false},
      {"menus_dd_form",
       "SELECT arschema FROM char_menu_dd WHERE structType = 2 AND charMenuId = "
       "{menu:HD Incident Fields}"},
      {"menu_fields_hardcoded",
       "SELECT a.fieldId, b.fieldName, c.name FROM field_char a, field b, arschema c WHERE "
       "a.fieldId = b.fieldId AND a.schemaId = b.schemaId AND b.schemaId = c.schemaId AND "
       "a.charMenu = 'HD Staff Menu'"},
      {"menu_fields_by_workflow",
       "SELECT a.fieldId, a.fieldName, c.name, d.name FROM field a, actlink_set_char b, arschema "
       "c, actlink d, actlink_mapping e WHERE d.actlinkId = b.actlinkId AND a.fieldId = "
       "b.fieldId AND e.actlinkId = b.actlinkId AND c.schemaId = e.schemaId AND e.schemaId = "
       "a.schemaId AND b.charMenu = 'HD Staff Menu'"},
      {"menu_fields_quoted",
       "SELECT a.fieldId, b.fieldName, c.name FROM field_char a, field b, arschema c WHERE "
       "a.fieldId = b.fieldId AND a.schemaId = b.schemaId AND b.schemaId = c.schemaId AND "
       "a.charMenu = 'O''Brien''s Menu'",
       false},
  };
  // There is no 5 in this list. None of these statements is marked false, so the demo has to hold
  // a menu of each type named here.
  for (int type : {1, 2, 3, 4, 6}) {
    // Type 4, for example, gives the name menus_type_4 and a statement ending in WHERE menuType =
    // 4.
    list.push_back({"menus_type_" + std::to_string(type),
                    m + " FROM char_menu WHERE menuType = " + std::to_string(type)});
  }
  return list;
}

// The container searches, kind by kind: the guides' statements join their owning forms and
// take the View By clause, the other kinds' do not.
struct ContainerKind {
  // First part of the statement names: al_guides gives al_guides_all, al_guides_name and so on. It
  // ends up in a gtest test name, so it may hold only letters, digits and underscores.
  const char* name;
  // Compared with arcontainer.containerType.
  int type;
  const char* changedBy;  ///< a user who changed one of the demo's containers of the kind
};
// The user goes with the kind: al_guides_modified_by asks for containerType 1 changed by Support,
// filter_guides_modified_by for containerType 4 changed by Demo. Neither is marked false, so a
// change of these users in the demo data must be followed here.
constexpr ContainerKind kGuideKinds[] = {{"al_guides", 1, "Support"}, {"filter_guides", 4, "Demo"}};
constexpr ContainerKind kOtherKinds[] = {
    {"applications", 2, "Demo"}, {"packing_lists", 3, "Support"}, {"web_services", 5, "Support"}};

// Gives 34 statements: six searches for each of the two guide kinds, six for each of the three
// other kinds, and four written out at the end. Columns and conditions are kept as separate
// strings so that the change history and help text searches can put one more column between them.
std::vector<DemoStatement> ContainerSearchStatements() {
  std::vector<DemoStatement> list;
  for (const auto& kind : kGuideKinds) {
    const std::string columns =
        "SELECT a.name, a.label, a.description, a.helpText, a.containerId, a.timestamp, c.name, "
        "a.lastChanged";
    // Inner joins: a guide without an owner row gives no row at all, and one with two owning forms
    // gives two rows, each with its own form name in c.name.
    const std::string from =
        " FROM arcontainer a, cntnr_ownr_obj b, arschema c WHERE a.containerType = " +
        std::to_string(kind.type) +
        " AND b.containerId = a.containerId  AND b.ownerObjId = c.schemaId";
    const std::string prefix = kind.name;
    // The View By placeholder names the alias of the table it restricts, here c for arschema. It
    // has to stand after the last condition and before ORDER BY, so any new condition goes in
    // front of it.
    list.push_back({prefix + "_all", columns + from + " {viewby:c} ORDER BY a.name"});
    // The user name goes between the quotes as it is, so a name with an apostrophe in the kinds
    // table would have to be written with the quote doubled.
    list.push_back({prefix + "_modified_by", columns + from + " AND a.lastChanged = '" +
                                                 kind.changedBy + "' {viewby:c} ORDER BY a.name"});
    list.push_back({prefix + "_modified_since",
                    columns + from + " AND a.timestamp >= {since} {viewby:c} ORDER BY a.name"});
    // The pattern needs HD at the start and Guide at the end: HD Triage Guide fits it, and so does
    // HD Empty Filter Guide.
    list.push_back({prefix + "_name",
                    columns + from + " AND a.name LIKE 'HD%Guide' {viewby:c} ORDER BY a.name"});
    list.push_back({prefix + "_change_history",
                    columns + ", a.changeDiary" + from + " {viewby:c} ORDER BY a.name"});
    // The help text is selected twice, fourth in the common columns and again as the last one.
    list.push_back(
        {prefix + "_help_text", columns + ", a.helpText" + from + " {viewby:c} ORDER BY a.name"});
  }
  // These kinds are read from arcontainer alone, so there are no aliases, no form name among the
  // columns and no order: a container without an owning form is found as well.
  for (const auto& kind : kOtherKinds) {
    const std::string columns =
        "SELECT name, containerId, label, description, objProp, helpText, timestamp, lastChanged";
    // For packing_lists this becomes FROM arcontainer WHERE containerType = 3, and the searches
    // below only append further conditions with AND.
    const std::string where =
        " FROM arcontainer WHERE containerType = " + std::to_string(kind.type);
    const std::string prefix = kind.name;
    list.push_back({prefix + "_all", columns + where});
    list.push_back(
        {prefix + "_modified_by", columns + where + " AND lastChanged = '" + kind.changedBy + "'"});
    list.push_back({prefix + "_modified_since", columns + where + " AND timestamp >= {since}"});
    // Wider than the guides' pattern, as the names of these containers need not end in Guide.
    list.push_back({prefix + "_name", columns + where + " AND name LIKE 'HD%'"});
    list.push_back({prefix + "_change_history", columns + ", changeDiary" + where});
    list.push_back({prefix + "_help_text", columns + ", helpText" + where});
  }
  // Written out since its pattern belongs to no kind: it looks for guides whose names begin with
  // O'Brien, and it must be valid SQL even when nothing matches.
  list.push_back({"al_guides_name_quoted",
                  "SELECT a.name, a.label, a.description, a.helpText, a.containerId, a.timestamp, "
                  "c.name, a.lastChanged FROM arcontainer a, cntnr_ownr_obj b, arschema c WHERE "
                  "a.containerType = 1 AND b.containerId = a.containerId  AND b.ownerObjId = "
                  "c.schemaId AND a.name LIKE 'O''Brien%' {viewby:c} ORDER BY a.name",
                  false});
  // A row here means that the guide holds at least one reference of type 5. The next statement
  // asks the same of HD Empty Guide and is marked false.
  list.push_back({"al_guide_not_empty",
                  "SELECT containerId FROM arreference WHERE referenceType = 5 AND containerId = "
                  "{container:HD Triage Guide}"});
  list.push_back({"al_guide_empty",
                  "SELECT containerId FROM arreference WHERE referenceType = 5 AND containerId = "
                  "{container:HD Empty Guide}",
                  false});
  // For filter guides the reference type asked for is 3, not 5.
  list.push_back({"filter_guide_empty",
                  "SELECT containerId FROM arreference WHERE referenceType = 3 AND containerId = "
                  "{container:HD Empty Filter Guide}",
                  false});
  return list;
}

// The guide windows and the objects related to a form.
std::vector<DemoStatement> GuideStatements() {
  // Callers are found by the guide's name in actlink_call and filter_call, members by the
  // container's id in arreference. The members come in referenceOrder, the callers by name. The
  // statements on HD Empty Filter Guide are marked false, as nothing has to call it or be in it.
  return {
      {"guide_callers_active_links",
       "SELECT a.name, a.alOrder, a.enable FROM actlink a, actlink_call b WHERE b.actlinkId = "
       "a.actlinkId AND b.guideName = 'HD Triage Guide' ORDER BY a.name"},
      {"guide_callers_filters",
       "SELECT a.name, a.fOrder, a.enable FROM filter a, filter_call b WHERE b.filterId = "
       "a.filterId AND b.guideName = 'HD Empty Filter Guide' ORDER BY a.name",
       false},
      {"guide_find", "SELECT containerId FROM arcontainer WHERE name = 'HD Triage Guide'"},
      {"guide_find_quoted", "SELECT containerId FROM arcontainer WHERE name = 'O''Brien''s Guide'",
       false},
      {"guide_in_guide_active_links",
       "SELECT a.name, a.alOrder, a.enable, a.timestamp, a.lastChanged FROM actlink a, "
       "arreference b WHERE a.actlinkId = b.referenceObjId AND b.containerId = "
       "{container:HD Triage Guide} ORDER BY b.referenceOrder"},
      {"guide_calling_active_links",
       "SELECT a.name, a.alOrder, a.enable, a.timestamp, a.lastChanged FROM actlink a, "
       "actlink_call b WHERE b.actlinkId = a.actlinkId AND b.guideName = 'HD Triage Guide' ORDER "
       "BY a.name"},
      {"guide_in_guide_filters",
       "SELECT a.name, a.fOrder, a.enable, a.timestamp, a.lastChanged FROM filter a, arreference "
       "b WHERE a.filterId = b.referenceObjId AND b.containerId = {container:HD Empty Filter "
       "Guide} ORDER BY b.referenceOrder",
       false},
      {"guide_calling_filters",
       "SELECT a.name, a.fOrder, a.enable, a.timestamp, a.lastChanged FROM filter a, filter_call "
       "b WHERE b.filterId = a.filterId AND b.guideName = 'HD Empty Filter Guide' ORDER BY a.name",
       false},
      {"form_related_al_guides",
       "SELECT a.name, a.helpText FROM arcontainer a, cntnr_ownr_obj b, arschema c WHERE "
       "a.containerType = 1 AND b.containerId = a.containerId  AND b.ownerObjId = c.schemaId AND "
       "c.name = 'HD Incident' ORDER BY a.name"},
      {"form_related_filter_guides",
       "SELECT a.name, a.helpText FROM arcontainer a, cntnr_ownr_obj b, arschema c WHERE "
       "a.containerType = 4 AND b.containerId = a.containerId  AND b.ownerObjId = c.schemaId AND "
       "c.name = 'HD Incident' ORDER BY a.name"},
      {"form_related_menus",
       "SELECT a.name, a.helpText FROM char_menu a, char_menu_query b WHERE a.menuType = 2 AND "
       "b.charMenuId = a.charMenuId AND b.arschema = 'HD Incident' ORDER BY a.name"},
  };
}

// Forms with their related items: the selected forms' ids in the clause the export builds.
std::vector<DemoStatement> RelatedItemStatements() {
  // The outer parentheses matter: AND binds tighter than OR, so without them the second form's
  // condition would stand apart from the joins and pair its rows with every row of the other
  // tables.
  const std::string forms = "((b.schemaId = {id:HD Incident}) OR (b.schemaId = {id:HD Task}))";
  // The same two forms under alias c, because in the menu statement b is field_char and arschema
  // is c.
  const std::string menuForms = "((c.schemaId = {id:HD Incident}) OR (c.schemaId = {id:HD Task}))";
  // Menus are tied to forms by name, through field_char.charMenu, while the other four kinds go
  // through ids in a mapping or owner table. Nothing here is DISTINCT, so a menu used by three
  // fields of the chosen forms comes back three times.
  return {
      {"related_active_links",
       "SELECT a.name, a.timestamp, a.lastChanged FROM actlink a, arschema b, actlink_mapping c "
       "WHERE a.actlinkId = c.actlinkId AND c.schemaId = b.schemaId AND " +
           forms + " ORDER BY a.name"},
      {"related_filters",
       "SELECT a.name, a.timestamp, a.lastChanged FROM filter a, arschema b, filter_mapping c "
       "WHERE a.filterId = c.filterId AND c.schemaId = b.schemaId AND " +
           forms + " ORDER BY a.name",
       false},
      {"related_escalations",
       "SELECT a.name, a.timestamp, a.lastChanged FROM escalation a, arschema b, escal_mapping c "
       "WHERE a.escalationId = c.escalationId AND c.schemaId = b.schemaId AND " +
           forms + " ORDER BY a.name",
       false},
      {"related_containers",
       "SELECT a.name, a.timestamp, a.lastChanged FROM arcontainer a, arschema b, cntnr_ownr_obj "
       "c WHERE c.containerId = a.containerId  AND c.ownerObjId = b.schemaId AND " +
           forms + " ORDER BY a.name"},
      {"related_menus",
       "SELECT a.name, a.timestamp, a.lastChanged FROM char_menu a, field_char b, arschema c "
       "WHERE b.charMenu = a.name AND b.schemaId = c.schemaId AND " +
           menuForms + " ORDER BY a.name"},
  };
}

// The form documentation's statements, on the join form HD Incident Customer.
std::vector<DemoStatement> FormPageStatements() {
  // The views are found by the form's name, the join by its id through the placeholder. The index
  // field statement asks about HD Incident itself, not the join form.
  return {
      {"form_views",
       "SELECT a.vuiId, a.vuiName, a.vuiType, b.numFields, b.numVuis, b.schemaId FROM vui a, "
       "arschema b WHERE b.name = 'HD Incident Customer' AND a.schemaId = b.schemaId"},
      {"form_join",
       "SELECT memberA, memberB, options, schemaId FROM schema_join WHERE schemaId = "
       "{id:HD Incident Customer}"},
      {"form_index_field",
       "SELECT a.fieldName FROM field a, arschema b WHERE b.name = 'HD Incident' AND a.schemaId "
       "= b.schemaId AND a.fieldId = 8"},
  };
}

// Joins the five lists into the one the test suite is made from. The names must differ across all
// of them, since each becomes the name of a test.
std::vector<DemoStatement> Statements() {
  std::vector<DemoStatement> all;
  // The braces hold the finished lists for the whole loop; part is a copy of each in turn.
  for (auto part : {ContainerSearchStatements(), GuideStatements(), MenuStatements(),
                    RelatedItemStatements(), FormPageStatements()}) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

// Serves both kinds of test below. GetParam() works only in the TEST_P one; a TEST_F on this class
// has no parameter and must not call it.
class ContainerStatementTest : public DemoServerSuite,
                               public ::testing::WithParamInterface<DemoStatement> {
 protected:
  // gtest makes a new fixture object for each test, so each statement gets its own runner.
  DemoStatementRunner m_runner;
};

// One test per statement, so a failure names its statement and the others still run. Both names
// must be forms of the demo, as they are the View By choice.
TEST_P(ContainerStatementTest, RunsWithAndWithoutViewBy) {
  m_runner.ExpectRuns(GetParam(), {"HD Incident", "HD Customer"});
}

// The list is built while gtest registers the tests, before any fixture exists, which is why
// Statements() must not need the server. The last argument takes the statement's own name in place
// of a number, as in Statements/ContainerStatementTest.RunsWithAndWithoutViewBy/menus_all.
INSTANTIATE_TEST_SUITE_P(Statements, ContainerStatementTest, ::testing::ValuesIn(Statements()),
                         [](const auto& info) { return info.param.name; });

// The rows the menu searches depend on: an unused menu, an orphaned one, and a menu used only
// through an active link would be listed as unused were the tables to disagree.
TEST_F(ContainerStatementTest, TheDemoHasUnusedAndOrphanedMenus) {
  // Both subqueries leave out NULL on purpose: with a single NULL in the list, NOT IN is never
  // true and the statement would find no unused menu at all.
  const auto unused = m_runner.Run(
      "SELECT name FROM char_menu WHERE name NOT IN (SELECT charMenu FROM field_char WHERE "
      "charMenu IS NOT NULL) AND name NOT IN (SELECT charMenu FROM actlink_set_char WHERE "
      "charMenu IS NOT NULL) ORDER BY name");
  // An ASSERT, because the lines below index the rows and would read past the end if there were
  // fewer. ORDER BY name fixes which of the two comes first.
  ASSERT_EQ(unused.numItems(), 2u);
  EXPECT_EQ(unused.valueListList[0].valueList[0].charVal, "HD Form List");
  EXPECT_EQ(unused.valueListList[1].valueList[0].charVal, "HD Old Priorities");
  // Looks for menus of type 2 whose search form, kept by name in char_menu_query, is not among the
  // names in arschema.
  const auto orphans = m_runner.Run(
      "SELECT a.name FROM char_menu a, char_menu_query b WHERE a.menuType = 2 AND b.charMenuId "
      "= a.charMenuId AND b.arschema NOT IN (SELECT name FROM arschema)");
  // With exactly one row asserted, the statement needs no ORDER BY.
  ASSERT_EQ(orphans.numItems(), 1u);
  EXPECT_EQ(orphans.valueListList[0].valueList[0].charVal, "HD Retired Asset Lookup");
}

}  // namespace
