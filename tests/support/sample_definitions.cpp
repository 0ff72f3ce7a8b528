/*
 * Builds sample forms, fields and active links as plain records and writes them to a server's
 * store in one transaction. The records refer to each other by id and name: the view's id recurs
 * in a field's display settings, conditions use the Status field's id and values, and the join
 * names both regular forms. Changing an id or name in one builder therefore means following it
 * through the others and through the tests that expect it. The fixture creates the server first
 * and then fills it.
 */
#include "support/sample_definitions.h"

#include <gtest/gtest.h>

#include "arserver/active_link_store.h"
#include "arserver/form_store.h"

namespace veltrane::testing {

using namespace arapi;

namespace {

// The type is set both on the field and on its limit, and the two have to agree. The fixed time
// stamp and names keep the records the same from run to run.
ARFieldDefinition Field(std::uint32_t id, const std::string& name, std::uint32_t type) {
  ARFieldDefinition field;
  field.fieldId = id;
  field.fieldName = name;
  field.dataType = type;
  field.limit.dataType = type;
  field.info.timestamp = 1700000000;
  field.info.owner = "Demo";
  field.info.lastChanged = "Demo";
  return field;
}

}  // namespace

ARFormDefinition SampleForm(const std::string& name) {
  ARFormDefinition form;
  form.name = name;
  form.schema.schemaType = AR_SCHEMA_REGULAR;
  form.groupList.permissionList = {{0, 1}, {3, 2}};
  form.getListFields.fieldsList = {{8, 40, ""}, {7, 10, ";"}};
  form.sortList.sortList = {{7, AR_SORT_DESCENDING}};
  form.indexList.indexList = {{{7, 8}, false, "status"}};
  form.defaultVui = "Default Admin View";
  ARVuiStruct view;
  // SampleFields uses this same id to place the summary field in the view, and the view's name has
  // to match defaultVui, so it is copied from there.
  view.vuiId = 536870912;
  view.vuiName = form.defaultVui;
  view.props.props = {{AR_DPROP_ALIAS_SINGULAR, ARValueStruct::Char(name + " Alias")}};
  form.vuiList.vuiList = {view};
  form.info.helpText = "Help of " + name;
  form.info.timestamp = 1700000000;
  form.info.owner = "Demo";
  form.info.lastChanged = "Demo";
  return form;
}

// The order counts as well as the ids: StoreSamples takes the first field as the base of the
// join's field. Ids 7 and 8 are also what the form's sort order, index and result list refer to.
std::vector<ARFieldDefinition> SampleFields() {
  auto id = Field(1, "Request ID", AR_DATA_TYPE_CHAR);
  id.option = AR_FIELD_OPTION_SYSTEM;
  id.limit.maxLength = 15;
  auto status = Field(7, "Status", AR_DATA_TYPE_ENUM);
  status.limit.enumItems = {{"New", 0}, {"Assigned", 1}, {"Closed", 2}};
  status.permList.permissionList = {{3, 1}, {1, 2}};
  auto summary = Field(8, "Short Description", AR_DATA_TYPE_CHAR);
  summary.limit.charMenu = "Summaries";
  summary.limit.qbeMatchOperation = AR_QBE_MATCH_LEADING;
  ARDisplayInstanceStruct display;
  display.vui = 536870912;
  display.props.props = {{AR_DPROP_LABEL, ARValueStruct::Char("Summary")}};
  summary.dInstanceList.dInstanceList = {display};
  auto notes = Field(536870920, "Notes", AR_DATA_TYPE_DIARY);
  auto button = Field(536870921, "Go", AR_DATA_TYPE_CONTROL);
  button.option = AR_FIELD_OPTION_DISPLAY;
  return {id, status, summary, notes, button};
}

// FieldEquals(7, 0) reads as "Status is New", since 0 is the stored value of that label in
// SampleFields.
ARQualifierStruct FieldEquals(std::uint32_t fieldId, std::int32_t value) {
  ARQualifierStruct q;
  q.operation = AR_COND_OP_REL_OP;
  q.relOp.operation = AR_REL_OP_EQUAL;
  q.relOp.operand1.tag = AR_FIELD;
  q.relOp.operand1.fieldId = fieldId;
  q.relOp.operand2.tag = AR_VALUE;
  q.relOp.operand2.value = ARValueStruct::Integer(value);
  return q;
}

ARActiveLinkDefinition SampleActiveLink(const std::string& name, const std::string& form) {
  ARActiveLinkDefinition a;
  a.name = name;
  a.order = 10;
  a.schemaList.nameList = {form};
  a.groupList.internalIdList = {0, 3};
  a.executeMask = AR_EXECUTE_ON_SUBMIT | AR_EXECUTE_ON_MODIFY;
  a.focusField = 8;
  // While Status is New, the message and the Set Fields action apply; otherwise the else list
  // opens a dialog on Person.
  a.query = FieldEquals(7, 0);
  ARActiveLinkActionStruct message;
  message.action = AR_ACTIVE_LINK_ACTION_MESSAGE;
  message.message = {AR_MSG_WARNING, 10001, "Saved", true};
  ARActiveLinkActionStruct set;
  set.action = AR_ACTIVE_LINK_ACTION_FIELDS;
  // The form named here and the one in the assignment below are the same, and the field read has
  // the same id as the field set.
  set.setFields.sampleSchema = "Person";
  ARFieldAssignStruct item;
  item.fieldId = 8;
  item.assignment.assignType = AR_ASSIGN_TYPE_FIELD;
  item.assignment.field.schema = "Person";
  item.assignment.field.fieldId = 8;
  set.setFields.fieldList = {item};
  a.actionList.actionList = {message, set};
  ARActiveLinkActionStruct open;
  open.action = AR_ACTIVE_LINK_ACTION_OPENDLG;
  open.openDlg.schemaName = "Person";
  a.elseList.actionList = {open};
  a.info.helpText = "Warns on submit";
  a.info.timestamp = 1700000100;
  a.info.owner = "Demo";
  a.info.lastChanged = "Demo";
  return a;
}

// A failed assertion returns from this function before Commit is reached, so the samples are
// committed together or not at all.
void StoreSamples(arserver::ServerStore& store) {
  ARStatusList status;
  arserver::Transaction transaction(store.Db());
  {
    arserver::FormWriter forms(store.Db());
    ASSERT_TRUE(forms.Put(SampleForm("Ticket"), SampleFields(), &status));
    ASSERT_TRUE(forms.Put(SampleForm("Person"), SampleFields(), &status));
    // The join starts as a copy of the regular sample, with its view, index and sort order, and
    // only the type and the members are changed.
    auto join = SampleForm("Ticket Join");
    join.schema.schemaType = AR_SCHEMA_JOIN;
    join.schema.join.memberA = "Ticket";
    join.schema.join.memberB = "Person";
    join.schema.join.option = AR_JOIN_OPTION_OUTER;
    auto joinField = SampleFields()[0];
    joinField.fieldMap.fieldType = AR_FIELD_JOIN;
    // The join's field 1 stands for field 1 of a member form.
    joinField.fieldMap.realId = 1;
    ASSERT_TRUE(forms.Put(join, {joinField}, &status));
    arserver::ActiveLinkWriter links(store.Db());
    ASSERT_TRUE(links.Put(SampleActiveLink("Ticket Submit", "Ticket"), &status));
    auto both = SampleActiveLink("Both Forms", "Ticket");
    // Appended to the list, so this link belongs to Ticket first and to Person second.
    both.schemaList.nameList.push_back("Person");
    ASSERT_TRUE(links.Put(both, &status));
  }
  // A Put may succeed and still leave messages, so the list has to be empty as well.
  ASSERT_TRUE(status.empty());
  ASSERT_TRUE(transaction.Commit());
}

// Two rows of (1, null) give "1", "NULL", "1", "NULL": row borders are lost, so callers must know
// the column count, and a text cell reading "NULL" looks the same as a null. The check is an
// EXPECT because an ASSERT cannot be used in a function that returns a value.
std::vector<std::string> Cells(arserver::Database& db, const std::string& sql) {
  std::vector<std::string> cells;
  auto select = db.Prepare(sql);
  EXPECT_TRUE(select.Ok()) << select.Error();
  while (select.Step()) {
    for (int c = 0; c < select.ColumnCount(); ++c) {
      cells.push_back(select.IsNull(c) ? "NULL" : select.Text(c));
    }
  }
  return cells;
}

void SampleServerTest::SetUp() {
  m_store = m_servers.CreateServer("hd");
  // The store is dereferenced on the next line, so the test stops here when no server could be
  // created.
  ASSERT_TRUE(m_store);
  StoreSamples(*m_store);
}

}  // namespace veltrane::testing
