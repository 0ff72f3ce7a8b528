/*
 * Runs the container calls against the demo server and compares their answers with what its
 * containers are known to hold. The tests read one container by name, read several by name or by
 * owner, list them, and send them through an export and an import. Outputs a test does not want
 * are passed as nullptr, and the rest are checked right after the call. The last test makes the
 * same get-several call twice, once with and once without the help texts, and expects equal
 * answers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "arapi/ar_operations.h"
#include "arvocab/ar_errors.h"
#include "support/demo_server_suite.h"
#include "support/test_server.h"

namespace {

using namespace arapi;
using namespace veltrane::testing;

// The demo's containers: the guides HD Triage Guide (labels and four active links, on HD
// Incident), HD Work Guide (on HD Incident and HD Task) and HD Empty Guide, the filter guide
// HD Empty Filter Guide, the applications HD Help Desk and HD Asset Tracking, the packing
// lists HD Release 2024 and HD Config Snapshot (no owner) and the web service HD Incident
// Service.
class ContainerOperationsTest : public DemoServerSuite {
 protected:
  // The reading tests call as this user; the export test makes an administrator control for the
  // same server instead.
  ARControlStruct m_control = UserControl("demo");
  // Calls within a test share this list, so a check on it must come before the next call that is
  // given it.
  ARStatusList m_status;
};

// Flattens references to "type name" texts, so that one comparison covers their types, names and
// order.
std::vector<std::string> Names(const ARReferenceList& references) {
  std::vector<std::string> names;
  for (const auto& r : references.referenceList) {
    // A reference without a name shows its label instead, as in "32774 Start". With neither, the
    // text ends in the blank after the number.
    names.push_back(std::to_string(r.type) + " " + (r.name.empty() ? r.label : r.name));
  }
  return names;
}

TEST_F(ContainerOperationsTest, GetContainerGivesItsDefinition) {
  ARPermissionList groups;
  ARContainerOwnerObjList owners;
  std::string label, description, help, diary;
  unsigned type = 0;
  ARReferenceList references;
  // The nullptr after the name sets no limit on reference types, so labels and active links both
  // come back.
  ASSERT_EQ(ARGetContainer(&m_control, "HD Triage Guide", nullptr, &groups, nullptr, &owners,
                           &label, &description, &type, &references, &help, nullptr, nullptr,
                           nullptr, &diary, nullptr, &m_status),
            AR_RETURN_OK);
  EXPECT_TRUE(m_status.empty());
  EXPECT_EQ(type, AR_CONTAINER_GUIDE);
  EXPECT_EQ(label, "Triage");
  EXPECT_EQ(description, "The steps of triaging a new incident.");
  ASSERT_EQ(owners.numItems(), 1u);
  EXPECT_EQ(owners.ownerObjList[0],
            (ARContainerOwnerObj{AR_CONTAINER_OWNER_SCHEMA, "HD Incident"}));
  // Order is part of the definition: the label Start stands before the two active links it heads,
  // and Assign before the other two.
  EXPECT_EQ(Names(references),
            (std::vector<std::string>{"32774 Start", "5 HD:Guide Step",
                                      "5 HD:Incident Set Defaults", "32774 Assign",
                                      "5 HD:Incident Priority Set", "5 HD:Incident Old Check"}));
  // The pairs are compared in their stored order too, so the same groups in another order would
  // fail here.
  EXPECT_EQ(groups.permissionList, (std::vector<ARPermissionStruct>{{1000, 1}, {1002, 2}}));
  EXPECT_FALSE(help.empty());
  EXPECT_FALSE(diary.empty());

  // The same guide is read again with a reference type filter, which should leave out its two
  // labels.
  const ARReferenceTypeList activeLinks{{AR_REFERENCE_ACTLINK}};
  ASSERT_EQ(ARGetContainer(&m_control, "HD Triage Guide", &activeLinks, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, &references, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  // The list held six references from the first call. Four now shows both that the filter works
  // and that the call replaces the list instead of adding to it.
  EXPECT_EQ(references.numItems(), 4u);
}

TEST_F(ContainerOperationsTest, AMissingContainerIs8804AndSetsNoOutput) {
  // Both outputs start with values a failed call could not produce by itself, so the checks below
  // can tell a cleared output from an untouched one.
  std::string label = "old";
  unsigned type = 9;
  EXPECT_EQ(ARGetContainer(&m_control, "No Such Guide", nullptr, nullptr, nullptr, nullptr, &label,
                           nullptr, &type, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, &m_status),
            AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::ContainerMissing));
  EXPECT_TRUE(label.empty());
  EXPECT_EQ(type, 0u);
}

TEST_F(ContainerOperationsTest, GetSeveralOfOneTypeAnswersThatTypeOnly) {
  // Two of the names exist nowhere, and HD Help Desk exists but is an application, so the guide
  // filter has to drop it.
  const ARNameList names{{"HD Help Desk", "HD Work Guide", "Gone", "HD Triage Guide", "Gone Too"}};
  const ARContainerTypeList guides{{AR_CONTAINER_GUIDE}};
  const ARReferenceTypeList activeLinks{{AR_REFERENCE_ACTLINK}};
  ARBooleanList exists;
  ARNameList found;
  ARUnsignedIntList types;
  ARReferenceListList references;
  ARContainerOwnerObjListList owners;
  ASSERT_EQ(ARGetMultipleContainers(&m_control, 0, &names, &guides, AR_CONTAINER_ATTRIBUTE_HIDDEN,
                                    nullptr, &activeLinks, &exists, &found, nullptr, nullptr,
                                    &owners, nullptr, nullptr, &types, &references, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  // The flags run parallel to the five names asked for. HD Help Desk gets 0 just as the missing
  // names do, so 0 means "no such container of this type".
  EXPECT_EQ(exists.booleanList, (std::vector<std::uint8_t>{0, 1, 0, 1, 0}));
  // With a type filter the found names are packed: two entries for five names, in the order asked
  // for. The other output lists follow this one, not the names passed in.
  EXPECT_EQ(found.nameList, (std::vector<std::string>{"HD Work Guide", "HD Triage Guide"}));
  EXPECT_EQ(types.unsignedIntList, (std::vector<std::uint32_t>{1, 1}));
  ASSERT_EQ(references.numItems(), 2u);
  // Index 1 is HD Triage Guide, the second one found, although it was fourth in the request. The
  // reference filter leaves its four active links.
  EXPECT_EQ(references.referenceListList[1].numItems(), 4u);
  // HD Work Guide comes first and belongs to two forms.
  EXPECT_EQ(owners.ownerObjListList[0].numItems(), 2u);
}

TEST_F(ContainerOperationsTest, GetSeveralOfAFormAnswersWhatTheFormOwns) {
  const ARContainerTypeList guides{{AR_CONTAINER_GUIDE}};
  // The owner list takes the place of names here: the call gets nullptr for the names and looks
  // for guides this form owns.
  const ARContainerOwnerObjList task{{{AR_CONTAINER_OWNER_SCHEMA, "HD Task"}}};
  ARNameList found;
  ARBooleanList exists;
  ASSERT_EQ(ARGetMultipleContainers(&m_control, 0, nullptr, &guides, AR_CONTAINER_ATTRIBUTE_HIDDEN,
                                    &task, nullptr, &exists, &found, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  // HD Work Guide belongs to HD Incident as well, so one matching owner is enough for a container
  // to be found.
  EXPECT_EQ(found.nameList, (std::vector<std::string>{"HD Work Guide"}));
  // Without names there is nothing to report as missing, so the flags hold a single 1 for the one
  // guide found.
  EXPECT_EQ(exists.booleanList, (std::vector<std::uint8_t>{1}));

  const ARContainerTypeList applications{{AR_CONTAINER_APPLICATION}};
  // A reference passes the filter if it has one of these types; the three are asked for together
  // to get the application's forms in one call.
  const ARReferenceTypeList forms{
      {AR_REFERENCE_SCHEMA, AR_REFERENCE_APPLICATION_PRIMARY_FORM, AR_REFERENCE_APPLICATION_FORM}};
  ARReferenceListList references;
  const ARNameList helpDesk{{"HD Help Desk"}};
  ASSERT_EQ(ARGetMultipleContainers(&m_control, 0, &helpDesk, &applications, 0, nullptr, &forms,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, &references, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, &m_status),
            AR_RETURN_OK);
  ASSERT_EQ(references.numItems(), 1u);
  // The first reference has neither a name nor a label, so Names leaves nothing after the blank.
  EXPECT_EQ(Names(references.referenceListList[0]).front(), "32777 ");
  EXPECT_EQ(references.referenceListList[0].numItems(), 10u);
}

TEST_F(ContainerOperationsTest, ListContainersOfEveryTypeOrOfNoOwner) {
  const ARContainerTypeList all{{AR_CONTAINER_ALL}};
  ARContainerInfoList list;
  ASSERT_EQ(ARGetListContainer(&m_control, 0, &all, AR_CONTAINER_ATTRIBUTE_HIDDEN, nullptr, &list,
                               &m_status),
            AR_RETURN_OK);
  // Nothing but the type list narrows this call, and AR_CONTAINER_ALL lets every type through.
  ASSERT_EQ(list.numItems(), 10u);
  EXPECT_EQ(list.conList[0].name, "HD Asset Tracking");
  EXPECT_EQ(list.conList[0].type, AR_CONTAINER_APPLICATION);
  // The checked at() throws on an empty owner list, which fails the test instead of reading past
  // the end.
  EXPECT_EQ(list.conList[0].ownerList.ownerObjList.at(0).ownerName, "HD Asset Vendor");
  // The owner type AR_CONTAINER_OWNER_NONE with an empty name selects the containers that belong
  // to nothing.
  const ARContainerOwnerObjList nobody{{{AR_CONTAINER_OWNER_NONE, ""}}};
  ASSERT_EQ(ARGetListContainer(&m_control, 0, nullptr, 0, &nobody, &list, &m_status), AR_RETURN_OK);
  // The same list drops from ten entries to two, so the call replaces its contents. The two
  // packing lists come in name order.
  ASSERT_EQ(list.numItems(), 2u);
  EXPECT_EQ(list.conList[0].name, "HD Config Snapshot");
  EXPECT_EQ(list.conList[1].name, "HD Release 2024");
}

TEST_F(ContainerOperationsTest, ExportedContainersAreReadBackInNameOrder) {
  ARControlStruct admin = AdministratorControl("demo");
  ARContainerInfoList list;
  ASSERT_EQ(ARGetListContainer(&admin, 0, nullptr, 0, nullptr, &list, &m_status), AR_RETURN_OK);
  ARStructItemList items;
  // Every listed container becomes one export item, in the order of the list, so the text order
  // checked below starts from name order.
  for (const auto& c : list.conList) {
    items.structItemList.push_back({AR_STRUCT_ITEM_CONTAINER, c.name, {}});
  }
  std::string text;
  ASSERT_EQ(ARExport(&admin, &items, nullptr, 0, 0, nullptr, &text, &m_status), AR_RETURN_OK);
  // The packing list HD Release 2024 holds HD Triage Guide, which comes after it.
  EXPECT_LT(text.find("name : HD Release 2024"), text.find("name : HD Triage Guide"));
  // The text goes back into the server it came from, where these containers already exist, so the
  // import has to accept names that are taken.
  EXPECT_EQ(ARImport(&admin, text, &m_status), AR_RETURN_OK);
  EXPECT_TRUE(m_status.empty());
  // One item that does not exist is enough to make the export return an error.
  items.structItemList = {{AR_STRUCT_ITEM_CONTAINER, "Gone", {}}};
  EXPECT_EQ(ARExport(&admin, &items, nullptr, 0, 0, nullptr, &text, &m_status), AR_RETURN_ERROR);
  EXPECT_TRUE(HasARError(m_status, ARError::ContainerMissing));
}

}  // namespace

namespace {

// A get-several call that wants nothing past the permission lists reads each container only that
// far; what it gives is what a call asking for the help texts too gives.
TEST_F(ContainerOperationsTest, PermissionsAloneAreThoseOfTheWholeDefinition) {
  // Holds the outputs both calls ask for, so they can be compared member by member. The help texts
  // stay outside because one of the calls must not ask for them.
  struct Answer {
    ARBooleanList exists;
    ARNameList names;
    ARPermissionListList permissions;
    ARContainerOwnerObjListList owners;
    ARReferenceListList references;
  };
  // The two calls differ in helpTexts alone: nullptr asks for nothing past the permission lists,
  // anything else makes the call read further.
  const auto get = [&](const ARNameList* names, ARTextStringList* helpTexts) {
    Answer answer;
    // EXPECT_EQ is needed here, since ASSERT_EQ returns without a value and would not compile in a
    // lambda that returns an Answer.
    EXPECT_EQ(
        ARGetMultipleContainers(&m_control, 0, names, nullptr, 0, nullptr, nullptr, &answer.exists,
                                &answer.names, &answer.permissions, nullptr, &answer.owners,
                                nullptr, nullptr, nullptr, &answer.references, helpTexts, nullptr,
                                nullptr, nullptr, nullptr, nullptr, &m_status),
        AR_RETURN_OK);
    return answer;
  };
  // The names are not in alphabetical order, so an answer that sorts them in one of the calls
  // would show.
  const ARNameList two{{"HD Work Guide", "HD Triage Guide"}};
  // The first round passes no names, the second these two. The cast gives both elements one type,
  // without which the braced list could not be deduced.
  for (const ARNameList* names : {static_cast<const ARNameList*>(nullptr), &two}) {
    ARTextStringList helpTexts;
    const Answer whole = get(names, &helpTexts);
    const Answer alone = get(names, nullptr);
    // Guards against two empty answers, which would be equal and prove nothing.
    ASSERT_GE(whole.names.numItems(), 2u);
    EXPECT_EQ(alone.exists.booleanList, whole.exists.booleanList);
    EXPECT_EQ(alone.names.nameList, whole.names.nameList);
    EXPECT_EQ(alone.permissions.permissionList, whole.permissions.permissionList);
    EXPECT_EQ(alone.owners.ownerObjListList, whole.owners.ownerObjListList);
    EXPECT_EQ(alone.references.referenceListList, whole.references.referenceListList);
    // At least one container must have permissions, or the comparison of the permission lists
    // would hold between empty lists.
    EXPECT_TRUE(std::any_of(whole.permissions.permissionList.begin(),
                            whole.permissions.permissionList.end(),
                            [](const auto& list) { return list.numItems() > 0; }));
  }
}

}  // namespace
