/*
 * Writes containers through ContainerWriter and checks the outcome from two sides: the rows that
 * land in the SQL tables, and the definitions ReadContainers gives back. The tests start from the
 * valid container Guide() builds, whose owner forms and active links the sample server must
 * already hold. Put keeps the outcome of the latest write in m_status, and Names boils a read down
 * to names. The parameterised part spoils that container in one way per case and expects a single
 * error and empty tables.
 */
#include "arserver/container_store.h"

#include <gtest/gtest.h>

#include "arvocab/ar_errors.h"
#include "support/sample_definitions.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

ARReferenceStruct Reference(std::uint32_t type, const std::string& name) {
  ARReferenceStruct reference;
  reference.type = type;
  reference.name = name;
  return reference;
}

ARReferenceStruct Label(const std::string& text) {
  ARReferenceStruct reference;
  reference.type = AR_REFERENCE_GUIDE_LABEL;
  reference.label = text;
  return reference;
}

// A guide on Ticket and Person: a label, then the samples' two active links.
ARContainerDefinition Guide(const std::string& name = "Guide") {
  ARContainerDefinition guide;
  guide.name = name;
  guide.type = AR_CONTAINER_GUIDE;
  guide.label = "Label of " + name;
  guide.ownerForms.nameList = {"Ticket", "Person"};
  guide.references.referenceList = {Label("Start"),
                                    Reference(AR_REFERENCE_ACTLINK, "Ticket Submit"),
                                    Reference(AR_REFERENCE_ACTLINK, "Both Forms")};
  guide.groupList.permissionList = {{3, 1}};
  // Lies below the 1800000000 the filter test gives App, so a changedSince of that later time
  // parts the two.
  guide.info.timestamp = 1700000000;
  guide.info.lastChanged = "Demo";
  return guide;
}

class ContainerStoreTest : public SampleServerTest {
 protected:
  // Clears m_status before writing, so after two calls in one test it describes only the second.
  bool Put(const ARContainerDefinition& container) {
    ContainerWriter writer(Db());
    m_status = {};
    return writer.Put(container, &m_status);
  }
  // A requested name with no container, or with one the filter rejects, comes back as an empty
  // slot and is shown as "-". That keeps positions visible: {"Pack", "Gone", "G"} gives three
  // results, not two.
  std::vector<std::string> Names(const std::vector<std::string>& names,
                                 const ContainerFilter& filter) {
    std::vector<std::string> found;
    for (const auto& c : ReadContainers(Db(), names, filter)) found.push_back(c ? c->name : "-");
    return found;
  }
  ARStatusList m_status;
};

TEST_F(ContainerStoreTest, OwnersAndReferencesAreDerivedByTheirIds) {
  ASSERT_TRUE(Put(Guide()));
  EXPECT_EQ(Cells(Db(), "SELECT name || ' ' || containerType || ' ' || label FROM arcontainer"),
            (std::vector<std::string>{"Guide 1 Label of Guide"}));
  // The join shows that owners are stored by id. Person comes first because of the ORDER BY;
  // Guide() lists Ticket first.
  EXPECT_EQ(Cells(Db(),
                  "SELECT s.name FROM cntnr_ownr_obj o, arschema s WHERE s.schemaId = "
                  "o.ownerObjId ORDER BY s.name"),
            (std::vector<std::string>{"Person", "Ticket"}));
  // The left join keeps the label's row, which matches no active link, and COALESCE then shows its
  // referenceObjId. Hence "0 32774 0": position 0, the label's type, no object. An inner join
  // would lose that row.
  EXPECT_EQ(Cells(Db(),
                  "SELECT r.referenceOrder || ' ' || r.referenceType || ' ' || "
                  "COALESCE(a.name, r.referenceObjId) FROM arreference r LEFT JOIN actlink a "
                  "ON a.actlinkId = r.referenceObjId ORDER BY r.referenceOrder"),
            (std::vector<std::string>{"0 32774 0", "1 5 Ticket Submit", "2 5 Both Forms"}));
  EXPECT_EQ(ReadContainers(Db(), {"Guide"}).front(), Guide());
}

TEST_F(ContainerStoreTest, ReplacingAContainerKeepsItsIdAndReplacesItsRows) {
  ASSERT_TRUE(Put(Guide()));
  const auto id = Cells(Db(), "SELECT containerId FROM arcontainer");
  auto changed = Guide();
  changed.type = AR_CONTAINER_PACKING_LIST;
  changed.ownerForms.nameList = {"Person"};
  changed.references.referenceList = {Reference(AR_REFERENCE_SCHEMA, "Ticket Join")};
  ASSERT_TRUE(Put(changed));
  // Selecting by the new type checks two things at once: had the type stayed 1, no row would match
  // and the result could not equal id.
  EXPECT_EQ(Cells(Db(), "SELECT containerId FROM arcontainer WHERE containerType = 3"), id);
  // The first Put left two owner rows, so a count of 1 shows they were replaced, not added to.
  EXPECT_EQ(Cells(Db(), "SELECT COUNT(*) FROM cntnr_ownr_obj"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(Cells(Db(),
                  "SELECT s.name FROM arreference r, arschema s WHERE r.referenceType = 2 "
                  "AND s.schemaId = r.referenceObjId"),
            (std::vector<std::string>{"Ticket Join"}));
  EXPECT_EQ(ReadContainers(Db(), {"Guide"}).front(), changed);
}

TEST_F(ContainerStoreTest, ReadsPassTheFilterInTheOrderAskedFor) {
  // Stored as G, App, Pack, so the name order expected from a read without names differs from the
  // order of insertion.
  ASSERT_TRUE(Put(Guide("G")));
  auto application = Guide("App");
  application.type = AR_CONTAINER_APPLICATION;
  application.ownerForms.nameList = {"Ticket"};
  application.references.referenceList.clear();
  application.info.timestamp = 1800000000;
  ASSERT_TRUE(Put(application));
  auto pack = Guide("Pack");
  pack.type = AR_CONTAINER_PACKING_LIST;
  pack.ownerForms.nameList.clear();
  pack.references.referenceList = {Reference(AR_REFERENCE_CONTAINER, "G")};
  ASSERT_TRUE(Put(pack));

  EXPECT_EQ(Names({}, {}), (std::vector<std::string>{"App", "G", "Pack"}));
  EXPECT_EQ(Names({"Pack", "Gone", "G"}, {}), (std::vector<std::string>{"Pack", "-", "G"}));
  ContainerFilter guides;
  guides.types = {AR_CONTAINER_GUIDE, AR_CONTAINER_FILTER_GUIDE};
  // App exists but has a type not asked for; a read by name leaves its slot empty instead of
  // dropping it.
  EXPECT_EQ(Names({"App", "G"}, guides), (std::vector<std::string>{"-", "G"}));
  ContainerFilter recent;
  recent.changedSince = 1800000000;
  // The bound is inclusive, as App's timestamp equals it exactly. G and Pack, both at 1700000000,
  // vanish without a "-" because no names were asked for.
  EXPECT_EQ(Names({}, recent), (std::vector<std::string>{"App"}));
  ContainerFilter ofPerson;
  ofPerson.byOwner = true;
  ofPerson.ownerForms = {"Person"};
  EXPECT_EQ(Names({}, ofPerson), (std::vector<std::string>{"G"}));
  // A container two of the forms own comes once, by name, and the other conditions still hold.
  ContainerFilter ofBoth = ofPerson;
  ofBoth.ownerForms = {"Ticket", "Person", "Nobody's"};
  EXPECT_EQ(Names({}, ofBoth), (std::vector<std::string>{"App", "G"}));
  ofBoth.types = guides.types;
  EXPECT_EQ(Names({}, ofBoth), (std::vector<std::string>{"G"}));
  ofBoth.types.clear();
  ofBoth.changedSince = recent.changedSince;
  EXPECT_EQ(Names({}, ofBoth), (std::vector<std::string>{"App"}));
  // This widens the owner condition: Pack, which has no owner, joins what Person owns.
  ofPerson.unowned = true;
  EXPECT_EQ(Names({}, ofPerson), (std::vector<std::string>{"G", "Pack"}));
  ContainerFilter nobodys;
  // With no forms listed, the owner condition comes down to unowned alone.
  nobodys.byOwner = true;
  nobodys.unowned = true;
  EXPECT_EQ(Names({}, nobodys), (std::vector<std::string>{"Pack"}));
}

// One way to break a valid container. spoil is a plain function pointer, so the lambdas below
// cannot capture anything; name becomes part of the test's name and must be unique and made of
// letters, digits and underscores.
struct BadContainer {
  const char* name;
  void (*spoil)(ARContainerDefinition&);
  ARError error;
};

// GoogleTest finds this through argument-dependent lookup; without it a failure would print the
// struct as raw bytes.
void PrintTo(const BadContainer& bad, std::ostream* out) { *out << bad.name; }

class BadContainerTest : public ContainerStoreTest,
                         public ::testing::WithParamInterface<BadContainer> {};

TEST_P(BadContainerTest, IsRefusedAndStoresNothing) {
  auto container = Guide("Bad");
  GetParam().spoil(container);
  EXPECT_FALSE(Put(container));
  ASSERT_EQ(m_status.numItems(), 1u);
  EXPECT_EQ(m_status.statusList[0].messageNum, static_cast<int>(GetParam().error));
  // Both tables are counted, so a refused write that had already filled one of them would be
  // noticed.
  EXPECT_EQ(Cells(Db(), "SELECT COUNT(*) FROM sv_container"), (std::vector<std::string>{"0"}));
  EXPECT_EQ(Cells(Db(), "SELECT COUNT(*) FROM arcontainer"), (std::vector<std::string>{"0"}));
}

// An empty name and one of 255 bytes are bad arguments; the other cases keep the name Bad and are
// refused for their type, owners or references.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContainerTest,
    ::testing::Values(
        BadContainer{"no_name", [](ARContainerDefinition& c) { c.name.clear(); },
                     ARError::BadArgument},
        BadContainer{"long_name", [](ARContainerDefinition& c) { c.name.assign(255, 'x'); },
                     ARError::BadArgument},
        BadContainer{"no_type", [](ARContainerDefinition& c) { c.type = 0; },
                     ARError::DefinitionInconsistent},
        BadContainer{"missing_owner",
                     [](ARContainerDefinition& c) { c.ownerForms.nameList.push_back("Gone"); },
                     ARError::DefinitionInconsistent},
        BadContainer{"owner_twice",
                     [](ARContainerDefinition& c) { c.ownerForms.nameList.push_back("Ticket"); },
                     ARError::DefinitionInconsistent},
        BadContainer{"missing_active_link",
                     [](ARContainerDefinition& c) {
                       c.references.referenceList.push_back(
                           Reference(AR_REFERENCE_ACTLINK, "Gone"));
                     },
                     ARError::DefinitionInconsistent},
        BadContainer{"missing_filter",
                     [](ARContainerDefinition& c) {
                       // Ticket Submit is the name of an active link, so a lookup that ignored the
                       // reference type could wrongly accept it.
                       c.references.referenceList.push_back(
                           Reference(AR_REFERENCE_FILTER, "Ticket Submit"));
                     },
                     ARError::DefinitionInconsistent},
        BadContainer{"unknown_reference",
                     [](ARContainerDefinition& c) {
                       c.references.referenceList.push_back(Reference(99, "Ticket"));
                     },
                     ARError::DefinitionInconsistent},
        BadContainer{"marker_with_name",
                     [](ARContainerDefinition& c) {
                       c.references.referenceList.push_back(
                           Reference(AR_REFERENCE_APPLICATION_FORM, "Ticket"));
                     },
                     ARError::DefinitionInconsistent},
        BadContainer{
            "label_without_text",
            [](ARContainerDefinition& c) { c.references.referenceList.push_back(Label("")); },
            ARError::DefinitionInconsistent},
        BadContainer{"holds_itself",
                     [](ARContainerDefinition& c) {
                       c.references.referenceList.push_back(
                           Reference(AR_REFERENCE_CONTAINER, "Bad"));
                     },
                     ARError::DefinitionInconsistent}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
