// ARGetListEntryWithFields as the data browser calls it: a qualification typed on the form,
// parsed by ARLoadARQualifierStruct, and the entries with the values of the form's fields.

#include <gtest/gtest.h>

#include "arvocab/ar_errors.h"
#include "arapi/ar_operations.h"
#include "arserver/server_store.h"
#include "support/demo_server_suite.h"

namespace {

using namespace arapi;
using namespace veltrane::testing;

// Gives the tests a typed search in one call. Search parses the text first and lists entries only
// if that worked, leaving the errors of whichever step failed in m_status.
class EntryOperationsTest : public DemoServerSuite {
 protected:
  // The entries a typed qualification finds, with the values of the fields asked for (none:
  // the form's results-list fields).
  int Search(const std::string& form, const std::string& text, AREntryListFieldValueList* entries,
             unsigned* matches, const std::vector<std::uint32_t>& fields = {}) {
    ARQualifierStruct qualifier;
    if (ARLoadARQualifierStruct(&m_control, form, nullptr, text, &qualifier, &m_status) !=
        AR_RETURN_OK) {
      // A text that does not parse gives -1, which the tests tell apart from an AR_RETURN_ERROR of
      // the listing. The entries and matches of the caller are left as they were.
      return -1;
    }
    AREntryListFieldList wanted;
    // With no fields given this adds nothing, and the empty list makes the server use the form's
    // results-list fields.
    for (const auto id : fields) wanted.fieldsList.push_back({id, 10, ""});
    // No sort order is passed, so the entries come in the form's own order.
    return ARGetListEntryWithFields(&m_control, form, &qualifier, &wanted, nullptr, 0, 0, 0,
                                    entries, matches, &m_status);
  }

  ARControlStruct m_control = UserControl("demo");
  ARStatusList m_status;
};

TEST_F(EntryOperationsTest, EveryDataTypeComesBackTyped) {
  AREntryListFieldValueList entries;
  unsigned matches = 0;
  // The values are expected in the order of these IDs: field 7 is second here and gives the second
  // type below, AR_DATA_TYPE_ENUM.
  const std::vector<std::uint32_t> fields = {1,         7,         8,         536870913, 536870915,
                                             536870916, 536870917, 536870918, 536870919, 536870920,
                                             536870921, 536870923, 536870934};
  // The ID is compared as text, leading zeros included, and picks out a single entry.
  ASSERT_EQ(Search("HD Incident", "'Request ID' = \"000000000000001\"", &entries, &matches, fields),
            AR_RETURN_OK);
  EXPECT_TRUE(m_status.empty());
  EXPECT_EQ(matches, 1u);
  ASSERT_EQ(entries.numItems(), 1u);
  std::vector<std::uint32_t> types;
  for (const auto& value : entries.entryList[0].entryValues.fieldValueList) {
    types.push_back(value.value.dataType);
  }
  // The last field has no value in this entry but still takes its place as AR_DATA_TYPE_NULL, so
  // thirteen fields give thirteen values.
  EXPECT_EQ(types, (std::vector<std::uint32_t>{
                       AR_DATA_TYPE_CHAR, AR_DATA_TYPE_ENUM, AR_DATA_TYPE_CHAR, AR_DATA_TYPE_ENUM,
                       AR_DATA_TYPE_DIARY, AR_DATA_TYPE_DATE, AR_DATA_TYPE_INTEGER,
                       AR_DATA_TYPE_CURRENCY, AR_DATA_TYPE_REAL, AR_DATA_TYPE_DECIMAL,
                       AR_DATA_TYPE_TIME_OF_DAY, AR_DATA_TYPE_ATTACH, AR_DATA_TYPE_NULL}));
}

TEST_F(EntryOperationsTest, AKeywordQualificationAndTheFormsOwnFieldsAndSort) {
  AREntryListFieldValueList entries;
  unsigned matches = 0;
  // The second condition can match nothing, so the entries found come from $USER$ alone; it is
  // there to have both keywords parsed and evaluated.
  ASSERT_EQ(Search("HD Incident", "'Submitter' = $USER$ OR 'Create Date' > $TIMESTAMP$", &entries,
                   &matches),
            AR_RETURN_OK);
  // The user is Support; no incident was created in the future.
  ASSERT_EQ(matches, 2u);
  ASSERT_EQ(entries.numItems(), 2u);
  // The results list: Short Description, Status, Priority; sorted by Priority, highest first.
  const auto& first = entries.entryList[0].entryValues.fieldValueList;
  // Search was given no field IDs, so these three values come from the form's own results list.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].fieldId, 8u);
  EXPECT_EQ(first[0].value.charVal, "The printer on floor 3 jams");
  // Selection values come back as numbers, not as their labels.
  EXPECT_EQ(first[1].value, ARValueStruct::Number(AR_DATA_TYPE_ENUM, 1));
  EXPECT_EQ(first[2].value, ARValueStruct::Number(AR_DATA_TYPE_ENUM, 2));
  // Index 1 is the Status of the second entry. A stored number that no label covers is passed on
  // as it is instead of failing the call.
  EXPECT_EQ(entries.entryList[1].entryValues.fieldValueList[1].value,
            ARValueStruct::Number(AR_DATA_TYPE_ENUM, 7));  // a number without a label
}

TEST_F(EntryOperationsTest, AnEmptyQualificationListsEveryEntry) {
  AREntryListFieldValueList entries;
  unsigned matches = 0;
  // Qualifier, fields and sort order may all be nullptr: every entry matches and the form's
  // defaults apply.
  ASSERT_EQ(ARGetListEntryWithFields(&m_control, "HD Incident Customer", nullptr, nullptr, nullptr,
                                     0, 0, 0, &entries, &matches, &m_status),
            AR_RETURN_OK);
  EXPECT_EQ(matches, 4u);
  ASSERT_EQ(entries.numItems(), 4u);
  // Entries of this form are identified by two IDs together, so the whole entryIdList has to be
  // compared, not its first element.
  EXPECT_EQ(entries.entryList[0].entryId.entryIdList,
            (std::vector<std::string>{"000000000000001", "000000000000001"}));
}

TEST_F(EntryOperationsTest, MissingFormsAndFieldsHaveTheirNumbers) {
  // Both outputs start filled, so the zeros expected below show that a failed call clears them.
  AREntryListFieldValueList entries{{{}}};
  unsigned matches = 9;
  EXPECT_EQ(ARGetListEntryWithFields(&m_control, "Gone", nullptr, nullptr, nullptr, 0, 0, 0,
                                     &entries, &matches, &m_status),
            AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::FormMissing));
  EXPECT_EQ(entries.numItems(), 0u);
  EXPECT_EQ(matches, 0u);
  // Field 8 exists and 12345 does not; one unknown field fails the whole call. The empty text
  // parses, since the result is not -1.
  EXPECT_EQ(Search("HD Incident", "", &entries, &matches, {8, 12345}), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::FieldMissing));
  // An unknown field inside the text is found while parsing, so it counts as a bad qualification
  // and not as a missing field.
  EXPECT_EQ(Search("HD Incident", "'Nothing' = 1", &entries, &matches), -1);
  EXPECT_TRUE(HasARError(m_status, ARError::QualificationBad));
  // Parsing against this form works, and it is the listing that turns it down.
  EXPECT_EQ(Search("HD Console", "", &entries, &matches), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::BadArgument));
}

TEST_F(EntryOperationsTest, TheServersLimitCutsTheListWithAWarning) {
  // A server of its own keeps the lowered limit away from the demo server that other tests share.
  SharedDemoServer::Servers().BuildDemoServer("limited");
  {
    // The block closes the store before the calls below open the same server through the API.
    ARStatusList status;
    auto store =
        arserver::ServerStore::Open(SharedDemoServer::Servers().ServerFile("limited"), &status);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->SetMaxEntries(3));
  }
  // This test must not use m_control, which points at the server without the lowered limit.
  ARControlStruct control = UserControl("limited");
  AREntryListFieldValueList entries;
  unsigned matches = 0;
  EXPECT_EQ(ARGetListEntryWithFields(&control, "HD Incident", nullptr, nullptr, nullptr, 0, 0, 0,
                                     &entries, &matches, &m_status),
            AR_RETURN_WARNING);
  // The matches count what the qualification finds, not what is returned: four match, the limit of
  // 3 cuts the list, and the return code is a warning instead of an error.
  EXPECT_EQ(matches, 4u);
  EXPECT_EQ(entries.numItems(), 3u);
  ASSERT_EQ(m_status.numItems(), 1u);
  EXPECT_EQ(m_status.statusList[0].messageType, AR_RETURN_WARNING);
  EXPECT_TRUE(HasARError(m_status, ARError::EntriesLimited));
  // Within the limit nothing is cut, and nothing is said.
  EXPECT_EQ(ARGetListEntryWithFields(&control, "HD Incident", nullptr, nullptr, nullptr, 2, 2, 0,
                                     &entries, &matches, &m_status),
            AR_RETURN_OK);
  // The warning of the call before is gone, so each call has to start with a fresh status list.
  EXPECT_TRUE(m_status.empty());
  EXPECT_EQ(entries.numItems(), 2u);
}

}  // namespace
