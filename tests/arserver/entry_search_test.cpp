// Entry searches on the demo server, whose incidents hold a value of every data type and whose
// join "HD Incident Customer" joins them to their customers and "HD Incident Pairs" to each
// other.

#include "arserver/entry_search.h"

#include <gtest/gtest.h>

#include "arvocab/ar_errors.h"
#include "arserver/server_store.h"
#include "support/demo_server_suite.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

// Field ids that the tests request in EntrySearch::fieldIds. Typed qualifications name the same
// fields by label: 'Line' is reported under the id of kLine when a search on it fails.
constexpr std::uint32_t kPriority = 536870913;
constexpr std::uint32_t kWorkLog = 536870915;
constexpr std::uint32_t kDueDate = 536870916;
constexpr std::uint32_t kEffort = 536870917;
constexpr std::uint32_t kCost = 536870918;
constexpr std::uint32_t kRating = 536870919;
constexpr std::uint32_t kAmount = 536870920;
constexpr std::uint32_t kStartTime = 536870921;
constexpr std::uint32_t kScreenshot = 536870923;
constexpr std::uint32_t kLine = 536870924;  // a trim field
constexpr std::uint32_t kCompany = 536870950;
constexpr std::uint32_t kOtherShortDescription = 536870952;  // of the self-join

// Opens a store of its own for each test on the one shared demo server file. The expected ids and
// values below depend on that data, so a test that changed entries would disturb the others.
class EntrySearchTest : public DemoServerSuite {
 protected:
  void SetUp() override {
    ARStatusList status;
    m_store = ServerStore::Open(SharedDemoServer::Servers().ServerFile("demo"), &status);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use m_store
    // without checking it.
    ASSERT_TRUE(m_store);
  }

  // The Request IDs (their last digits) of the incidents a typed qualification finds.
  std::string Find(const std::string& text, const std::string& form = "HD Incident") {
    const auto parsed = ParseQualification(text, form, m_store->FieldCatalog());
    // Failures come back as text in place of the ids, so a caller comparing strings can tell a
    // refused search from one that finds nothing, and a parse failure from a search failure.
    if (!parsed) return "unparsed: " + parsed.error.reason;
    EntrySearch search;
    search.qualifier = *parsed.value;
    // A fixed user and clock keep the $USER$ and $TIMESTAMP$ cases independent of who runs the
    // tests and when.
    search.keywords = SearchKeywords("Demo", "demo", form, 1700100000);
    EntrySearchResult result;
    ARStatusList status;
    if (!SearchEntries(m_store->Db(), form, search, &result, &status)) {
      return "failed: " + status.statusList.at(0).appendedText.value_or("");
    }
    std::string ids;
    for (const auto& entry : result.entries.entryList) {
      if (!ids.empty()) ids += ' ';
      // Request IDs have 15 characters, so this keeps the last one: "000000000000003" becomes "3".
      // Ids from 10 up would lose their leading digits.
      ids += entry.entryId.entryIdList.at(0).substr(14);
    }
    // With no maxRetrieve set, the number of matches and the number of entries returned have to
    // agree. SortsSkipsAndLimits covers the case where they differ.
    EXPECT_EQ(result.numMatches, result.entries.numItems());
    return ids;
  }

  std::unique_ptr<ServerStore> m_store;
};

TEST_F(EntrySearchTest, EveryDataTypeComesBackAsItsValue) {
  EntrySearch search;
  search.qualifier = *ParseQualification("'Request ID' = \"000000000000001\"", "HD Incident",
                                         m_store->FieldCatalog())
                          .value;
  // The values are expected back in the order requested here, so this list and the expected one
  // below must be changed together.
  search.fieldIds = {1,          2,           3,       7,        8,       kPriority,
                     kWorkLog,   kDueDate,    kEffort, kCost,    kRating, kAmount,
                     kStartTime, kScreenshot, kLine,   536870934};
  EntrySearchResult result;
  ARStatusList status;
  ASSERT_TRUE(SearchEntries(m_store->Db(), "HD Incident", search, &result, &status));
  ASSERT_EQ(result.entries.numItems(), 1u);
  const auto& entry = result.entries.entryList[0];
  EXPECT_EQ(entry.entryId.entryIdList, (std::vector<std::string>{"000000000000001"}));
  std::vector<ARValueStruct> values;
  // Only the values are kept, without their field ids; from here on a value is matched to its
  // field by position alone.
  for (const auto& v : entry.entryValues.fieldValueList) values.push_back(v.value);
  ARValueStruct attachment;
  attachment.dataType = AR_DATA_TYPE_ATTACH;
  const std::string log = "Printer log, floor 3: paper jam in tray 2 at 09:12.\n";
  attachment.bytes.assign(log.begin(), log.end());
  // Each value carries its data type as well as its content. The diary is the whole encoded text
  // with both entries, currency and decimal stay text so that "120.00" keeps its zeros, and the
  // time of day is in seconds: 34200 is 9.5 hours, or 09:30.
  const std::vector<ARValueStruct> expected = {
      ARValueStruct::Char("000000000000001"),
      ARValueStruct::Char("Support"),
      ARValueStruct::Number(AR_DATA_TYPE_TIME, 1700003600),
      ARValueStruct::Number(AR_DATA_TYPE_ENUM, 1),
      ARValueStruct::Char("The printer on floor 3 jams"),
      ARValueStruct::Number(AR_DATA_TYPE_ENUM, 2),
      ARValueStruct::Text(AR_DATA_TYPE_DIARY,
                          "1700003600\x04Support\x04"
                          "Called the customer.\x03"
                          "1700007200\x04"
                          "Demo\x04Ordered a fuser unit.\x03"),
      ARValueStruct::Number(AR_DATA_TYPE_DATE, 2460269),
      ARValueStruct::Integer(3),
      ARValueStruct::Text(AR_DATA_TYPE_CURRENCY, "120.00 EUR"),
      ARValueStruct::Real(4.5),
      ARValueStruct::Text(AR_DATA_TYPE_DECIMAL, "99.95"),
      ARValueStruct::Number(AR_DATA_TYPE_TIME_OF_DAY, 34200),
      attachment,
      ARValueStruct::Null(),  // a trim field holds no values
      ARValueStruct::Null(),  // no resolution yet
  };
  EXPECT_EQ(values, expected);
}

TEST_F(EntrySearchTest, QualificationsFindTheirEntries) {
  // Each qualification is paired with the ids it finds, in order. For entry 1, whose effort is 3,
  // the last one gives 3 * 2 + 1 = 7, which is above 6. Comparing with $NULL$ finds the empty
  // fields, where a plain SQL "= NULL" would match no row. The quoted text with OR in it has to be
  // taken as one value to compare with, so it finds nothing; read as SQL it would match all four
  // entries.
  const std::pair<const char*, const char*> cases[] = {
      {"", "1 2 3 4"},
      {"'Status' = \"Assigned\"", "1"},
      {"'Status' = 7", "3"},  // a number without a label
      {"'Priority' >= \"High\"", "1 4"},
      {"'Cost' > 200", "4"},  // currency compares as its amount
      {"'Amount' < 0", "4"},
      {"'Rating' > 4", "1 2"},
      {"'Due Date' = $NULL$", "2 4"},
      {"'Start Time' < 43200", "1"},
      {"'Submitter' = $USER$", "2 4"},
      {"'Create Date' > $TIMESTAMP$", "4"},
      {"'Short Description' LIKE \"%100%\"", "4"},
      {"'Short Description' LIKE \"%O'Brien%\"", "2"},
      {"'Short Description' = \"x' OR '1'='1\"", ""},
      {"NOT ('Status' = \"New\" OR 'Status' = \"Closed\") AND 'Priority' != $NULL$", "1 3"},
      {"'Effort Hours' * 2 + 1 > 6", "1 4"},
  };
  for (const auto& [text, ids] : cases) EXPECT_EQ(Find(text), ids) << text;
}

TEST_F(EntrySearchTest, WhatAnEntryCannotAnswerFailsWithAReason) {
  // rfind with position 0 can match only at the start, so this tests for a prefix. "failed:"
  // instead of "unparsed:" shows that the parser accepts the text and the search itself refuses
  // it.
  EXPECT_EQ(Find("'Line' = 1").rfind("failed: the field 536870924 holds no values", 0), 0u)
      << Find("'Line' = 1");
  EXPECT_EQ(Find("$Status$ = 1").rfind("failed:", 0), 0u);
  // SearchKeywords has no value for $GUIDE$, as SearchKeywordsTest shows, so the comparison has
  // nothing to work with.
  EXPECT_EQ(Find("'Submitter' = $GUIDE$").rfind("failed:", 0), 0u);
}

TEST_F(EntrySearchTest, SortsSkipsAndLimits) {
  EntrySearch search;
  search.fieldIds = {kPriority};
  search.sortList.sortList = {{kPriority, AR_SORT_DESCENDING}};
  // Counts the entries to skip after sorting. Entry 4 is the only other one with priority High or
  // above, so it is the one skipped here, and entries 1 and 2 follow.
  search.firstRetrieve = 1;
  search.maxRetrieve = 2;
  EntrySearchResult result;
  ARStatusList status;
  ASSERT_TRUE(SearchEntries(m_store->Db(), "HD Incident", search, &result, &status));
  // The matches are counted before the skip and the limit: four match although two are returned.
  EXPECT_EQ(result.numMatches, 4u);
  ASSERT_EQ(result.entries.numItems(), 2u);
  EXPECT_EQ(result.entries.entryList[0].entryId.entryIdList[0], "000000000000001");  // High
  EXPECT_EQ(result.entries.entryList[1].entryId.entryIdList[0], "000000000000002");  // Medium
}

TEST_F(EntrySearchTest, AJoinsEntriesJoinItsMembersOnItsCriteria) {
  EntrySearch search;
  search.fieldIds = {1, 8, kCompany};
  EntrySearchResult result;
  ARStatusList status;
  ASSERT_TRUE(SearchEntries(m_store->Db(), "HD Incident Customer", search, &result, &status));
  std::vector<std::string> rows;
  for (const auto& entry : result.entries.entryList) {
    const auto& ids = entry.entryId.entryIdList;
    const auto& values = entry.entryValues.fieldValueList;
    ASSERT_EQ(ids.size(), 2u);
    // A join entry has one id for each member form. The second is empty when the outer join found
    // no partner, and substr(14) on an empty string would throw, hence the "-".
    rows.push_back(ids[0].substr(14) + "|" + (ids[1].empty() ? "-" : ids[1].substr(14)) + " " +
                   values[1].value.charVal + " / " + values[2].value.charVal);
    // Field 1 of a join is its member ids joined by a bar. The bar stays when the second id is
    // empty, so entry 4 reads "000000000000004|".
    EXPECT_EQ(values[0].value.charVal, ids[0] + "|" + ids[1]);
  }
  // An outer join: the incident without a customer is there too.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "1|1 The printer on floor 3 jams / Acme Printing Ltd.",
                      "2|3 Password reset for \"O'Brien\" / O'Brien Consulting 100% Ltd_",
                      "3|2 Müller & Söhne: the VPN drops every hour / Müller & Söhne GmbH",
                      "4|- New laptops for the 100% remote team_A / "}));
  // The condition is on a field that comes from the customer side, so the search has to look it up
  // in the joined form, not in the incidents.
  EXPECT_EQ(Find("'Company' LIKE \"M%\"", "HD Incident Customer"), "3");
}

// "HD Incident Pairs" joins HD Incident with itself: incidents of the same category, each pair
// once from either side, none with itself.
TEST_F(EntrySearchTest, ASelfJoinPairsTheEntriesOfItsOneForm) {
  EntrySearch search;
  // Field 8 is the description from the first side and kOtherShortDescription the one from the
  // second. Both come from the same form, so mixing up the sides would show as swapped or repeated
  // texts in the rows.
  search.fieldIds = {1, 8, kOtherShortDescription};
  EntrySearchResult result;
  ARStatusList status;
  ASSERT_TRUE(SearchEntries(m_store->Db(), "HD Incident Pairs", search, &result, &status));
  std::vector<std::string> rows;
  for (const auto& entry : result.entries.entryList) {
    const auto& ids = entry.entryId.entryIdList;
    const auto& values = entry.entryValues.fieldValueList;
    ASSERT_EQ(ids.size(), 2u);
    rows.push_back(ids[0].substr(14) + "|" + ids[1].substr(14) + " " + values[1].value.charVal +
                   " / " + values[2].value.charVal);
  }
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "1|4 The printer on floor 3 jams / New laptops for the 100% remote team_A",
                      "4|1 New laptops for the 100% remote team_A / The printer on floor 3 jams"}));
}

TEST_F(EntrySearchTest, FormsAndFieldsThatHoldNoEntriesAreRefused) {
  // The error tells a form that does not exist from one that exists but cannot be searched for
  // entries. In the last case field 8 is valid, yet the one unknown id 99 refuses the whole
  // search.
  const struct {
    const char* form;
    std::vector<std::uint32_t> fields;
    ARError error;
  } cases[] = {
      {"Gone", {8}, ARError::FormMissing},
      {"HD Console", {}, ARError::BadArgument},
      {"HD Incident Archive", {}, ARError::BadArgument},
      {"HD Incident", {8, 99}, ARError::FieldMissing},
  };
  for (const auto& c : cases) {
    EntrySearch search;
    search.fieldIds = c.fields;
    ARStatusList status;
    // The result pointer is null, so each refusal has to come before anything is written to the
    // result.
    EXPECT_FALSE(SearchEntries(m_store->Db(), c.form, search, nullptr, &status)) << c.form;
    EXPECT_TRUE(HasARError(status, c.error)) << c.form;
  }
}

TEST_F(EntrySearchTest, RecordsOfARegularFormAreItsValuesAsText) {
  ARStatusList status;
  const auto records = ReadEntryRecords(m_store->Db(), "HD Task", &status);
  ASSERT_TRUE(records);
  ASSERT_EQ(records->size(), 2u);
  // The exact comparison also fixes the order by field id and the set of fields, so an extra pair,
  // say for field 4, would fail here. Times and enumerated values are given as their plain
  // numbers.
  EXPECT_EQ(records->at(1).values,
            (std::vector<std::pair<std::uint32_t, std::string>>{{1, "000000000000002"},
                                                                {2, "Demo"},
                                                                {3, "1700186000"},
                                                                {5, "Demo"},
                                                                {6, "1700186000"},
                                                                {7, "1"},
                                                                {8, "Set up the new laptops"},
                                                                {536870940, "000000000000004"}}));
  // A join is refused with no records at all, not with an empty list.
  EXPECT_FALSE(ReadEntryRecords(m_store->Db(), "HD Incident Customer", &status));
  EXPECT_TRUE(HasARError(status, ARError::BadArgument));
}

// SearchKeywords returns a function from keyword number to an optional value. The user "Demo" and
// the server "demo" differ only in case, so swapping the two arguments would be noticed.
TEST(SearchKeywordsTest, KnowWhoSearchesWhereAndWhen) {
  const auto keywords = SearchKeywords("Demo", "demo", "HD Incident", 1700100000);
  EXPECT_EQ(keywords(1), ARValueStruct::Char("Demo"));                           // $USER$
  EXPECT_EQ(keywords(5), ARValueStruct::Char("HD Incident"));                    // $SCHEMA$
  EXPECT_EQ(keywords(6), ARValueStruct::Char("demo"));                           // $SERVER$
  EXPECT_EQ(keywords(2), ARValueStruct::Number(AR_DATA_TYPE_TIME, 1700100000));  // $TIMESTAMP$
  // The time rounded down to a whole day of 86400 seconds in UTC: 1700100000 is two hours past
  // midnight, and 1700100000 - 7200 = 1700092800.
  EXPECT_EQ(keywords(4), ARValueStruct::Number(AR_DATA_TYPE_TIME, 1700092800));  // $DATE$
  EXPECT_FALSE(keywords(19).has_value());                                        // $GUIDE$
}

}  // namespace
