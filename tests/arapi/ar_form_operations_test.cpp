/*
 * Tests the form and field calls on a server that each test builds anew from the sample forms
 * Person, Ticket and Ticket Join. They read one form or field, several at once, and lists by type,
 * and compare the answers with the sample definitions. With names or IDs given, the outputs run
 * parallel to the request, and missing ones get a 0 in exists and empty or default values
 * elsewhere. Two tests ask for permissions alone and expect the same answer as from a call that
 * wants more.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "arapi/ar_operations.h"
#include "arserver/form_store.h"
#include "arvocab/ar_errors.h"
#include "support/sample_definitions.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace veltrane::testing;

// Each test gets its own server directory, so a test may add a server, as the one with the odd
// form name does, without affecting the others.
class FormOperationsTest : public ::testing::Test {
 protected:
  // The store is a local variable, so it is closed again before the test body makes its first call
  // through the API.
  void SetUp() override {
    auto store = m_servers.CreateServer("hd");
    // Returns before the store is dereferenced if the server could not be created.
    ASSERT_TRUE(store);
    StoreSamples(*store);
  }
  // Declared first and so destroyed last: the directory outlives the other members.
  TestServerDirectory m_servers;
  ARControlStruct m_control = UserControl("hd");
  ARStatusList m_status;
};

TEST_F(FormOperationsTest, GetFormReturnsOnlyWhatIsAskedFor) {
  ARPermissionList permissions;
  ARCompoundSchema schema;
  std::string helpText;
  ASSERT_EQ(ARGetSchema(&m_control, "Ticket Join", &schema, &permissions, nullptr, nullptr, nullptr,
                        nullptr, nullptr, &helpText, nullptr, nullptr, nullptr, nullptr, nullptr,
                        &m_status),
            AR_RETURN_OK);
  EXPECT_TRUE(m_status.empty());
  EXPECT_EQ(schema.schemaType, AR_SCHEMA_JOIN);
  // The second member form is read through the join part of the schema, which is meaningful
  // because schemaType says this is a join.
  EXPECT_EQ(schema.join.memberB, "Person");
  EXPECT_EQ(schema.join.option, AR_JOIN_OPTION_OUTER);
  // The sample forms share one permission list, so the default SampleForm() can stand in for
  // Ticket Join here.
  EXPECT_EQ(permissions, SampleForm().groupList);
  EXPECT_EQ(helpText, "Help of Ticket Join");
}

TEST_F(FormOperationsTest, AMissingFormIs303AndLeavesOutputsEmpty) {
  ARPermissionList permissions;
  // Two entries are put in beforehand; the 0 below then shows that the failed call emptied the
  // list.
  permissions.permissionList.resize(2);
  EXPECT_EQ(
      ARGetSchema(&m_control, "Nothing", nullptr, &permissions, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
      AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::FormMissing));
  EXPECT_EQ(permissions.numItems(), 0u);
}

TEST_F(FormOperationsTest, GetSeveralFormsIsParallelToTheNamesAskedFor) {
  // Missing names stand in the middle and at the end, so a shifted list and a shortened one would
  // both be noticed.
  ARNameList names{{"Ticket", "Missing", "Person", "Missing Too"}};
  ARBooleanList exists;
  ARNameList found;
  ARIndexListList indexes;
  ARUnsignedIntList types{{AR_LIST_SCHEMA_ALL_WITH_HIDDEN}};
  ASSERT_EQ(ARGetMultipleSchemas(&m_control, 0, &types, &names, &exists, &found, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, &indexes, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_EQ(exists.booleanList, (std::vector<std::uint8_t>{1, 0, 1, 0}));
  // All four names come back, the missing ones too, so exists has to be read to know which forms
  // are there.
  EXPECT_EQ(found.nameList, names.nameList);
  ASSERT_EQ(indexes.numItems(), 4u);
  EXPECT_EQ(indexes.indexListList[0], SampleForm().indexList);
  // Missing forms have an empty index list in their place, which keeps Person at index 2.
  EXPECT_EQ(indexes.indexListList[1].numItems(), 0u);
  EXPECT_EQ(indexes.indexListList[3].numItems(), 0u);
}

TEST_F(FormOperationsTest, ListFormsByType) {
  // Type 0 gives the same forms as asking for all with hidden ones. A type that no form has gives
  // an empty list and AR_RETURN_OK, not an error.
  const std::pair<unsigned, std::vector<std::string>> cases[] = {
      {AR_LIST_SCHEMA_ALL_WITH_HIDDEN, {"Person", "Ticket", "Ticket Join"}},
      {0, {"Person", "Ticket", "Ticket Join"}},
      {AR_SCHEMA_JOIN, {"Ticket Join"}},
      {AR_SCHEMA_VENDOR, {}}};
  for (const auto& [type, expected] : cases) {
    ARNameList names;
    ASSERT_EQ(ARGetListSchema(&m_control, 0, type, &names, &m_status), AR_RETURN_OK);
    // The type is printed on failure, since otherwise the loop would not show which case went
    // wrong.
    EXPECT_EQ(names.nameList, expected) << type;
  }
}

TEST_F(FormOperationsTest, GetFieldFoundAndMissing) {
  std::string name;
  unsigned dataType = 0;
  ARFieldLimitStruct limit;
  ARDisplayInstanceList display;
  ASSERT_EQ(
      ARGetField(&m_control, "Ticket", 8, &name, nullptr, &dataType, nullptr, nullptr, nullptr,
                 nullptr, &limit, &display, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
      AR_RETURN_OK);
  EXPECT_EQ(name, "Short Description");
  EXPECT_EQ(dataType, AR_DATA_TYPE_CHAR);
  EXPECT_EQ(limit.charMenu, "Summaries");
  // The checked at() calls turn a missing display instance or property into a test failure instead
  // of a read past the end.
  EXPECT_EQ(display.dInstanceList.at(0).props.props.at(0).value.charVal, "Summary");

  // Form Ticket exists and field 9 does not. The name still holds "Short Description" from the
  // call above, so finding it empty shows that it was cleared.
  EXPECT_EQ(
      ARGetField(&m_control, "Ticket", 9, &name, nullptr, nullptr, nullptr, nullptr, nullptr,
                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
      AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::FieldMissing));
  EXPECT_TRUE(name.empty());
  // The field ID is one that Ticket has, but the form is unknown, so the error must name the form
  // and not the field.
  EXPECT_EQ(
      ARGetField(&m_control, "Nothing", 8, &name, nullptr, nullptr, nullptr, nullptr, nullptr,
                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
      AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::FormMissing));
}

TEST_F(FormOperationsTest, GetSeveralFieldsAllByIdOrThoseAskedFor) {
  ARInternalIdList ids;
  ARNameList names;
  // Without IDs every field of the form is returned, in rising order of ID.
  ASSERT_EQ(ARGetMultipleFields(&m_control, "Ticket", nullptr, nullptr, &ids, &names, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_EQ(ids.internalIdList, (std::vector<std::int32_t>{1, 7, 8, 536870920, 536870921}));
  // Index 1 is field 7, the second ID in the list above.
  EXPECT_EQ(names.nameList.at(1), "Status");

  // The IDs are out of order and one is missing, so neither sorting nor skipping would go
  // unnoticed.
  ARInternalIdList wanted{{8, 99, 7}};
  ARBooleanList exists;
  ARUnsignedIntList types;
  ASSERT_EQ(ARGetMultipleFields(&m_control, "Ticket", &wanted, &exists, &ids, nullptr, nullptr,
                                &types, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_EQ(exists.booleanList, (std::vector<std::uint8_t>{1, 0, 1}));
  // The unknown ID 99 is returned as well, because the list repeats the request.
  EXPECT_EQ(ids.internalIdList, wanted.internalIdList);
  // The type in the middle belongs to the missing field 99 and is just a default. It looks like a
  // real character field, so exists has to be checked first.
  EXPECT_EQ(types.unsignedIntList,
            (std::vector<std::uint32_t>{AR_DATA_TYPE_CHAR, AR_DATA_TYPE_CHAR, AR_DATA_TYPE_ENUM}));
}

// Asking only for the permission lists, as the Fields list does, gives what asking for
// everything gives; the form's name may hold a quote, %, _ and non-ASCII letters.
TEST_F(FormOperationsTest, FieldPermissionsAloneAreThoseOfTheWholeDefinition) {
  // The quote would end an SQL string literal early, and % and _ are wildcards in a LIKE pattern.
  // The two escapes form a UTF-8 letter; a hex escape runs on over hex digits, and the t that
  // follows is not one, so it ends there.
  const std::string name = "O'Brien's 100%_\xC3\xA9t\xC3\xA9";
  {
    // The block closes the store, and with it the writer that works on its database, before the
    // API calls below.
    auto store = m_servers.CreateServer("odd");
    ASSERT_TRUE(store);
    arserver::FormWriter writer(store->Db());
    ASSERT_TRUE(writer.Put(SampleForm(name), SampleFields(), &m_status));
  }
  ARControlStruct control = UserControl("odd");
  // Field 7 is at index 2 here, which the checks on single permission lists below depend on.
  const ARInternalIdList wanted{{8, 99, 7, 1}};
  ARBooleanList exists, existsAlone;
  ARInternalIdList ids, idsAlone;
  ARPermissionListList permissions, permissionsAlone;
  ARFieldLimitList limits;
  ARDisplayInstanceListList displays;
  ARTextStringList helpTexts;
  // The first call also wants limits, displays and help texts, so it needs the whole definition of
  // each field.
  ASSERT_EQ(ARGetMultipleFields(&control, name, &wanted, &exists, &ids, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, &permissions, &limits, &displays,
                                &helpTexts, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  // The second call wants no output past the permission lists, and its answer must not differ for
  // that.
  ASSERT_EQ(ARGetMultipleFields(&control, name, &wanted, &existsAlone, &idsAlone, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, &permissionsAlone, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_EQ(existsAlone.booleanList, (std::vector<std::uint8_t>{1, 0, 1, 1}));
  EXPECT_EQ(existsAlone.booleanList, exists.booleanList);
  EXPECT_EQ(idsAlone.internalIdList, wanted.internalIdList);
  EXPECT_EQ(permissionsAlone.permissionList, permissions.permissionList);
  // The two indexes name the same field: 7 is third in the request and second among the sample
  // fields.
  EXPECT_EQ(permissionsAlone.permissionList.at(2), SampleFields().at(1).permList);
  // Two empty lists would be equal as well, so the list has to hold something for the comparisons
  // to count.
  EXPECT_FALSE(permissionsAlone.permissionList.at(2).permissionList.empty());

  ARPermissionList one, oneWhole;
  ARFieldLimitStruct limit;
  // The single-field call is tested in the same way: first the permissions alone, then together
  // with the limit.
  ASSERT_EQ(
      ARGetField(&control, name, 7, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &one,
                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
      AR_RETURN_OK);
  ASSERT_EQ(
      ARGetField(&control, name, 7, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &oneWhole,
                 &limit, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
      AR_RETURN_OK);
  EXPECT_EQ(one, oneWhole);
  // Reading one field and reading several have to agree on the same permissions.
  EXPECT_EQ(one, permissionsAlone.permissionList.at(2));

  // The name is cut off after the underscore. No form has this shorter name, so it must not match
  // the longer one as a prefix or a pattern.
  EXPECT_EQ(
      ARGetMultipleFields(&control, "O'Brien's 100%_", &wanted, &existsAlone, nullptr, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr, &permissionsAlone, nullptr,
                          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
      AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::FormMissing));
  // The list was filled by the earlier call and has to be emptied when the form is not found.
  EXPECT_EQ(permissionsAlone.numItems(), 0u);
}

}  // namespace

// A get-several call that wants nothing past the permission lists reads each form only that far;
// what it gives is what a call asking for more gives. One that passes a change time still
// compares it.
TEST_F(FormOperationsTest, FormPermissionsAloneAreThoseOfTheWholeDefinition) {
  ARBooleanList exists, existsAlone;
  ARNameList found, foundAlone;
  ARCompoundSchemaList schemas, schemasAlone;
  ARPermissionListList permissions, permissionsAlone;
  ARTimestampList times;
  // The first call also asks for the change times, so it has to read past the permission lists;
  // the times serve again further down.
  ASSERT_EQ(ARGetMultipleSchemas(&m_control, 0, nullptr, nullptr, &exists, &found, &schemas,
                                 &permissions, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 &times, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  // The same request without the times can stop at the permission lists.
  ASSERT_EQ(ARGetMultipleSchemas(&m_control, 0, nullptr, nullptr, &existsAlone, &foundAlone,
                                 &schemasAlone, &permissionsAlone, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, &m_status),
            AR_RETURN_OK);
  // Keeps the comparisons below from passing on two empty answers.
  ASSERT_GE(found.numItems(), 2u);
  EXPECT_EQ(existsAlone.booleanList, exists.booleanList);
  EXPECT_EQ(foundAlone.nameList, found.nameList);
  EXPECT_EQ(schemasAlone.compoundSchema, schemas.compoundSchema);
  EXPECT_EQ(permissionsAlone.permissionList, permissions.permissionList);
  // The position is looked up by name, so the test does not depend on where Ticket Join stands in
  // the list.
  const auto ticket = std::find(found.nameList.begin(), found.nameList.end(), "Ticket Join");
  ASSERT_NE(ticket, found.nameList.end());
  // The difference of two iterators is signed; the cast gives an unsigned index that fits every
  // parallel list, since they share one order.
  const auto at = static_cast<std::size_t>(ticket - found.nameList.begin());
  EXPECT_EQ(permissionsAlone.permissionList[at], SampleForm().groupList);
  EXPECT_EQ(schemasAlone.compoundSchema[at].join.memberB, "Person");

  ARNameList one{{"Ticket Join"}};
  ARPermissionListList onePermissions;
  // One second after the last change of the form, so it has not changed since the time passed. The
  // permissions are still the last thing wanted, which shows that the short read compares times
  // too.
  ASSERT_EQ(ARGetMultipleSchemas(&m_control, times.timestampList[at] + 1, nullptr, &one,
                                 &existsAlone, nullptr, nullptr, &onePermissions, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  // The form does exist: with a change time given, 0 can also mean that it has not changed since
  // then.
  EXPECT_EQ(existsAlone.booleanList, (std::vector<std::uint8_t>{0}));
  // The bound is inclusive: a form changed at time T is left out for T + 1 and found for T.
  ASSERT_EQ(ARGetMultipleSchemas(&m_control, times.timestampList[at], nullptr, &one, &existsAlone,
                                 nullptr, nullptr, &onePermissions, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_EQ(existsAlone.booleanList, (std::vector<std::uint8_t>{1}));
  // Just one name was asked for, so its permissions are at index 0 and not at the position used
  // above.
  EXPECT_EQ(onePermissions.permissionList.at(0), SampleForm().groupList);
}
