/*
 * Stores form definitions through FormWriter and checks what lands in the database, both by plain
 * SQL on the definition tables and through the read functions. A form's name leads to its schemaId
 * in arschema, and T followed by that id names its data table, so many checks look the id up
 * first. Put makes the data table at once unless the writer is Batched; then tables wait until a
 * join is stored or MakePendingDataTables is called. The fixture's database already holds the
 * forms Ticket, Person and Ticket Join.
 */
#include "arserver/form_store.h"

#include <gtest/gtest.h>

#include "arvocab/ar_errors.h"
#include "support/sample_definitions.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

using FormStoreTest = SampleServerTest;

// Cells gives a result row by row as one flat list of strings, with an SQL null shown as NULL. Two
// rows of four columns therefore make eight strings.
TEST_F(FormStoreTest, TheArTablesAgreeWithTheDefinition) {
  EXPECT_EQ(Cells(Db(),
                  "SELECT schemaType, numFields, numVuis, defaultVui, helpText FROM arschema "
                  "WHERE name = 'Ticket'"),
            (std::vector<std::string>{"1", "5", "1", "Default Admin View", "Help of Ticket"}));
  // arschema holds the default view by name, so its id is found by matching vuiName within the
  // same schemaId.
  EXPECT_EQ(Cells(Db(),
                  "SELECT a.vuiId FROM vui a, arschema b WHERE a.schemaId = b.schemaId AND "
                  "a.vuiName = b.defaultVui AND b.name = 'Ticket'"),
            (std::vector<std::string>{"536870912"}));
  EXPECT_EQ(Cells(Db(),
                  "SELECT c.fieldId, c.maxLength, c.qbeMatchOp, c.charMenu FROM field_char c, "
                  "arschema s WHERE s.name = 'Ticket' AND c.schemaId = s.schemaId ORDER BY 1"),
            (std::vector<std::string>{"1", "15", "1", "NULL", "8", "NULL", "2", "Summaries"}));
  EXPECT_EQ(Cells(Db(),
                  "SELECT e.enumId, e.value FROM field_enum_values e, arschema s WHERE "
                  "s.name = 'Ticket' AND e.schemaId = s.schemaId ORDER BY 1"),
            (std::vector<std::string>{"0", "New", "1", "Assigned", "2", "Closed"}));
  EXPECT_EQ(Cells(Db(), "SELECT memberA, memberB, options FROM schema_join"),
            (std::vector<std::string>{"Ticket", "Person", "2"}));
}

TEST_F(FormStoreTest, AliasesAreStoredAsTheEncodedDisplayProperty) {
  const auto props = Cells(Db(),
                           "SELECT a.propShort FROM field_dispprop a, arschema b WHERE "
                           "b.schemaId = a.schemaId AND b.name = 'Ticket'");
  ASSERT_EQ(props.size(), 1u);
  // The doubled backslashes are single ones in the stored text. The alias is searched for instead
  // of compared whole, because the other properties of the same field share this string.
  EXPECT_NE(props[0].find("\\206\\4\\12\\Ticket Alias\\"), std::string::npos) << props[0];
}

TEST_F(FormStoreTest, RegularAndJoinFormsCanBeCounted) {
  for (const char* form : {"Ticket", "Ticket Join"}) {
    const auto id =
        Cells(Db(), std::string("SELECT schemaId FROM arschema WHERE name = '") + form + "'");
    // A join form is counted with the same statement as a regular one, so its T object must offer
    // a C1 column too.
    EXPECT_EQ(Cells(Db(), "SELECT COUNT(C1) FROM T" + id.at(0)), (std::vector<std::string>{"0"}));
  }
}

TEST_F(FormStoreTest, AJoinCountsTheEntriesItJoins) {
  // Looks the id up at the time of the call, so a form must be stored before its table name can be
  // asked for; at(0) throws when the name has no row.
  const auto table = [&](const char* form) {
    return 'T' +
           Cells(Db(), std::string("SELECT schemaId FROM arschema WHERE name = '") + form + "'")
               .at(0);
  };
  // Field 7 is 0, 1, 1 in the three tickets and 1, 2 in the two persons. Tickets 2 and 3 each
  // match person 1, which gives 2 for the inner join; the outer join also keeps ticket 1, which
  // gives 3.
  ASSERT_TRUE(Db().Execute("INSERT INTO " + table("Ticket") +
                           " (C1, C7) VALUES ('1', 0), ('2', 1), ('3', 1)"));
  ASSERT_TRUE(
      Db().Execute("INSERT INTO " + table("Person") + " (C1, C7) VALUES ('1', 1), ('2', 2)"));
  const struct {
    const char* name;
    std::uint32_t option;
    bool withValue;
    const char* count;
  } cases[] = {{"Inner", AR_JOIN_OPTION_INNER, false, "2"},
               {"Outer", AR_JOIN_OPTION_OUTER, false, "3"},
               {"By Value", AR_JOIN_OPTION_INNER, true, "3"}};  // counted as its primary form
  for (const auto& c : cases) {
    auto join = SampleForm(c.name);
    join.schema.schemaType = AR_SCHEMA_JOIN;
    join.schema.join.memberA = "Ticket";
    join.schema.join.memberB = "Person";
    join.schema.join.option = c.option;
    auto& criteria = join.schema.join.joinQual;
    criteria.operation = AR_COND_OP_REL_OP;
    criteria.relOp.operand1.tag = AR_FIELD;
    criteria.relOp.operand1.fieldId = 7;
    // Compares with a constant, so nothing links the two members. The expected 3 is the number of
    // tickets; applying field 7 = 1 to them would leave 2.
    if (c.withValue) {
      criteria.relOp.operand2.value = ARValueStruct::Integer(1);
    } else {
      // Both operands name field 7, so only the differing tags tell one member's column from the
      // other's.
      criteria.relOp.operand2.tag = AR_FIELD_CURRENT;
      criteria.relOp.operand2.fieldId = 7;
    }
    ARStatusList status;
    FormWriter writer(Db());
    ASSERT_TRUE(writer.Put(join, {}, &status)) << c.name;
    EXPECT_EQ(Cells(Db(), "SELECT COUNT(C1) FROM " + table(c.name)),
              (std::vector<std::string>{c.count}))
        << c.name;
  }
}

TEST_F(FormStoreTest, ReplacingAFormKeepsItsIdAndItsEntries) {
  const auto before = ReadForm(Db(), "Ticket");
  ASSERT_TRUE(before);
  const std::string table = 'T' + std::to_string(before->schemaId);
  // The row goes in before the form is stored again, so a table that was dropped and made anew
  // would lose it and fail the check on C8.
  ASSERT_TRUE(Db().Execute("INSERT INTO " + table + " (C1, C8) VALUES ('000000000000001', 'x')"));
  auto changed = SampleForm("Ticket");
  changed.info.helpText = "new help";
  auto fields = SampleFields();
  // One field leaves and one comes, so numFields stays at 5. The copy needs an id and a name of
  // its own, since Put refuses duplicates of either.
  fields.pop_back();
  auto extra = fields.front();
  extra.fieldId = 536870930;
  extra.fieldName = "Extra";
  fields.push_back(extra);
  ARStatusList status;
  FormWriter writer(Db());
  ASSERT_TRUE(writer.Put(changed, fields, &status));
  const auto after = ReadForm(Db(), "Ticket");
  EXPECT_EQ(after->schemaId, before->schemaId);
  EXPECT_EQ(after->form.info.helpText, "new help");
  // The old row keeps its x in C8, and the column added for the new field is null there.
  EXPECT_EQ(Cells(Db(), "SELECT C8, C536870930 FROM " + table),
            (std::vector<std::string>{"x", "NULL"}));
  EXPECT_EQ(Cells(Db(), "SELECT numFields FROM arschema WHERE name = 'Ticket'"),
            (std::vector<std::string>{"5"}));
  EXPECT_EQ(ReadAllFields(Db(), after->schemaId).back().fieldName, "Extra");
}

// The generator stores thousands of forms and makes their data tables together at the end.
TEST_F(FormStoreTest, BatchedDataTablesAreMadeTogetherAndMatchTheFormsStored) {
  // Lists those of the three forms whose data table exists. In SQLite || binds tighter than =, so
  // the table name is compared with T and the id joined together. A form without a table drops out
  // of the result.
  const auto tables = [&] {
    return Cells(Db(),
                 "SELECT s.name FROM arschema s, sqlite_schema t WHERE t.name = 'T' || "
                 "s.schemaId AND s.name IN ('Batch A', 'Batch B', 'Batch Join') ORDER BY 1");
  };
  auto fields = SampleFields();
  auto extra = fields.front();
  extra.fieldId = 536870930;
  extra.fieldName = "Extra";
  auto join = SampleForm("Batch Join");
  join.schema.schemaType = AR_SCHEMA_JOIN;
  join.schema.join.memberA = "Batch A";
  join.schema.join.memberB = "Ticket";
  ARStatusList status;
  FormWriter writer(Db(), DataTables::Batched);
  ASSERT_TRUE(writer.Put(SampleForm("Batch A"), fields, &status));
  ASSERT_TRUE(writer.Put(SampleForm("Batch B"), fields, &status));
  EXPECT_TRUE(tables().empty());
  // A join reads its members' tables, so it makes those waiting first.
  ASSERT_TRUE(writer.Put(join, {}, &status));
  // Batch B is no member of the join, yet its table is there as well: storing the join makes every
  // waiting table, not just those it reads.
  EXPECT_EQ(tables(), (std::vector<std::string>{"Batch A", "Batch B", "Batch Join"}));

  ASSERT_TRUE(writer.Put(SampleForm("Batch C"), fields, &status));
  fields.push_back(extra);
  // Batch C is still waiting when it is stored the second time. Its table has to follow the later
  // definition, or the count of C536870930 below would have no column to read.
  ASSERT_TRUE(writer.Put(SampleForm("Batch C"), fields, &status));  // stored again, one more field
  ASSERT_TRUE(writer.MakePendingDataTables(&status));
  const auto id = FormIdOf(Db(), "Batch C");
  ASSERT_TRUE(id);
  EXPECT_EQ(Cells(Db(), "SELECT COUNT(C1), COUNT(C536870930) FROM T" + std::to_string(*id)),
            (std::vector<std::string>{"0", "0"}));
  EXPECT_TRUE(writer.MakePendingDataTables(&status));  // nothing waits any more
}

// One refused form. The name selects the damage done in IsRefused and is also the suffix of the
// test's name, so it may hold only letters, digits and underscores.
struct BadForm {
  const char* name;
  ARError error;
};

class BadFormTest : public FormStoreTest, public ::testing::WithParamInterface<BadForm> {};

// Starts from a good form and spoils one thing. A case name that matches none of the conditions
// leaves the form good, and the test then fails because Put succeeds.
TEST_P(BadFormTest, IsRefused) {
  auto form = SampleForm("New Form");
  auto fields = SampleFields();
  const std::string name = GetParam().name;
  if (name == "duplicate_field_id") fields[1].fieldId = fields[0].fieldId;
  if (name == "duplicate_field_name") fields[1].fieldName = fields[0].fieldName;
  if (name == "long_name") form.name = std::string(255, 'x');
  if (name == "missing_join_member") {
    form.schema.schemaType = AR_SCHEMA_JOIN;
    form.schema.join.memberA = "Ticket";
    // Ticket exists, so the second member is the only reason for the refusal.
    form.schema.join.memberB = "Nowhere";
  }
  ARStatusList status;
  FormWriter writer(Db());
  EXPECT_FALSE(writer.Put(form, fields, &status));
  EXPECT_TRUE(HasARError(status, GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFormTest,
    ::testing::Values(BadForm{"duplicate_field_id", ARError::DefinitionInconsistent},
                      BadForm{"duplicate_field_name", ARError::DefinitionInconsistent},
                      BadForm{"long_name", ARError::BadArgument},
                      BadForm{"missing_join_member", ARError::DefinitionInconsistent}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormStoreTest, NamesMayHoldQuotesPercentSignsAndOtherLetters) {
  // A quote would end an SQL literal it was pasted into, and a percent sign is a wildcard in LIKE.
  // The name is 226 bytes long, below the 255 that Put refuses.
  const std::string name = "O'Brien's 100% \xC3\xA9t\xC3\xA9 / \"x\"" + std::string(200, 'n');
  ARStatusList status;
  FormWriter writer(Db());
  ASSERT_TRUE(writer.Put(SampleForm(name), SampleFields(), &status));
  const auto forms = ReadForms(Db(), {name, "Ticket"});
  ASSERT_TRUE(forms[0]);
  EXPECT_EQ(forms[0]->form.name, name);
}

// What the field get calls read when they ask for no more than the permission lists.
TEST_F(FormStoreTest, FieldsReadUpToTheirPermissionsKeepTheFrontOfTheirDefinition) {
  const std::string name = "O'Brien's 100%_\xC3\xA9t\xC3\xA9";
  ARStatusList status;
  FormWriter writer(Db());
  ASSERT_TRUE(writer.Put(SampleForm(name), SampleFields(), &status));
  const auto id = FormIdOf(Db(), name);
  ASSERT_TRUE(id);
  EXPECT_EQ(Cells(Db(), "SELECT name FROM arschema WHERE schemaId = " + std::to_string(*id)),
            std::vector<std::string>{name});
  // Read as a LIKE pattern, this shorter text would match the stored name, since % and _ stand for
  // the rest of it. Finding nothing shows that names are compared exactly.
  EXPECT_FALSE(FormIdOf(Db(), "O'Brien's 100%_"));

  // The ids are out of order and 99 belongs to no field. Results keep the places of the ids asked
  // for, so index 1 is empty and the loop below visits 0, 2 and 3.
  const std::vector<std::uint32_t> ids{8, 99, 7, 1};
  const auto whole = ReadFields(Db(), *id, ids);
  const auto head = ReadFields(Db(), *id, ids, FieldParts::UpToPermissions);
  ASSERT_EQ(head.size(), ids.size());
  EXPECT_FALSE(head[1]);
  bool permissionsSeen = false;
  for (const std::size_t i : {0u, 2u, 3u}) {
    ASSERT_TRUE(whole[i] && head[i]) << ids[i];
    // Clearing these three parts of the full read gives what the short read must return;
    // everything else, the permissions included, has to be equal.
    ARFieldDefinition expected = *whole[i];
    expected.limit = {};
    expected.dInstanceList = {};
    expected.info = {};
    EXPECT_EQ(*head[i], expected) << ids[i];
    // If all the permission lists were empty, the comparison would hold without proving that they
    // are read, so at least one must have entries.
    permissionsSeen = permissionsSeen || !head[i]->permList.permissionList.empty();
  }
  EXPECT_TRUE(permissionsSeen);
}

}  // namespace
