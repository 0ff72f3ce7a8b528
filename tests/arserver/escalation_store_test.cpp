/*
 * Checks how escalations are stored, by looking at the rows with plain SQL and by reading the
 * definitions back with ReadEscalations. The tests start from a database that already holds
 * 'Ticket Nightly'. An escalation's actions share the filter_ tables with those of filters, where
 * the filterId column holds the escalation's id, so several tests check that the two kinds do not
 * disturb each other.
 */
#include "arserver/escalation_store.h"

#include <gtest/gtest.h>

#include "arserver/filter_store.h"
#include "arvocab/ar_errors.h"
#include "support/sample_workflow.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

using EscalationStoreTest = WorkflowServerTest;

TEST_F(EscalationStoreTest, TheScheduleIsKeptAsThe32BitMasksItIs) {
  // The masks come back as signed numbers: monthday has just bit 31 set, which reads as
  // -2147483648. The hour mask 262400 is 262144 + 256, bits 18 and 8, and weekday 34 is 32 + 2,
  // bits 5 and 1.
  EXPECT_EQ(
      Cells(Db(),
            "SELECT enable, firetmType, tminterval, monthday, hourmask, minute, weekday, "
            "timestamp FROM escalation WHERE name = 'Ticket Nightly'"),
      (std::vector<std::string>{"1", "2", "0", "-2147483648", "262400", "30", "34", "1700000300"}));
  EXPECT_EQ(ReadEscalations(Db(), {"Ticket Nightly"}).front(),
            SampleEscalation("Ticket Nightly", "Ticket"));
}

TEST_F(EscalationStoreTest, ItsActionsLandInTheFilterTablesUnderAnIdNoFilterHas) {
  const auto ids = Cells(Db(), "SELECT escalationId FROM escalation WHERE name = 'Ticket Nightly'");
  ASSERT_EQ(ids.size(), 1u);
  // Ids from kFirstEscalationId up keep escalations apart from filters in the shared action
  // tables. With an id that a filter also had, the joins on filterId would mix their actions.
  EXPECT_GE(std::stoll(ids[0]), kFirstEscalationId);
  EXPECT_EQ(Cells(Db(), "SELECT COUNT(*) FROM filter WHERE filterId = " + ids[0]),
            (std::vector<std::string>{"0"}));
  EXPECT_EQ(Cells(Db(),
                  "SELECT a.actionIndex || ' ' || a.mechanism || ' ' || a.notifyText FROM "
                  "filter_notify a, escalation b WHERE a.filterId = b.escalationId AND "
                  "b.name = 'Ticket Nightly'"),
            (std::vector<std::string>{"0 1 Still new"}));
  EXPECT_EQ(Cells(Db(),
                  "SELECT COUNT(*) FROM filter_set a, escalation b WHERE a.filterId = "
                  "b.escalationId AND a.assignShort LIKE '%Person%'"),
            (std::vector<std::string>{"1"}));
  EXPECT_EQ(Cells(Db(),
                  "SELECT b.name FROM escal_mapping a, arschema b, escalation c WHERE "
                  "c.name = 'Ticket Nightly' AND a.objIndex = 0 AND a.escalationId = "
                  "c.escalationId AND b.schemaId = a.schemaId"),
            (std::vector<std::string>{"Ticket"}));
}

TEST_F(EscalationStoreTest, ReplacingAnEscalationKeepsItsIdAndTheFiltersRows) {
  // The id and the row count are taken before the replacement, to be compared with afterwards.
  const auto id = Cells(Db(), "SELECT escalationId FROM escalation WHERE name = 'Ticket Nightly'");
  const auto filterRows = Cells(Db(), "SELECT COUNT(*) FROM filter_notify");
  auto changed = SampleEscalation("Ticket Nightly", "Person");
  changed.escalationTm = {AR_ESCALATION_TYPE_INTERVAL, 300, {}};
  // Keeping just the first action, the notification, drops the one that sets fields, so filter_set
  // must end with no row for this id.
  changed.actionList.actionList.resize(1);
  ARStatusList status;
  EscalationWriter writer(Db());
  ASSERT_TRUE(writer.Put(changed, &status));
  EXPECT_EQ(Cells(Db(), "SELECT escalationId FROM escalation WHERE name = 'Ticket Nightly'"), id);
  EXPECT_EQ(Cells(Db(), "SELECT COUNT(*) FROM filter_set WHERE filterId = " + id.at(0)),
            (std::vector<std::string>{"0"}));
  // This counts the whole table: the escalation's old notification row gives way to one new row,
  // and the filters' rows stay.
  EXPECT_EQ(Cells(Db(), "SELECT COUNT(*) FROM filter_notify"), filterRows);
  EXPECT_EQ(
      Cells(Db(), "SELECT firetmType, tminterval, monthday FROM escalation WHERE escalationId = " +
                      id.at(0)),
      (std::vector<std::string>{"1", "300", "0"}));
  EXPECT_EQ(ReadEscalations(Db(), {"Ticket Nightly"}).front(), changed);
  const std::string person = "Person";
  // The listing by form must follow the new mapping from Ticket to Person.
  EXPECT_EQ(ListEscalationNames(Db(), &person, 0), (std::vector<std::string>{"Ticket Nightly"}));
}

TEST_F(EscalationStoreTest, AScheduleOfTimesThatDoNotExistIsRefused) {
  struct Case {
    const char* what;
    ARDayStruct date;
  };
  // Each date goes one step past a single range and is valid elsewhere: weekday 128 is bit 7 where
  // bits 0 to 6 exist, 1 << 24 is the hour after bit 23, and minute 60 follows 59.
  const Case cases[] = {
      {"weekday", {0, 128, 1, 0}}, {"hour", {1, 0, 1u << 24, 0}}, {"minute", {1, 0, 1, 60}}};
  EscalationWriter writer(Db());
  for (const auto& c : cases) {
    auto e = SampleEscalation("Bad " + std::string(c.what), "Ticket");
    e.escalationTm.date = c.date;
    ARStatusList status;
    EXPECT_FALSE(writer.Put(e, &status)) << c.what;
    EXPECT_TRUE(HasARError(status, ARError::BadArgument)) << c.what;
    // A refused escalation must leave nothing behind, so its name reads back as an empty entry.
    EXPECT_FALSE(ReadEscalations(Db(), {e.name}).front()) << c.what;
  }
  ARStatusList status;
  // The schedule is good here but the form does not exist, which is a different error from a bad
  // argument.
  EXPECT_FALSE(writer.Put(SampleEscalation("Lost", "Nowhere"), &status));
  EXPECT_TRUE(HasARError(status, ARError::DefinitionInconsistent));
}

}  // namespace
