/*
 * Reads the sample escalation of server "hd" back through the API and compares it with a freshly
 * built copy of the same sample. The tests cover reading one escalation, reading several by name,
 * and listing them by form. Failing calls are expected to empty the outputs they were given, and a
 * name that is not found in a get-several call still takes its place in the answer.
 */
#include <gtest/gtest.h>

#include "arapi/ar_operations.h"
#include "arvocab/ar_errors.h"
#include "support/sample_workflow.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace veltrane::testing;

// The tests store nothing themselves: the server "hd" and its sample workflow have to be there
// when a test body starts.
class EscalationOperationsTest : public WorkflowServerTest {
 protected:
  ARControlStruct m_control = UserControl("hd");
  ARStatusList m_status;
};

TEST_F(EscalationOperationsTest, GetEscalationGivesTheStoredDefinition) {
  // Built with the same name and form as the stored one, so the comparisons below hold as long as
  // storing and reading lose nothing.
  const auto expected = SampleEscalation("Ticket Nightly", "Ticket");
  AREscalationTmStruct schedule;
  ARNameList forms;
  unsigned enable = 0;
  ARQualifierStruct query;
  ARFilterActionList ifActions, elseActions;
  ARTimestamp timestamp = 0;
  ASSERT_EQ(ARGetEscalation(&m_control, "Ticket Nightly", &schedule, &forms, &enable, &query,
                            &ifActions, &elseActions, nullptr, &timestamp, nullptr, nullptr,
                            nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_TRUE(m_status.empty());
  EXPECT_EQ(schedule, expected.escalationTm);
  // The comparison above would also pass if the sample itself lost this setting, so the value is
  // pinned on its own.
  EXPECT_EQ(schedule.date.monthday, AR_MONTHDAY_LAST);
  EXPECT_EQ(forms, expected.schemaList);
  EXPECT_EQ(enable, 1u);
  EXPECT_EQ(query, expected.query);
  EXPECT_EQ(ifActions, expected.actionList);
  // The sample has no else actions, which must come back as an empty list and not as an error.
  EXPECT_EQ(elseActions.numItems(), 0u);
  EXPECT_EQ(timestamp, 1700000300u);
}

TEST_F(EscalationOperationsTest, AMissingEscalationIs366AndSetsNoOutput) {
  AREscalationTmStruct schedule;
  // Set to something other than the default, so that the 0 below shows the failed call reset the
  // structure.
  schedule.interval = 5;
  EXPECT_EQ(
      ARGetEscalation(&m_control, "Nothing", &schedule, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
      AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::EscalationMissing));
  EXPECT_EQ(schedule.interval, 0u);
}

TEST_F(EscalationOperationsTest, GetSeveralAnswersParallelToTheNamesAskedFor) {
  // The missing name comes first, so an answer that skipped it would move Ticket Nightly to index
  // 0 and fail below.
  ARNameList names{{"Gone", "Ticket Nightly"}};
  ARBooleanList exists;
  AREscalationTmList schedules;
  ARFilterActionListList ifActions;
  ARNameList found;
  ASSERT_EQ(ARGetMultipleEscalations(&m_control, 0, &names, &exists, &found, &schedules, nullptr,
                                     nullptr, nullptr, &ifActions, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_EQ(exists.booleanList, (std::vector<std::uint8_t>{0, 1}));
  // The found names repeat the request, "Gone" included, so the flags in exists are what tells the
  // two apart.
  EXPECT_EQ(found.nameList, names.nameList);
  ASSERT_EQ(schedules.numItems(), 2u);
  // A missing escalation gets a default schedule, which keeps index 1 for Ticket Nightly in every
  // list.
  EXPECT_EQ(schedules.escalationTmList[0], AREscalationTmStruct{});
  EXPECT_EQ(schedules.escalationTmList[1].date.weekday, 34u);
  ASSERT_EQ(ifActions.numItems(), 2u);
  EXPECT_EQ(ifActions.actionListList[1].numItems(), 3u);
}

TEST_F(EscalationOperationsTest, ListEscalationsOfAllFormsOrOfOne) {
  // The form is passed by pointer, with nullptr meaning all forms, so the names need variables to
  // point to.
  const std::string ticket = "Ticket";
  const std::string person = "Person";
  const std::string missing = "Missing";
  ARNameList names;
  ASSERT_EQ(ARGetListEscalation(&m_control, nullptr, 0, &names, &m_status), AR_RETURN_OK);
  EXPECT_EQ(names.nameList, (std::vector<std::string>{"Ticket Nightly"}));
  ASSERT_EQ(ARGetListEscalation(&m_control, &ticket, 0, &names, &m_status), AR_RETURN_OK);
  EXPECT_EQ(names.nameList, (std::vector<std::string>{"Ticket Nightly"}));
  ASSERT_EQ(ARGetListEscalation(&m_control, &person, 0, &names, &m_status), AR_RETURN_OK);
  // Person exists but has no escalations: an empty list and AR_RETURN_OK, unlike the unknown form
  // below, which is an error.
  EXPECT_EQ(names.numItems(), 0u);
  EXPECT_EQ(ARGetListEscalation(&m_control, &missing, 0, &names, &m_status), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::FormMissing));
}

}  // namespace
