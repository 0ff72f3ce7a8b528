/*
 * Reads the sample filters of server "hd" through the API: one by name, several by name or by
 * change time, and the names by form. Stored definitions are compared with samples built anew in
 * the test. With names given, the output lists of a get-several call run parallel to them and hold
 * empty values for the missing ones; without names they hold just the filters that qualify.
 */
#include <gtest/gtest.h>

#include "arapi/ar_operations.h"
#include "arvocab/ar_errors.h"
#include "support/sample_workflow.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace veltrane::testing;

// The tests rely on two stored filters: Ticket Check on the form Ticket, and Both Forms Check on
// Ticket and Person.
class FilterOperationsTest : public WorkflowServerTest {
 protected:
  ARControlStruct m_control = UserControl("hd");
  ARStatusList m_status;
};

TEST_F(FilterOperationsTest, GetFilterGivesTheStoredDefinition) {
  // This must name the same filter and form as the stored one, since the expected values are taken
  // from it.
  const auto expected = SampleFilter("Ticket Check", "Ticket");
  unsigned order = 0, opSet = 0, enable = 0, errorOptions = 0;
  ARNameList forms;
  ARQualifierStruct query;
  ARFilterActionList ifActions, elseActions;
  std::string help, errorHandler;
  ASSERT_EQ(ARGetFilter(&m_control, "Ticket Check", &order, &forms, &opSet, &enable, &query,
                        &ifActions, &elseActions, &help, nullptr, nullptr, nullptr, nullptr,
                        nullptr, &errorOptions, &errorHandler, &m_status),
            AR_RETURN_OK);
  EXPECT_TRUE(m_status.empty());
  EXPECT_EQ(order, expected.order);
  EXPECT_EQ(forms, expected.schemaList);
  EXPECT_EQ(opSet, expected.opSet);
  EXPECT_EQ(enable, 1u);
  EXPECT_EQ(query, expected.query);
  EXPECT_EQ(ifActions, expected.actionList);
  // The else actions are compared with a list of their own, so a call that mixed up the two action
  // lists would fail unless they were equal.
  EXPECT_EQ(elseActions, expected.elseList);
  EXPECT_EQ(help, "Checks tickets");
  EXPECT_EQ(errorOptions, AR_FILTER_ERRHANDLER_ENABLE);
  EXPECT_EQ(errorHandler, "Ticket Errors");
}

TEST_F(FilterOperationsTest, AMissingFilterIs323AndSetsNoOutput) {
  ARFilterActionList ifActions;
  // One action and an order of 7 are put in beforehand, so the empty list and the 0 below show
  // that the failed call cleared them.
  ifActions.actionList.resize(1);
  unsigned order = 7;
  EXPECT_EQ(ARGetFilter(&m_control, "Nothing", &order, nullptr, nullptr, nullptr, nullptr,
                        &ifActions, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, &m_status),
            AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::FilterMissing));
  EXPECT_EQ(ifActions.numItems(), 0u);
  EXPECT_EQ(order, 0u);
}

TEST_F(FilterOperationsTest, GetSeveralAnswersParallelToTheNamesAskedFor) {
  // The missing name stands in the middle, so a list that left it out would shift Ticket Check
  // from index 2 to 1.
  ARNameList names{{"Both Forms Check", "Gone", "Ticket Check"}};
  ARBooleanList exists;
  ARNameList found;
  ARNameListList forms;
  ARFilterActionListList ifActions;
  ARUnsignedIntList opSets;
  ASSERT_EQ(ARGetMultipleFilters(&m_control, 0, &names, &exists, &found, nullptr, &forms, &opSets,
                                 nullptr, nullptr, &ifActions, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_TRUE(m_status.empty());
  EXPECT_EQ(exists.booleanList, (std::vector<std::uint8_t>{1, 0, 1}));
  EXPECT_EQ(found.nameList, names.nameList);
  ASSERT_EQ(forms.numItems(), 3u);
  // A filter may belong to several forms, and their stored order is kept: Ticket before Person.
  EXPECT_EQ(forms.nameListList[0].nameList, (std::vector<std::string>{"Ticket", "Person"}));
  EXPECT_EQ(forms.nameListList[1].numItems(), 0u);
  // The 0 fills the place of "Gone"; the two real filters have 6.
  EXPECT_EQ(opSets.unsignedIntList, (std::vector<std::uint32_t>{6, 0, 6}));
  ASSERT_EQ(ifActions.numItems(), 3u);
  // Index 2 belongs to Ticket Check, as in the names asked for.
  EXPECT_EQ(ifActions.actionListList[2].numItems(), 12u);
  EXPECT_EQ(ifActions.actionListList[1].numItems(), 0u);
}

TEST_F(FilterOperationsTest, GetSeveralWithNoNamesGivesThoseChangedSince) {
  ARNameList found;
  // A change time of 0 sets no lower bound, so without names both filters are found, in name
  // order.
  ASSERT_EQ(ARGetMultipleFilters(&m_control, 0, nullptr, nullptr, &found, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_EQ(found.nameList, (std::vector<std::string>{"Both Forms Check", "Ticket Check"}));
  ARBooleanList exists;
  // This time lies after the last change of both filters, so neither qualifies.
  ASSERT_EQ(ARGetMultipleFilters(&m_control, 1700000201, nullptr, &exists, &found, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_EQ(found.numItems(), 0u);
  // Without names there is nothing to run parallel to: the flags are empty too, instead of holding
  // a 0 for each filter.
  EXPECT_EQ(exists.numItems(), 0u);
}

TEST_F(FilterOperationsTest, ListFiltersOfAllFormsOrOfOne) {
  const std::string person = "Person";
  const std::string missing = "Missing";
  ARNameList names;
  ASSERT_EQ(ARGetListFilter(&m_control, nullptr, 0, &names, &m_status), AR_RETURN_OK);
  EXPECT_EQ(names.nameList, (std::vector<std::string>{"Both Forms Check", "Ticket Check"}));
  ASSERT_EQ(ARGetListFilter(&m_control, &person, 0, &names, &m_status), AR_RETURN_OK);
  // Both Forms Check is found through Person, its second form, so the search has to look at all
  // forms of a filter and not just the first.
  EXPECT_EQ(names.nameList, (std::vector<std::string>{"Both Forms Check"}));
  EXPECT_EQ(ARGetListFilter(&m_control, &missing, 0, &names, &m_status), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::FormMissing));
  // The list still held a name from the call before, so this shows the failed call emptied it.
  EXPECT_EQ(names.numItems(), 0u);
}

}  // namespace
