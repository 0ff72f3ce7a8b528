/*
 * Runs the loaders of guides, applications, packing lists and web services against the demo server
 * and reads back what they put in the list. A test first calls Use with the kind it wants, then
 * passes Target() to a loader, and then checks the outcome, the rows and the messages recorded in
 * ui. The list and the records belong to the fixture and last through a test, so a check on
 * messages covers all loads since the records were last cleared. One test builds a server of its
 * own to make a read fail, and the last compares SQL text only.
 */
#include "loaders/container_loaders.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "arserver/definition_text.h"
#include "loaders/container_lookups.h"
#include "loaders/container_statements.h"
#include "support/loader_fixture.h"
#include "support/sample_definitions.h"

namespace veltrane {
namespace {

using testing::DemoLoaderTest;

class ContainerLoadersTest : public DemoLoaderTest {
 protected:
  // Lets one test go through several kinds. The framework has already run SetUp once before the
  // test body, so the columns and rows of the earlier kind are removed and the new type is set
  // before SetUp runs again.
  void Use(ObjectType type) {
    objectType = type;
    list.ClearColumns();
    list.DeleteAllRows();
    DemoLoaderTest::SetUp();
  }
  // Counts repeats of a name, which a guide with several owning forms could cause.
  int Count(const std::string& name) const {
    const auto names = Names();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
};

TEST_F(ContainerLoadersTest, EachKindListsItsOwnContainers) {
  const struct {
    ObjectType type;
    // The five loaders share this signature, which lets one table drive them all.
    LoadOutcome (*load)(const LoaderTarget&, const std::string&);
    // Compared as a whole and in order, so a container of another kind, a repeat or a different
    // sorting fails the case.
    std::vector<std::string> names;
  } cases[] = {
      {ObjectType::ActiveLinkGuides,
       LoadActiveLinkGuides,
       {"HD Empty Guide", "HD Triage Guide", "HD Work Guide"}},
      {ObjectType::FilterGuides,
       LoadFilterGuides,
       {"HD Empty Filter Guide", "HD:Escalation Filter Guide"}},
      {ObjectType::Applications, LoadApplications, {"HD Asset Tracking", "HD Help Desk"}},
      {ObjectType::PackingLists, LoadPackingLists, {"HD Config Snapshot", "HD Release 2024"}},
      {ObjectType::WebServices, LoadWebServices, {"HD Incident Service"}},
  };
  for (const auto& c : cases) {
    Use(c.type);
    EXPECT_EQ(c.load(Target(), "All").end, LoadEnd::Listed) << TypeNumber(c.type);
    EXPECT_EQ(Names(), c.names) << TypeNumber(c.type);
    // Row 0 is read next, so an empty list has to end the test here.
    ASSERT_FALSE(Names().empty());
    EXPECT_EQ(static_cast<int>(list.RowCells(0).size()), list.ColumnCount());
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ContainerLoadersTest, AGuideOnTwoFormsIsListedOnceWithItsColumns) {
  Use(ObjectType::ActiveLinkGuides);
  LoadActiveLinkGuides(Target(), "All");
  EXPECT_EQ(Count("HD Work Guide"), 1);
  const auto triage = RowNamed("HD Triage Guide");
  // Ends the test on a short row, since cells up to index 6 are read below.
  ASSERT_EQ(triage.size(), 8u);
  EXPECT_EQ(triage[1], "Triage");
  EXPECT_EQ(triage[2], "HD Incident");
  EXPECT_EQ(triage[4], "Support");
  EXPECT_EQ(triage[5], "The steps of triaging a new incident.");
  EXPECT_EQ(triage[6], "Help Desk Staff (Visible); Customers (Hidden)");
  // Checks the cell against a separate look-up for the same guide, so the list and
  // GetContainerPermissions cannot drift apart.
  EXPECT_EQ(triage[6],
            GetContainerPermissions(testing::AdministratorControl("demo"), "HD Triage Guide"));
  // Both forms are accepted because sorting by name alone does not settle which of the guide's two
  // rows comes first.
  const std::string work = RowNamed("HD Work Guide")[2];
  EXPECT_TRUE(work == "HD Incident" || work == "HD Task") << work;

  // Name, Modified By and Modified Since list it once too; a text search once per form.
  for (auto load :
       {+[](const LoaderTarget& t) { return LoadActiveLinkGuidesByName(t, "HD W%"); },
        +[](const LoaderTarget& t) { return LoadActiveLinkGuidesModifiedBy(t, "Demo"); },
        +[](const LoaderTarget& t) { return LoadActiveLinkGuidesModifiedSince(t, 1700400800); }}) {
    // The plus before each lambda turns it into a plain function pointer. Without it the three
    // lambdas would have three different types and could not stand in one braced list.
    load(Target());
    EXPECT_EQ(Names(), std::vector<std::string>{"HD Work Guide"});
  }
  LoadActiveLinkGuidesByText(Target(), "SHARED BY", "Change History");
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD Work Guide", "HD Work Guide"}));
}

TEST_F(ContainerLoadersTest, ViewByRestrictsGuidesOnly) {
  // The clause names schemaId without a table alias, and the id is looked up by form name so that
  // the test does not depend on the numbers the server gave out.
  const std::string clause = "((schemaId = " + FormId("HD Task") + "))";
  Use(ObjectType::ActiveLinkGuides);
  LoadActiveLinkGuides(Target(clause), "All");
  EXPECT_EQ(Names(), std::vector<std::string>{"HD Work Guide"});
  // Here the form is certain, unlike in the unrestricted list: the condition removes the guide's
  // HD Incident row before the repeats are folded.
  EXPECT_EQ(RowNamed("HD Work Guide")[2], "HD Task");
  Use(ObjectType::Applications);
  LoadApplications(Target(clause), "All");
  // The same clause leaves both applications in place.
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD Asset Tracking", "HD Help Desk"}));
}

TEST_F(ContainerLoadersTest, EmptyGuidesHoldNoObjectOfTheirKind) {
  Use(ObjectType::ActiveLinkGuides);
  EXPECT_EQ(LoadActiveLinkGuides(Target(), "Empty Guides").end, LoadEnd::Listed);
  EXPECT_EQ(Names(), std::vector<std::string>{"HD Empty Guide"});
  ASSERT_FALSE(ui.progresses.empty());
  EXPECT_EQ(ui.progresses.back().texts.front(), "Searching for Empty Active Link Guides.....");
  Use(ObjectType::FilterGuides);
  LoadFilterGuides(Target(), "Empty Guides");
  EXPECT_EQ(Names(), std::vector<std::string>{"HD Empty Filter Guide"});
}

// The guide has two owning forms, so the statement returns it twice: it is named and counted
// once.
TEST_F(ContainerLoadersTest, AGuideWhoseContentsCannotBeReadIsNamedNotTakenForEmpty) {
  // The guide lists two owning forms and no contents, so it would count as empty if its references
  // could be read.
  constexpr const char* kGuides = R"(# Veltrane definition text 1
begin form
  name : Owner
  begin field
    id : 1
    name : Request ID
    entry mode : 3
  end
end
begin form
  name : Second Owner
  begin field
    id : 1
    name : Request ID
    entry mode : 3
  end
end
begin container
  name : Unread Guide
  type : 1
  owning form : Owner
  owning form : Second Owner
end
)";
  auto& servers = testing::SharedDemoServer::Servers();
  // Removes a server file left by an earlier run, so that the import starts from a new one.
  std::filesystem::remove(servers.ServerFile("guides"));
  auto store = servers.CreateServer("guides");
  arapi::ARStatusList status;
  ASSERT_TRUE(arserver::ImportDefinitionText(store->Db(), kGuides, &status));
  // Makes only the reading of references fail: the guide and its owning forms are in other tables
  // and can still be listed. It comes after the import so that the definitions go into a complete
  // set of tables.
  ASSERT_TRUE(store->Db().Execute("ALTER TABLE arreference RENAME TO arreference_gone"));
  Use(ObjectType::ActiveLinkGuides);
  LoaderTarget target = Target();
  // Only the copy of the target is pointed at the new server; the list and the recorder stay those
  // of the fixture.
  target.control = testing::AdministratorControl("guides");
  const LoadOutcome outcome = LoadActiveLinkGuides(target, "Empty Guides");
  // The search itself succeeded, so the outcome is Listed even though no row is shown;
  // uncheckedRows carries the part that is not known.
  EXPECT_EQ(outcome.end, LoadEnd::Listed);
  EXPECT_EQ(outcome.uncheckedRows, 1);
  EXPECT_TRUE(Names().empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "What 1 guide holds could not be read, so the list of empty Active Link Guides "
            "leaves out: Unread Guide.");
  // The failed read is told by the one message above, with no status list besides.
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(ContainerLoadersTest, ApplicationsByEveryCriterion) {
  Use(ObjectType::Applications);
  LoadApplicationsByName(Target(), "HD Help%");
  EXPECT_EQ(Names(), std::vector<std::string>{"HD Help Desk"});
  const auto row = RowNamed("HD Help Desk");
  ASSERT_EQ(row.size(), 7u);
  EXPECT_EQ(row[1], "Help Desk");
  EXPECT_EQ(row[3], "Demo");
  EXPECT_EQ(row[4], "The help desk application: incidents, customers and tasks.");
  EXPECT_FALSE(row[5].empty());
  EXPECT_EQ(row[6], "Start here: the forms of the help desk and who may open them.");
  // The stored text has "who may open them", so this finds it only if case is ignored.
  LoadApplicationsByText(Target(), "who may OPEN", "Help Text");
  EXPECT_EQ(Names(), std::vector<std::string>{"HD Help Desk"});
  LoadApplicationsModifiedSince(Target(), 1700400400);
  EXPECT_EQ(Names(), std::vector<std::string>{"HD Help Desk"});
  // NoRows and not Failed: the name was taken as a value, whereas a bare quote would have ended
  // the literal and broken the SQL.
  EXPECT_EQ(LoadApplicationsModifiedBy(Target(), "O'Brien").end, LoadEnd::NoRows);
  Use(ObjectType::WebServices);
  LoadWebServicesByText(Target(), "request id returned", "Change History");
  EXPECT_EQ(Names(), std::vector<std::string>{"HD Incident Service"});
  Use(ObjectType::PackingLists);
  LoadPackingListsModifiedBy(Target(), "Support");
  EXPECT_EQ(Names(), std::vector<std::string>{"HD Release 2024"});
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(ContainerLoadersTest, RefusalsFailuresAndHiddenColumns) {
  Use(ObjectType::PackingLists);
  FillEarlierRow();
  EXPECT_EQ(LoadPackingListsByName(Target(), "").end, LoadEnd::Refused);
  EXPECT_EQ(LoadPackingListsModifiedBy(Target(), "").end, LoadEnd::Refused);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, kNoNameEntered);
  // A refused criterion leaves the list as it was, while the failed search below empties it.
  EXPECT_EQ(Names(), std::vector<std::string>{"Earlier Row"});

  // The statements run without the status list: a failure is told, and the list emptied.
  ui.ClearRecords();
  // Clears the two refusals first, so that the single message expected below can only come from
  // the failed search.
  LoaderTarget refused = Target();
  refused.control = testing::UserControl("demo");
  EXPECT_EQ(LoadPackingLists(refused, "All").end, LoadEnd::Failed);
  EXPECT_TRUE(ui.statusLists.empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  // A search backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the message free.
  EXPECT_EQ(ui.messages[0].text.rfind("The search of Packing Lists failed", 0), 0u);
  EXPECT_TRUE(Names().empty());

  Use(ObjectType::ActiveLinkGuides);
  HideColumn(2);
  HideColumn(6);
  // Set back to zero so that the numbers below belong to this one load.
  counts = {};
  LoadActiveLinkGuides(Target(), "All");
  EXPECT_EQ(counts.statements, 1);
  // With the permissions column hidden, the group list is not read at all.
  EXPECT_EQ(counts.groupListReads, 0);
  EXPECT_EQ(counts.objectReads, 0);
  // A hidden column keeps its cell, only blank, so the indexes of the other cells do not shift.
  EXPECT_EQ(RowNamed("HD Triage Guide")[2], "");
  EXPECT_EQ(RowNamed("HD Triage Guide")[6], "");
}

TEST(ContainerStatementsTest, KeepTheirExactSpelling) {
  // Dereferenced at once, which is valid only for container kinds: the last check of this test
  // gets null for Forms.
  const ContainerKind& filterGuides = *ContainerKindOf(ObjectType::FilterGuides);
  EXPECT_EQ(ContainersModifiedByStatement(filterGuides, "O'Brien"),
            "SELECT a.name, a.label, a.description, a.helpText, a.containerId, a.timestamp, "
            "c.name, a.lastChanged FROM arcontainer a, cntnr_ownr_obj b, arschema c WHERE "
            "a.containerType = 4 AND b.containerId = a.containerId  AND b.ownerObjId = "
            "c.schemaId AND a.lastChanged = 'O''Brien' %s ORDER BY a.name");
  const ContainerKind& webServices = *ContainerKindOf(ObjectType::WebServices);
  // The searched column is added at the end, so helpText appears twice for a Help Text search. Web
  // services join no form table, and so their texts have no %s.
  EXPECT_EQ(*ContainersTextStatement(webServices, "Help Text"),
            "SELECT name, containerId, label, description, objProp, helpText, timestamp, "
            "lastChanged, helpText FROM arcontainer WHERE containerType = 5");
  // 0x1'0000'0007 is 2^32 + 7, and only the low 32 bits, 7, are written.
  EXPECT_EQ(ContainersModifiedSinceStatement(webServices, 0x1'0000'0007),
            "SELECT name, containerId, label, description, objProp, helpText, timestamp, "
            "lastChanged FROM arcontainer WHERE containerType = 5 AND timestamp >= 7");
  EXPECT_EQ(HeldReferencesStatement(*ContainerKindOf(ObjectType::ActiveLinkGuides), "12"),
            "SELECT containerId FROM arreference WHERE referenceType = 5 AND containerId = 12");
  EXPECT_EQ(ContainerKindOf(ObjectType::Forms), nullptr);
}

}  // namespace
}  // namespace veltrane
