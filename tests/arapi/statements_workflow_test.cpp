// Every statement the program sends about filters and escalations, their messages and
// notifications, and the references between forms and workflow runs on the demo server,
// without a View By restriction and with one of two forms; each criterion of the filter,
// escalation, message and notification searches finds at least one demo object, and each
// reference statement finds a row for some demo form.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/demo_server_suite.h"
#include "support/demo_statements.h"

namespace {

using arapi::ARValueListList;
using namespace veltrane::testing;

// The filter statements are glued from these three pieces: columns, join, tail. The double space
// before a.filterId is part of the text. A filter mapped to two forms gives two rows, since
// nothing here removes duplicates.
const std::string kFilterColumns =
    "SELECT a.name, a.fOrder,  a.filterId, a.opSet, a.enable, b.schemaId, a.helpText, "
    "a.queryShort, a.timestamp, c.name, a.lastChanged";
// The join leaves the WHERE clause open at its end, so a further condition can follow it directly
// if it begins with " AND".
const std::string kFilterJoin =
    " FROM filter a, filter_mapping b, arschema c WHERE a.filterId = b.filterId AND c.schemaId = "
    "b.schemaId";
// The {viewby:c} marker is not SQL and must be replaced before the text is sent. Its letter names
// an alias of the FROM list that has a schemaId column, here arschema, so it has to change
// whenever the aliases do.
const std::string kFilterTail = " {viewby:c} ORDER BY a.name";

const std::string kEscalationColumns =
    "SELECT a.name, a.enable, a.firetmType, a.tminterval, a.monthday, a.hourmask, a.minute, "
    "a.weekday, a.helpText, a.queryShort, a.timestamp, c.name, a.lastChanged, a.escalationId";
const std::string kEscalationFrom = " FROM escalation a, escal_mapping b, arschema c WHERE ";
// Unlike the filter join, this piece ends in a space and the tail begins with a bare AND. A
// condition put between the two therefore needs its own leading AND and a trailing space, while
// one put after the tail needs a leading space.
const std::string kEscalationJoin = "a.escalationId = b.escalationId ";
const std::string kEscalationTail = "AND c.schemaId = b.schemaId";

// The filter search: the base statement with a condition, the execute-on, text and action
// searches, and the primary form.
void AddFilterStatements(std::vector<DemoStatement>& list) {
  const std::string base = kFilterColumns + kFilterJoin;
  // Each condition starts with " AND" and has no trailing space because kFilterTail brings its
  // own. "enabled" thus ends in "c.schemaId = b.schemaId AND a.enable = 1 {viewby:c} ORDER BY
  // a.name", and the empty condition of "all" leaves the base untouched. The doubled quote in
  // O''Brien is SQL for the single quote in O'Brien.
  const std::pair<const char*, const char*> conditions[] = {
      {"all", ""},
      {"enabled", " AND a.enable = 1"},
      {"disabled", " AND a.enable = 0"},
      {"modified_since", " AND a.timestamp >= {since}"},
      {"modified_by", " AND a.lastChanged = 'Support'"},
      {"modified_by_quote", " AND a.lastChanged = 'O''Brien'"},
      {"name", " AND a.name LIKE 'HD:Incident%'"},
  };
  for (const auto& [name, condition] : conditions) {
    list.push_back({std::string("filter_") + name, base + condition + kFilterTail});
  }
  // The opSet test stands first in WHERE, ahead of the join, so kFilterJoin cannot be reused and
  // the clause is written out. Only the first element names std::pair: the list type is deduced
  // from it, and the second pair of braces converts to that type.
  for (const auto& [name, test] : {std::pair{"none", "a.opSet = 0"}, {"some", "a.opSet > 0"}}) {
    list.push_back({std::string("filter_execute_on_") + name,
                    kFilterColumns + " FROM filter a, filter_mapping b, arschema c WHERE " + test +
                        " AND a.filterId = b.filterId AND c.schemaId = b.schemaId" + kFilterTail});
  }
  // The same eleven columns as kFilterColumns, with single spaces and a trailing comma, so that
  // the searched text becomes the twelfth column. No condition tests that text: the statement
  // returns it for all joined rows. For the help text search, a.helpText is therefore selected
  // twice, as columns seven and twelve.
  const std::string textColumns =
      "SELECT a.name, a.fOrder, a.filterId, a.opSet, a.enable, b.schemaId, a.helpText, "
      "a.queryShort, a.timestamp, c.name, a.lastChanged, ";
  list.push_back(
      {"filter_change_history", textColumns + "a.changeDiary" + kFilterJoin + kFilterTail});
  list.push_back({"filter_help_text", textColumns + "a.helpText" + kFilterJoin + kFilterTail});
  // The first string only ends the statement's name, the second is the table that holds actions of
  // that type. A new action type needs just a row here, provided its table has a filterId column.
  const std::pair<const char*, const char*> actions[] = {
      {"call_guide", "filter_call"},       {"direct_sql", "filter_sql"},
      {"exit_guide", "filter_exit"},       {"go_to_guide_label", "filter_goto"},
      {"goto", "filter_gotoaction"},       {"log_to_file", "filter_log"},
      {"message", "filter_message"},       {"notify", "filter_notify"},
      {"push_fields", "filter_push"},      {"run_process", "filter_process"},
      {"service", "filter_serviceaction"}, {"set_fields", "filter_set"},
  };
  // The action table takes alias a, which moves filter to b, the mapping to c and arschema to d.
  // The column order stays that of kFilterColumns, so a result is read by the same positions.
  const std::string actionColumns =
      "SELECT b.name, b.fOrder, a.filterId, b.opSet, b.enable, c.schemaId, b.helpText, "
      "b.queryShort, b.timestamp, d.name, b.lastChanged";
  // It begins with " a," to give the alias to the table name placed before it, as in " FROM
  // filter_push a, filter b". A filter with two actions in one table yields two rows per form.
  const std::string actionJoin =
      " a, filter b, filter_mapping c, arschema d WHERE a.filterId = b.filterId AND c.filterId = "
      "b.filterId AND d.schemaId = c.schemaId {viewby:d} ORDER BY b.name";
  for (const auto& [name, table] : actions) {
    list.push_back(
        {std::string("filter_action_") + name, actionColumns + " FROM " + table + actionJoin});
  }
  // This reads the same table as run_process and adds the command as a twelfth column. The SQL
  // does not narrow the commands; TheDsoSearchKeepsOnlyCommandsThatBeginWithItsWord below does
  // that on the returned rows.
  list.push_back(
      {"filter_action_dso", actionColumns + ", a.command FROM filter_process" + actionJoin});
  // The {filter:...} marker stands where a filterId is compared, so the name in it has to be
  // turned into an id first. The name itself contains a colon, so only the first colon separates
  // it from the word filter. objIndex = 0 picks one entry among the filter's form mappings.
  list.push_back({"filter_primary_form",
                  "SELECT b.name FROM filter_mapping a, arschema b WHERE a.objIndex = 0 AND "
                  "a.filterId = {filter:HD:Stamp Both Forms} AND b.schemaId = a.schemaId"});
}

// The escalation search: list choices after the escalation join, typed criteria after the
// form join, the text and action searches, and the primary form.
void AddEscalationStatements(std::vector<DemoStatement>& list) {
  // These go between kEscalationJoin and kEscalationTail, hence the trailing space and no leading
  // one. "interval" gives "a.escalationId = b.escalationId AND a.firetmType = 1 AND c.schemaId =
  // b.schemaId"; without that space, 1 and AND would run together.
  const std::pair<const char*, const char*> choices[] = {
      {"all", ""},
      {"interval", "AND a.firetmType = 1 "},
      {"time", "AND a.firetmType = 2 "},
      {"disabled", "AND a.enable = 0 "},
      {"enabled", "AND a.enable = 1 "},
  };
  for (const auto& [name, condition] : choices) {
    list.push_back({std::string("escalation_") + name,
                    kEscalationColumns + kEscalationFrom + kEscalationJoin + condition +
                        kEscalationTail + " {viewby:c} ORDER BY a.name"});
  }
  // These follow the complete join instead, so the space is at the front. Moving an entry between
  // this table and the one above means moving its space as well.
  const std::pair<const char*, const char*> typed[] = {
      {"modified_since", " AND a.timestamp >= {since}"},
      {"modified_by", " AND a.lastChanged = 'Support'"},
      {"modified_by_quote", " AND a.lastChanged = 'O''Brien'"},
      {"name", " AND a.name LIKE 'HD:%'"},
  };
  for (const auto& [name, condition] : typed) {
    list.push_back({std::string("escalation_") + name,
                    kEscalationColumns + kEscalationFrom + kEscalationJoin + kEscalationTail +
                        condition + " {viewby:c} ORDER BY a.name"});
  }
  // The text is added as column fifteen, after a.escalationId, so the first fourteen keep their
  // positions. The View By marker names b, the mapping, here; the join makes its schemaId equal to
  // that of c.
  for (const char* column : {"changeDiary", "helpText"}) {
    list.push_back({std::string("escalation_text_") + column,
                    kEscalationColumns + ", a." + column + kEscalationFrom + kEscalationJoin +
                        kEscalationTail + " {viewby:b} ORDER BY a.name"});
  }
  // Escalation actions are read from the same filter_ tables as filter actions. The list is
  // shorter than the filter one: it has no guide, goto or message entries.
  const std::pair<const char*, const char*> actions[] = {
      {"direct_sql", "filter_sql"},      {"log_to_file", "filter_log"},
      {"notify", "filter_notify"},       {"push_fields", "filter_push"},
      {"run_process", "filter_process"}, {"service", "filter_serviceaction"},
      {"set_fields", "filter_set"},
  };
  for (const auto& [name, table] : actions) {
    // In a row that belongs to an escalation, a.filterId holds the escalation's id, which is why
    // it is joined to b.escalationId. This join is also what keeps the actions of filters out of
    // the result.
    list.push_back({std::string("escalation_action_") + name,
                    std::string("SELECT b.name, b.enable, b.firetmType, b.tminterval, b.monthday, "
                                "b.hourmask, b.minute, b.weekday, b.helpText, b.queryShort, "
                                "b.timestamp, d.name, b.lastChanged, b.escalationId FROM ") +
                        table +
                        " a, escalation b, escal_mapping c, arschema d WHERE a.filterId = "
                        "b.escalationId AND c.escalationId = b.escalationId AND d.schemaId = "
                        "c.schemaId {viewby:d} ORDER BY b.name"});
  }
  // The escalation is found by name through a third table rather than by an id marker as in
  // filter_primary_form. Both quotes of the name are doubled inside the literal, which reads
  // HD:O'Brien's Review.
  list.push_back({"escalation_primary_form",
                  "SELECT b.name FROM escal_mapping a, arschema b, escalation c WHERE c.name = "
                  "'HD:O''Brien''s Review' AND a.objIndex = 0 AND a.escalationId = "
                  "c.escalationId AND b.schemaId = a.schemaId"});
}

// Messages of active links (M1, M3, M5) and filters (M2, M4, M6); notifications of filters and
// escalations, all and by mechanism (N1 to N12).
void AddMessageStatements(std::vector<DemoStatement>& list) {
  // This text and the filter one below stop after "WHERE ", so something must follow. Active link
  // messages have a msgPane column that the filter text lacks, so the form name is column eight
  // here and column seven there.
  const std::string activeLink =
      "SELECT a.msgNum, a.msgType, a.msgText, a.actlinkId, b.name, a.actionIndex, a.msgPane, "
      "d.name, d.schemaId FROM actlink_message a, actlink b, actlink_mapping c, arschema d WHERE ";
  const std::string filter =
      "SELECT a.msgNum, a.msgType, a.msgText, a.filterId, b.name, a.actionIndex, d.name, "
      "d.schemaId FROM filter_message a, filter b, filter_mapping c, arschema d WHERE ";
  // Both joins end in "AND " and the tail closes the clause, so a condition must end in "AND "
  // too. It can then stand before or after the join without changing which rows match.
  const std::string alJoin = "b.actlinkId = a.actlinkId AND c.actlinkId = b.actlinkId AND ";
  const std::string filterJoin = "b.filterId = a.filterId AND b.filterId = c.filterId AND ";
  // Shared by messages and notifications, which works because all of them use b for the workflow
  // object, c for its mapping and d for the form. {viewby:c} therefore names the mapping here, not
  // arschema as in the filter search.
  const std::string tail = "d.schemaId = c.schemaId {viewby:c} ORDER BY b.name";
  list.push_back({"m1_active_link_messages", activeLink + alJoin + tail});
  list.push_back({"m2_filter_messages", filter + filterJoin + tail});
  list.push_back({"m3_active_link_errors", activeLink + alJoin + "a.msgType = 2 AND " + tail});
  list.push_back({"m4_filter_errors", filter + filterJoin + "a.msgType = 2 AND " + tail});
  list.push_back({"m4_filter_warnings", filter + filterJoin + "a.msgType = 1 AND " + tail});
  // The closing false fills the member that AddReferenceStatements sets from mustFind: no demo
  // message of type 100 is demanded.
  list.push_back(
      {"m4_filter_unknown_type", filter + filterJoin + "a.msgType = 100 AND " + tail, false});
  // The number searches put their condition ahead of the join, the type searches after it.
  list.push_back({"m5_active_link_number", activeLink + "a.msgNum = 10005 AND " + alJoin + tail});
  list.push_back({"m6_filter_number", filter + "a.msgNum = 10100 AND " + filterJoin + tail});

  // The owner's id is spliced in between columns and rest as column six, b.filterId or
  // b.escalationId. The join makes it equal to a.filterId in column five, and both kinds of
  // notification keep the same layout.
  const std::string columns = "SELECT b.name, a.userName, a.mechanism, a.notifyText, a.filterId, ";
  const std::string rest =
      ", c.schemaId, b.enable, a.actionIndex, d.name, d.schemaId, a.notifyTextLong FROM ";
  const std::string filters = columns + "b.filterId" + rest +
                              "filter_notify a, filter b, filter_mapping c, arschema d WHERE "
                              "a.filterId = b.filterId AND b.filterId = c.filterId AND ";
  const std::string escalations =
      columns + "b.escalationId" + rest +
      "filter_notify a, escalation b, escal_mapping c, arschema d WHERE a.filterId = "
      "b.escalationId AND b.escalationId = c.escalationId AND ";
  // The last entry is the complement of the four mechanisms before it, so a row with a mechanism
  // falls into exactly one of the five. Adding a mechanism of its own means excluding it from
  // "other" as well. Six entries for two owners give the twelve statements.
  const std::pair<const char*, const char*> mechanisms[] = {
      {"all", ""},
      {"alert", "a.mechanism = 1 AND "},
      {"email", "a.mechanism = 2 AND "},
      {"user_default", "a.mechanism = 3 AND "},
      {"cross_reference", "a.mechanism = 99 AND "},
      {"other",
       "a.mechanism != 1 AND a.mechanism != 2 AND a.mechanism != 3 AND a.mechanism != 99 AND "},
  };
  for (const auto& [name, condition] : mechanisms) {
    list.push_back({std::string("notifications_filters_") + name, filters + condition + tail});
    list.push_back(
        {std::string("notifications_escalations_") + name, escalations + condition + tail});
  }
}

// The references of one form: workflow that pushes to it or sets fields from it, windows on
// it, joins, table fields and search menus on it; stage n of the form window's cross reference
// search and of the indirectly related objects (pattern: "%form%").
void AddReferenceStatements(std::vector<DemoStatement>& list) {
  // One row is a template, the form name that replaces {form} in it, and whether a row has to come
  // back. The form differs between rows because each kind of reference needs a form that some demo
  // object really refers to.
  struct Reference {
    const char* name;
    const char* sql;
    const char* form;
    bool mustFind;
  };
  // The push and set searches look for the name anywhere inside assignShort with LIKE, while
  // windows, joins and table fields compare the whole name. The two escalation searches match
  // c.escalationId with d.filterId, because the filter_ tables hold escalation actions under that
  // column.
  const Reference references[] = {
      {"1_active_link_push",
       "select a.name, b.name, a.helpText FROM actlink a, arschema b, actlink_mapping c, "
       "actlink_push d WHERE d.assignShort LIKE '%{form}%' AND c.actlinkId = d.actlinkId AND "
       "a.actlinkId = c.actlinkId AND b.schemaId = c.schemaId",
       "HD Task", true},
      {"2_filter_push",
       "select a.name, b.name, a.helpText FROM filter a, arschema b, filter_mapping c, "
       "filter_push d WHERE d.assignShort LIKE '%{form}%' AND c.filterId = d.filterId AND "
       "a.filterId = c.filterId AND b.schemaId = c.schemaId",
       "HD Task", true},
      {"3_escalation_push",
       "select a.name, b.name, a.helpText FROM escalation a, arschema b, escal_mapping c, "
       "filter_push d WHERE d.assignShort LIKE '%{form}%' AND c.escalationId = d.filterId AND "
       "a.escalationId = c.escalationId AND b.schemaId = c.schemaId",
       "HD Incident Archive", true},
      {"4_active_link_set",
       "select a.name, b.name, a.helpText FROM actlink a, arschema b, actlink_mapping c, "
       "actlink_set d WHERE d.assignShort LIKE '%{form}%' AND c.actlinkId = d.actlinkId AND "
       "a.actlinkId = c.actlinkId AND b.schemaId = c.schemaId",
       "HD Customer", true},
      {"5_filter_set",
       "select a.name, b.name, a.helpText FROM filter a, arschema b, filter_mapping c, "
       "filter_set d WHERE d.assignShort LIKE '%{form}%' AND c.filterId = d.filterId AND "
       "a.filterId = c.filterId AND b.schemaId = c.schemaId",
       "HD Incident", true},
      {"6_escalation_set",
       "select a.name, b.name, a.helpText FROM escalation a, arschema b, escal_mapping c, "
       "filter_set d WHERE d.assignShort LIKE '%{form}%' AND c.escalationId = d.filterId AND "
       "a.escalationId = c.escalationId AND b.schemaId = c.schemaId",
       "HD Incident", true},
      {"7_open_window",
       "select a.name, b.name, a.helpText FROM actlink a, arschema b, actlink_mapping c, "
       "actlink_open d WHERE d.schemaName = '{form}' AND c.actlinkId = d.actlinkId AND "
       "a.actlinkId = c.actlinkId AND b.schemaId = c.schemaId",
       "HD Incident", true},
      {"8_join_forms",
       "select a.name, a.helpText FROM arschema a, schema_join b WHERE (b.memberA = '{form}' OR "
       "b.memberB = '{form}') AND b.schemaId = a.schemaId",
       "HD Incident", true},
      {"9_table_fields",
       "select a.fieldName, a.helpText, c.name FROM field a, field_table b, arschema c WHERE "
       "b.tfSchema = '{form}' AND b.fieldId = a.fieldId AND c.schemaId = b.schemaId AND "
       "a.datatype = 33",
       "HD Task", true},
  };
  // The SQL is taken by value, so the table keeps its templates for the second round. Each pass
  // replaces the first {form} left, six characters long; the join search has two and needs two
  // passes. The form must not contain {form} itself, or the loop would not end. Quotes are not
  // doubled here, so the caller passes them already doubled.
  const auto fill = [](std::string sql, const std::string& form) {
    for (std::size_t at; (at = sql.find("{form}")) != std::string::npos;) sql.replace(at, 6, form);
    return sql;
  };
  // Both searches send the same SQL, so the table runs twice under different names. Nine
  // references and one without a result make ten statements per round.
  for (const char* part : {"cross_reference_", "indirectly_related_"}) {
    for (const auto& r : references) {
      list.push_back({std::string(part) + r.name, fill(r.sql, r.form), r.mustFind});
    }
    // The filled pattern is '%O''Brien%_%'. Its inner % and _ stay wildcards, so it matches text
    // with O'Brien and at least one character after it. No row is required.
    list.push_back(
        {std::string(part) + "no_reference", fill(references[0].sql, "O''Brien%_"), false});
  }
  // Menus name their form in b.arschema directly, so no join to the arschema table is needed. It
  // stands outside the table above because it belongs to the cross reference search alone.
  list.push_back({"cross_reference_10_search_menus",
                  "SELECT a.name, a.helpText FROM char_menu a, char_menu_query b WHERE "
                  "a.menuType = 2 AND b.charMenuId = a.charMenuId AND b.arschema = 'HD Incident' "
                  "ORDER BY a.name",
                  false});
  list.push_back({"field_references_other_forms",
                  "SELECT name, schemaId FROM arschema WHERE name != 'HD Incident'"});
  list.push_back({"field_references_other_forms_quote",
                  "SELECT name, schemaId FROM arschema WHERE name != 'O''Brien''s Form'"});

  // The numbers are those of the statement names and leave a gap: 4 and 5 come from the guide loop
  // and 6 from the search menu statement below.
  const std::pair<const char*, const char*> attached[] = {
      {"1_active_links",
       "SELECT a.name, a.helpText FROM actlink a, actlink_mapping b, arschema c WHERE c.name = "
       "'HD Incident' AND b.schemaId = c.schemaId AND a.actlinkId = b.actlinkId ORDER BY a.name"},
      {"2_filters",
       "SELECT a.name, a.helpText FROM filter a, filter_mapping b, arschema c WHERE c.name = "
       "'HD Incident' AND b.schemaId = c.schemaId AND a.filterId = b.filterId ORDER BY a.name"},
      {"3_escalations",
       "SELECT a.name, a.helpText FROM escalation a, escal_mapping b, arschema c WHERE c.name = "
       "'HD Incident' AND b.schemaId = c.schemaId AND a.escalationId = b.escalationId ORDER BY "
       "a.name"},
      {"7_fields",
       "SELECT a.fieldName, a.helpText FROM field a, arschema b WHERE a.schemaId = b.schemaId AND "
       "b.name = 'HD Incident' ORDER BY a.fieldName"},
  };
  for (const auto& [name, sql] : attached)
    list.push_back({std::string("directly_related_") + name, sql});
  // The guides and menus of a form belong to the container and menu kinds.
  for (const auto& [name, type] :
       {std::pair{"4_active_link_guides", "1"}, {"5_filter_guides", "4"}}) {
    // The container type is kept as a string because it is spliced into the SQL: 1 selects active
    // link guides, 4 filter guides. The form is matched as the owner of the container, through
    // ownerObjId.
    list.push_back({std::string("directly_related_") + name,
                    std::string("SELECT a.name, a.helpText FROM arcontainer a, cntnr_ownr_obj b, "
                                "arschema c WHERE a.containerType = ") +
                        type +
                        " AND b.containerId = a.containerId  AND b.ownerObjId = c.schemaId AND "
                        "c.name = 'HD Incident' ORDER BY a.name",
                    false});
  }
  // The SQL equals that of cross_reference_10_search_menus; only the name differs, so that a
  // failure tells which search it belongs to.
  list.push_back({"directly_related_6_search_menus",
                  "SELECT a.name, a.helpText FROM char_menu a, char_menu_query b WHERE "
                  "a.menuType = 2 AND b.charMenuId = a.charMenuId AND b.arschema = 'HD Incident' "
                  "ORDER BY a.name",
                  false});
  list.push_back(
      {"page_field_name_form", "SELECT schemaId FROM arschema WHERE name = 'HD Incident'"});
  list.push_back({"page_field_name_form_quote",
                  "SELECT schemaId FROM arschema WHERE name = 'O''Brien''s Form'", false});
  // {id:HD Incident} stands where a schemaId is compared, so it must become that form's id.
  // Together the two conditions pick the field of one form.
  list.push_back({"page_field_name",
                  "SELECT fieldName FROM field WHERE fieldId = 8 AND schemaId = {id:HD Incident}"});
}

std::vector<DemoStatement> Statements() {
  std::vector<DemoStatement> list;
  AddFilterStatements(list);
  AddEscalationStatements(list);
  AddMessageStatements(list);
  AddReferenceStatements(list);
  return list;
}

// GoogleTest builds a new fixture object for each test, so no test sees the m_runner of another.
class WorkflowDemoTest : public DemoServerSuite {
 protected:
  ARValueListList Run(const std::string& sql) { return m_runner.Run(sql); }
  DemoStatementRunner m_runner;
};

// One demo server for the whole table: each statement is named in its failures.
TEST_F(WorkflowDemoTest, EveryStatementRunsWithAndWithoutViewBy) {
  // The temporary vector lives until the loop ends, so the references to its statements stay
  // valid.
  for (const DemoStatement& statement : Statements()) {
    // The trace lasts for one pass of the loop and adds the statement's name to each failure
    // reported during it.
    SCOPED_TRACE(statement.name);
    m_runner.ExpectRuns(statement, {"HD Incident", "HD Console"});
  }
}

TEST_F(WorkflowDemoTest, EveryOperationAndActionTypeHasAFilter) {
  // The masks are combined with OR, so rows with 3 and 4 would give 7. DISTINCT only saves rows,
  // and an opSet of 0 adds nothing.
  std::uint32_t operations = 0;
  for (const auto& row : Run("SELECT DISTINCT opSet FROM filter").valueListList) {
    operations |= static_cast<std::uint32_t>(row.valueList[0].intVal);
  }
  // The comparison is exact, with a sum of 95: a missing bit fails, and so does an extra one such
  // as 32.
  EXPECT_EQ(operations, 1u | 2u | 4u | 8u | 16u | 64u);
  for (const char* table : {"filter_notify", "filter_message", "filter_log", "filter_set",
                            "filter_process", "filter_push", "filter_sql", "filter_gotoaction",
                            "filter_call", "filter_exit", "filter_goto", "filter_serviceaction"}) {
    // The join to filter matters because several of these tables also hold escalation actions;
    // without it, a table used only by escalations would pass.
    EXPECT_GE(Run(std::string("SELECT a.filterId FROM ") + table +
                  " a, filter b WHERE a.filterId = b.filterId")
                  .numItems(),
              1u)
        << table;
  }
}

TEST_F(WorkflowDemoTest, TheDsoSearchKeepsOnlyCommandsThatBeginWithItsWord) {
  std::vector<std::string> kept;
  for (const auto& row :
       Run("SELECT b.name, a.command FROM filter_process a, filter b WHERE a.filterId = "
           "b.filterId ORDER BY b.name")
           .valueListList) {
    // rfind with start position 0 can match only at the very beginning, so a command with the word
    // further in is dropped.
    if (row.valueList[1].charVal.rfind("Distributed-", 0) == 0) {
      kept.push_back(row.valueList[0].charVal);
    }
  }
  // The whole list is compared, so a second matching command would fail as well, even on the same
  // filter. The query leaves out filter_mapping, so the number of forms a filter has does not
  // repeat its name.
  EXPECT_EQ(kept, (std::vector<std::string>{"HD:Incident Distribute"}));
}

TEST_F(WorkflowDemoTest, SchedulesOnSundaysOnlyAndOnTheLastDayOfTheMonth) {
  // The weekday is compared for equality, so a schedule with a further day in its value, such as
  // 3, does not match. firetmType = 2 is the "time" choice of the escalation search.
  EXPECT_EQ(Run("SELECT name FROM escalation WHERE firetmType = 2 AND weekday = 1")
                .valueListList.at(0)
                .valueList.at(0)
                .charVal,
            "HD:Weekly Sunday Report");
  // A signed value is negative when its highest bit is set, and this condition relies on that to
  // find the last day of the month.
  EXPECT_EQ(Run("SELECT name FROM escalation WHERE firetmType = 2 AND monthday < 0")
                .valueListList.at(0)
                .valueList.at(0)
                .charVal,
            "HD:Month End Archive");
}

TEST_F(WorkflowDemoTest, ALongNotificationHasOnlyItsLongText) {
  // The short text has to be NULL, not just empty, and the long one at least 256 characters. There
  // is no join, so the notification may belong to a filter or an escalation.
  EXPECT_GE(Run("SELECT filterId FROM filter_notify WHERE notifyText IS NULL AND "
                "length(notifyTextLong) > 255")
                .numItems(),
            1u);
}

}  // namespace
