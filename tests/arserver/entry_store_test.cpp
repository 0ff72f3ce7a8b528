/*
 * Writes entries to the sample server through EntryWriter and reads the raw table back with SQL,
 * so what is checked is what was stored and not what the writer reports. Put takes values as text
 * and PutValues takes typed ones; both go to the form's own table, where each field has a column.
 * The tests cover how Request IDs are given out, which values are refused with which error, and
 * that a refused entry leaves the table unchanged.
 */
#include "arserver/entry_store.h"

#include <gtest/gtest.h>

#include "arvocab/ar_errors.h"
#include "support/sample_definitions.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

class EntryStoreTest : public SampleServerTest {
 protected:
  // A form's table is named T and its schema id, and a column C and its field id. An unknown form
  // name makes at(0) throw.
  std::string Table(const std::string& form) {
    return 'T' + Cells(Db(), "SELECT schemaId FROM arschema WHERE name = '" + form + "'").at(0);
  }
};

TEST_F(EntryStoreTest, EntriesGetRequestIdsAndTheirValuesTheirColumns) {
  EntryWriter writer(Db());
  ARStatusList status;
  ASSERT_TRUE(writer.Put({"Ticket", {{7, "1"}, {8, "Printer jams"}}}, &status));
  // A given id moves the numbering on: the next entry gets 11, one past the highest id, and not 3
  // as the third entry.
  ASSERT_TRUE(writer.Put({"Ticket", {{1, "000000000000010"}, {8, "Given id"}}}, &status));
  ASSERT_TRUE(writer.PutValues(
      "Ticket", {{{7, ARValueStruct::Number(AR_DATA_TYPE_ENUM, 2)}, {8, ARValueStruct::Null()}}},
      &status));
  ASSERT_TRUE(status.empty());
  EXPECT_EQ(Cells(Db(), "SELECT C1, C7, C8 FROM " + Table("Ticket") + " ORDER BY C1"),
            (std::vector<std::string>{"000000000000001", "1", "Printer jams",  //
                                      "000000000000010", "NULL", "Given id",   //
                                      "000000000000011", "2", "NULL"}));
}

TEST_F(EntryStoreTest, ValuesTheFormCannotHoldAreRefused) {
  struct Case {
    const char* what;
    EntryRecord entry;
    ARError error;
  };
  // Text that does not fit its field's type is DefinitionBad, so an enumerated field takes "1" but
  // not the label "New". The refused id has 16 characters, one more than an id may have.
  const Case cases[] = {
      {"a join", {"Ticket Join", {{8, "x"}}}, ARError::DefinitionInconsistent},
      {"a missing form", {"Gone", {{8, "x"}}}, ARError::DefinitionInconsistent},
      {"a field not on the form", {"Ticket", {{99, "x"}}}, ARError::DefinitionInconsistent},
      {"a button", {"Ticket", {{536870921, "x"}}}, ARError::DefinitionInconsistent},
      {"a label for a number", {"Ticket", {{7, "New"}}}, ARError::DefinitionBad},
      {"no diary", {"Ticket", {{536870920, "just text"}}}, ARError::DefinitionBad},
      {"too long an id", {"Ticket", {{1, "0000000000000001"}}}, ARError::BadArgument},
      {"a field twice", {"Ticket", {{8, "a"}, {8, "b"}}}, ARError::BadArgument},
  };
  for (const auto& c : cases) {
    EntryWriter writer(Db());
    ARStatusList status;
    EXPECT_FALSE(writer.Put(c.entry, &status)) << c.what;
    EXPECT_TRUE(HasARError(status, c.error)) << c.what;
  }
  ARStatusList status;
  EntryWriter writer(Db());
  // A typed value of the wrong kind, here an integer for a character field, is BadArgument, unlike
  // unfitting text.
  EXPECT_FALSE(writer.PutValues("Ticket", {{{8, ARValueStruct::Integer(3)}}}, &status));
  EXPECT_TRUE(HasARError(status, ARError::BadArgument));
  EXPECT_EQ(Cells(Db(), "SELECT COUNT(*) FROM " + Table("Ticket")),
            (std::vector<std::string>{"0"}));
}

// Refused in the server's words (the form, the entry, that its id exists), not SQLite's.
TEST_F(EntryStoreTest, ARequestIdTakenIsRefused) {
  EntryWriter writer(Db());
  ARStatusList status;
  ASSERT_TRUE(writer.Put({"Ticket", {{1, "000000000000005"}, {8, "first"}}}, &status));
  EXPECT_FALSE(writer.Put({"Ticket", {{1, "000000000000005"}, {8, "second"}}}, &status));
  ASSERT_EQ(status.numItems(), 1u);
  EXPECT_TRUE(HasARError(status, ARError::EntryExists));
  EXPECT_EQ(status.statusList[0].messageText,
            "An entry with this Request ID exists already on the form");
  EXPECT_EQ(status.statusList[0].appendedText, "Ticket, entry 000000000000005");
  EXPECT_EQ(Cells(Db(), "SELECT C8 FROM " + Table("Ticket") + " WHERE C1 = '000000000000005'"),
            (std::vector<std::string>{"first"}));
  status = {};
  // The same writer goes on after a refusal, and the refused entry used up no number: 5 is
  // followed by 6.
  ASSERT_TRUE(writer.Put({"Ticket", {{8, "next"}}}, &status));
  EXPECT_EQ(Cells(Db(), "SELECT C1 FROM " + Table("Ticket") + " WHERE C8 = 'next'"),
            (std::vector<std::string>{"000000000000006"}));
}

}  // namespace
