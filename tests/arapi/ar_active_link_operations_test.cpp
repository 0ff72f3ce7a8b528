/*
 * Tests the calls that read active links from a server: one by name, several at once, and the list
 * of names. Each test gets a fresh server holding the sample definitions and talks to it as an
 * ordinary user. The calls fill only the results whose pointers are given, so the long rows of
 * nullptr mean "not wanted". Results for several active links are parallel lists in which one
 * index means the same active link throughout, and the single get serves as the measure for the
 * call that reads many.
 */
#include <gtest/gtest.h>

#include "arapi/ar_operations.h"
#include "arvocab/ar_errors.h"
#include "support/sample_definitions.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace veltrane::testing;

class ActiveLinkOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name must match the one in m_control, which is how the calls find this server.
    auto store = m_servers.CreateServer("hd");
    ASSERT_TRUE(store);
    StoreSamples(*store);
  }
  TestServerDirectory m_servers;
  ARControlStruct m_control = UserControl("hd");
  ARStatusList m_status;
};

TEST_F(ActiveLinkOperationsTest, GetActiveLinkGivesTheStoredDefinition) {
  // Built by the same helper that supplies the sample definitions, so the results can be compared
  // with it field by field.
  const auto expected = SampleActiveLink("Ticket Submit", "Ticket");
  ARActiveLinkActionList ifActions, elseActions;
  ARInternalIdList groups;
  ARQualifierStruct query;
  unsigned mask = 0;
  ASSERT_EQ(ARGetActiveLink(&m_control, "Ticket Submit", nullptr, nullptr, &groups, &mask, nullptr,
                            nullptr, nullptr, &query, &ifActions, &elseActions, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_TRUE(m_status.empty());
  EXPECT_EQ(ifActions, expected.actionList);
  EXPECT_EQ(elseActions, expected.elseList);
  EXPECT_EQ(groups, expected.groupList);
  EXPECT_EQ(query, expected.query);
  EXPECT_EQ(mask, expected.executeMask);
}

TEST_F(ActiveLinkOperationsTest, AMissingActiveLinkIs346) {
  ARActiveLinkActionList ifActions;
  // Puts an entry into the result first, so that the check at the end proves that a failed call
  // empties it instead of leaving old content behind.
  ifActions.actionList.resize(1);
  EXPECT_EQ(ARGetActiveLink(&m_control, "Nothing", nullptr, nullptr, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, &ifActions, nullptr, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::ActiveLinkMissing));
  EXPECT_EQ(ifActions.numItems(), 0u);
}

TEST_F(ActiveLinkOperationsTest, GetSeveralKeepsAPlaceForAMissingName) {
  // The missing name stands in the middle, so dropping it instead of keeping its place would shift
  // the entry for "Ticket Submit" and be noticed.
  ARNameList names{{"Both Forms", "Gone", "Ticket Submit"}};
  ARBooleanList exists;
  ARNameListList forms;
  ARUnsignedIntList focus;
  ASSERT_EQ(ARGetMultipleActiveLinks(&m_control, 0, &names, &exists, nullptr, nullptr, &forms,
                                     nullptr, nullptr, nullptr, &focus, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  // The missing name gives 0 here, an empty form list and a focus of 0, all at index 1, while the
  // call as a whole still succeeds.
  EXPECT_EQ(exists.booleanList, (std::vector<std::uint8_t>{1, 0, 1}));
  ASSERT_EQ(forms.numItems(), 3u);
  EXPECT_EQ(forms.nameListList[0].nameList, (std::vector<std::string>{"Ticket", "Person"}));
  EXPECT_EQ(forms.nameListList[1].numItems(), 0u);
  EXPECT_EQ(focus.unsignedIntList, (std::vector<std::uint32_t>{8, 0, 8}));
}

// A call asking for the group lists alone decodes no further, and gives them whole; one that
// compares times still reads each active link's time.
TEST_F(ActiveLinkOperationsTest, GetSeveralOfGroupsAloneGivesThemWhole) {
  ARNameList names{{"Both Forms", "Ticket Submit"}};
  ARBooleanList exists;
  ARNameList found;
  ARNameListList forms;
  ARInternalIdListList groups;
  // Time 0 takes every active link. The later time leaves out both samples, which then read as not
  // existing although they are stored.
  for (ARTimestamp since : {ARTimestamp{0}, ARTimestamp{1700000101}}) {
    ASSERT_EQ(ARGetMultipleActiveLinks(&m_control, since, &names, &exists, &found, nullptr, &forms,
                                       &groups, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, &m_status),
              AR_RETURN_OK);
    // Two equal entries: both 1 for time 0, both 0 for the later time.
    ASSERT_EQ(exists.booleanList, (std::vector<std::uint8_t>(2, since == 0 ? 1 : 0)));
  }
  // Asked again with time 0, because the last round of the loop filled the lists for the later
  // time.
  ASSERT_EQ(ARGetMultipleActiveLinks(&m_control, 0, &names, &exists, &found, nullptr, &forms,
                                     &groups, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  // The names come back in the order in which they were asked for.
  EXPECT_EQ(found.nameList, names.nameList);
  for (std::size_t i = 0; i < names.numItems(); ++i) {
    ARNameList oneForms;
    ARInternalIdList oneGroups;
    ASSERT_EQ(
        ARGetActiveLink(&m_control, names.nameList[i], nullptr, &oneForms, &oneGroups, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
        AR_RETURN_OK);
    EXPECT_EQ(forms.nameListList[i], oneForms) << names.nameList[i];
    EXPECT_EQ(groups.internalIdListList[i], oneGroups) << names.nameList[i];
    // Two empty lists would also be equal, so this makes sure that there were groups to compare.
    EXPECT_FALSE(oneGroups.internalIdList.empty()) << names.nameList[i];
  }
}

// Asked for every active link, the call reads them one after the other and gives each one's
// group list as a get of that one does, the head alone or the whole definition.
TEST_F(ActiveLinkOperationsTest, GetSeveralOfEveryOneGivesEachOnesGroups) {
  // In the first round only names and groups are asked for. In the second the masks are wanted as
  // well, which takes the call past the head of each definition.
  for (bool whole : {false, true}) {
    ARBooleanList exists;
    ARNameList found;
    ARInternalIdListList groups;
    ARUnsignedIntList masks;
    ASSERT_EQ(ARGetMultipleActiveLinks(&m_control, 0, nullptr, &exists, &found, nullptr, nullptr,
                                       &groups, whole ? &masks : nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
              AR_RETURN_OK);
    // Stops the test if the names differ, since the loop below uses them both as keys for the
    // single get and as positions in the lists.
    ASSERT_EQ(found.nameList, (std::vector<std::string>{"Both Forms", "Ticket Submit"}));
    EXPECT_EQ(exists.booleanList, (std::vector<std::uint8_t>{1, 1}));
    ASSERT_EQ(groups.numItems(), 2u);
    for (std::size_t i = 0; i < found.numItems(); ++i) {
      ARInternalIdList oneGroups;
      unsigned oneMask = 0;
      ASSERT_EQ(
          ARGetActiveLink(&m_control, found.nameList[i], nullptr, nullptr, &oneGroups, &oneMask,
                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
          AR_RETURN_OK);
      EXPECT_EQ(groups.internalIdListList[i], oneGroups) << found.nameList[i];
      EXPECT_FALSE(oneGroups.internalIdList.empty()) << found.nameList[i];
      // The masks were asked for only in this round; in the other one the list stays empty and has
      // no entry to compare.
      if (whole) {
        EXPECT_EQ(masks.unsignedIntList.at(i), oneMask) << found.nameList[i];
      }
    }
  }
}

TEST_F(ActiveLinkOperationsTest, GetSeveralWithNoNamesGivesEveryOneByName) {
  ARNameList found;
  // A null name list stands for every active link, and the names found come back sorted.
  ASSERT_EQ(ARGetMultipleActiveLinks(&m_control, 0, nullptr, nullptr, &found, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_EQ(found.nameList, (std::vector<std::string>{"Both Forms", "Ticket Submit"}));
}

TEST_F(ActiveLinkOperationsTest, ListActiveLinksOfAllFormsOrOfOne) {
  const std::string person = "Person";
  const std::string missing = "Missing";
  ARNameList names;
  ASSERT_EQ(ARGetListActiveLink(&m_control, nullptr, 0, &names, &m_status), AR_RETURN_OK);
  EXPECT_EQ(names.nameList, (std::vector<std::string>{"Both Forms", "Ticket Submit"}));
  // Only "Both Forms" belongs to this form as well as to "Ticket"; the result replaces the two
  // names of the call before.
  ASSERT_EQ(ARGetListActiveLink(&m_control, &person, 0, &names, &m_status), AR_RETURN_OK);
  EXPECT_EQ(names.nameList, (std::vector<std::string>{"Both Forms"}));
  // No sample was changed late enough for this time, and that gives an empty list with a
  // successful return, not an error.
  ASSERT_EQ(ARGetListActiveLink(&m_control, nullptr, 1700000101, &names, &m_status), AR_RETURN_OK);
  EXPECT_EQ(names.numItems(), 0u);
  // A form that does not exist is an error, unlike a search that finds nothing.
  EXPECT_EQ(ARGetListActiveLink(&m_control, &missing, 0, &names, &m_status), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::FormMissing));
}

}  // namespace
