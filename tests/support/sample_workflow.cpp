/*
 * Builds a sample filter and a sample escalation from shared action builders and stores them on
 * the sample forms. The filter carries each action once, while the escalation reuses three of the
 * builders and alters its copy of the notification. Field ids and Status values come from the
 * sample fields, and names such as Person refer to forms that must already be stored. The fixture
 * therefore runs the base setup before adding its own records.
 */
#include "support/sample_workflow.h"

#include <gtest/gtest.h>

#include "arserver/escalation_store.h"
#include "arserver/filter_store.h"

namespace veltrane::testing {

using namespace arapi;

namespace {

// The type decides which member of the action counts, so a caller fills the member that belongs to
// the type it passed.
ARFilterActionStruct Action(std::uint32_t type) {
  ARFilterActionStruct action;
  action.action = type;
  return action;
}

ARFilterActionStruct Notify() {
  auto notify = Action(AR_FILTER_ACTION_NOTIFY);
  notify.notify.user = "$Submitter$";
  // 300 filler characters and a 20-character tail make 320, so a reader or writer that cuts long
  // text loses the field reference at the end.
  notify.notify.notifyText = std::string(300, 'x') + " $Short Description$";
  notify.notify.notifyMechanism = AR_NOTIFY_VIA_EMAIL;
  notify.notify.subjectText = "Ticket $Request ID$";
  notify.notify.fieldIdListType = AR_FILTER_FIELD_IDS_LIST;
  notify.notify.fieldIdList = {8, 7};
  // The advanced part is optional and has to be created before its sender can be set.
  // SampleEscalation removes it again, so both the present and the absent case get stored.
  notify.notify.notifyAdvanced = ARFilterActionNotifyAdvanced{};
  notify.notify.notifyAdvanced->from = "desk@example.com";
  return notify;
}

// Reads field 8 of Person, from the entry where field 1 equals 1, into field 8 of the current
// entry.
ARFilterActionStruct SetFromPerson() {
  auto set = Action(AR_FILTER_ACTION_FIELDS);
  set.setFields.sampleSchema = "Person";
  ARFieldAssignStruct item;
  item.fieldId = 8;
  item.assignment.assignType = AR_ASSIGN_TYPE_FIELD;
  item.assignment.field.schema = "Person";
  item.assignment.field.fieldId = 8;
  item.assignment.field.qualifier = FieldEquals(1, 1);
  set.setFields.fieldList = {item};
  return set;
}

// The opposite direction to SetFromPerson: the item's field is the target in Person and its assign
// is the source, with "*" for the current form. The qualifier sits on the target, so it picks the
// Person entries whose Status is 1.
ARFilterActionStruct PushToPerson() {
  auto push = Action(AR_FILTER_ACTION_FIELDP);
  ARPushFieldsStruct item;
  item.field.schema = "Person";
  item.field.fieldId = 8;
  item.field.qualifier = FieldEquals(7, 1);
  item.assign.assignType = AR_ASSIGN_TYPE_FIELD;
  item.assign.field.schema = "*";
  item.assign.field.fieldId = 8;
  push.pushFields.pushFieldsList = {item};
  return push;
}

ARFilterActionStruct Message(std::uint32_t type, std::int32_t number, const std::string& text) {
  auto message = Action(AR_FILTER_ACTION_MESSAGE);
  message.message.messageType = type;
  message.message.messageNum = number;
  message.message.messageText = text;
  return message;
}

}  // namespace

ARFilterDefinition SampleFilter(const std::string& name, const std::string& form) {
  ARFilterDefinition f;
  f.name = name;
  f.order = 100;
  f.schemaList.nameList = {form};
  f.opSet = AR_OPERATION_CREATE | AR_OPERATION_SET;
  // Status 1 is "Assigned" in SampleFields; entries with another status get the Else message.
  f.query = FieldEquals(7, 1);
  auto log = Action(AR_FILTER_ACTION_LOG);
  log.logFile = "/tmp/ticket.log";
  auto process = Action(AR_FILTER_ACTION_PROCESS);
  process.process = "Distributed-Transfer -t Person";
  auto sql = Action(AR_FILTER_ACTION_SQL);
  sql.sqlCommand.command = "UPDATE counts SET n = n + 1";
  auto go = Action(AR_FILTER_ACTION_GOTOACTION);
  // Filled by position: the kind of jump first, then the field id it refers to.
  go.gotoAction = {AR_GOTO_FIELD_XREF, 8};
  auto call = Action(AR_FILTER_ACTION_CALLGUIDE);
  call.callGuide.guideName = "Ticket Guide";
  auto exit = Action(AR_FILTER_ACTION_EXITGUIDE);
  exit.exitGuide.closeAll = true;
  auto label = Action(AR_FILTER_ACTION_GOTOGUIDELABEL);
  label.gotoGuideLabel.label = "Start";
  auto service = Action(AR_FILTER_ACTION_SERVICE);
  service.service.serviceSchema = "Person";
  // The order here is the order of the action types, not that of the variables above. An action
  // added or moved shifts the position of those after it.
  f.actionList.actionList = {Notify(), Message(AR_MSG_ERROR, 20001, "Refused"),
                             log,      SetFromPerson(),
                             process,  PushToPerson(),
                             sql,      go,
                             call,     exit,
                             label,    service};
  f.elseList.actionList = {Message(AR_MSG_NOTE, 20002, "Passed")};
  // Only a name: StoreWorkflowSamples stores no filter called this, so a test that follows the
  // reference has to add one.
  f.errorFilterName = "Ticket Errors";
  f.errorFilterOptions = AR_FILTER_ERRHANDLER_ENABLE;
  f.info.helpText = "Checks tickets";
  f.info.timestamp = 1700000200;
  f.info.owner = "Demo";
  f.info.lastChanged = "Support";
  return f;
}

AREscalationDefinition SampleEscalation(const std::string& name, const std::string& form) {
  AREscalationDefinition e;
  e.name = name;
  e.schemaList.nameList = {form};
  e.escalationTm.escalationTmType = AR_ESCALATION_TYPE_TIMEMARK;
  // One bit a weekday, with Sunday as bit 0: 2 is bit 1, Monday, and 32 is bit 5, Friday.
  e.escalationTm.date.weekday = 2 | 32;
  e.escalationTm.date.monthday = AR_MONTHDAY_LAST;
  // One bit an hour: bits 8 and 18 with minute 30 give 8:30 and 18:30.
  e.escalationTm.date.hourmask = (1u << 8) | (1u << 18);
  e.escalationTm.date.minute = 30;
  e.query = FieldEquals(7, 0);
  // Notify returns a fresh record, so the changes below do not reach the filter's notification.
  auto notify = Notify();
  notify.notify.notifyMechanism = AR_NOTIFY_VIA_NOTIFIER;
  notify.notify.notifyText = "Still new";
  notify.notify.notifyAdvanced.reset();
  e.actionList.actionList = {notify, SetFromPerson(), PushToPerson()};
  e.info.timestamp = 1700000300;
  e.info.owner = "Demo";
  e.info.lastChanged = "Demo";
  return e;
}

void StoreWorkflowSamples(arserver::ServerStore& store) {
  ARStatusList status;
  arserver::Transaction transaction(store.Db());
  {
    arserver::FilterWriter filters(store.Db());
    ASSERT_TRUE(filters.Put(SampleFilter("Ticket Check", "Ticket"), &status));
    auto both = SampleFilter("Both Forms Check", "Ticket");
    both.schemaList.nameList.push_back("Person");
    ASSERT_TRUE(filters.Put(both, &status));
    arserver::EscalationWriter escalations(store.Db());
    ASSERT_TRUE(escalations.Put(SampleEscalation("Ticket Nightly", "Ticket"), &status));
  }
  ASSERT_TRUE(status.empty());
  ASSERT_TRUE(transaction.Commit());
}

void WorkflowServerTest::SetUp() {
  // The base setup comes first: it creates m_store and stores Ticket and Person, which the
  // workflow samples name.
  SampleServerTest::SetUp();
  StoreWorkflowSamples(*m_store);
}

}  // namespace veltrane::testing
