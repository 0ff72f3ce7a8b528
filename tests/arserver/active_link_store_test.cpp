/*
 * Checks that active links are spread over the right database rows and come back from them
 * unchanged. The first two tests query rows that the fixture's sample data already holds, while
 * the later ones call Put themselves. A refused write shows in Put's result, and for a missing
 * form also in the status list and in an empty slot when the name is read back.
 */
#include "arserver/active_link_store.h"

#include <gtest/gtest.h>

#include "arvocab/ar_errors.h"
#include "support/sample_definitions.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

using ActiveLinkStoreTest = SampleServerTest;

TEST_F(ActiveLinkStoreTest, EachFormOfTheActiveLinkHasAMappingRow) {
  EXPECT_EQ(Cells(Db(),
                  "SELECT b.name || ':' || a.objIndex FROM actlink_mapping a, arschema b, "
                  "actlink c WHERE a.schemaId = b.schemaId AND c.actlinkId = a.actlinkId AND "
                  "c.name = 'Both Forms' ORDER BY a.objIndex"),
            (std::vector<std::string>{"Ticket:0", "Person:1"}));
}

// Both action lists of a link share the actionIndex column: the message stands at 0, and the first
// action of the else list at 1000. The columns are joined into one string so that a whole row
// compares as a single cell.
TEST_F(ActiveLinkStoreTest, ActionsLandInTheTableOfTheirKindElseFrom1000) {
  EXPECT_EQ(Cells(Db(),
                  "SELECT m.actionIndex || ' ' || m.msgType || ' ' || m.msgNum || ' ' || "
                  "m.msgPane || ' ' || m.msgText FROM actlink_message m, actlink a WHERE "
                  "a.actlinkId = m.actlinkId AND a.name = 'Ticket Submit'"),
            (std::vector<std::string>{"0 1 10001 1 Saved"}));
  EXPECT_EQ(Cells(Db(),
                  "SELECT o.actionIndex || ' ' || o.schemaName FROM actlink_open o, actlink a "
                  "WHERE a.actlinkId = o.actlinkId AND a.name = 'Ticket Submit'"),
            (std::vector<std::string>{"1000 Person"}));
  // This query is not limited to one active link, so another sample definition that assigns from
  // Person can change the count.
  const auto assign = Cells(Db(),
                            "SELECT assignShort FROM actlink_set WHERE assignShort LIKE "
                            "'%Person%'");
  EXPECT_EQ(assign.size(), 2u);
}

TEST_F(ActiveLinkStoreTest, ReplacingAnActiveLinkReplacesItsRows) {
  auto changed = SampleActiveLink("Ticket Submit", "Person");
  // With no else actions left, any actlink_open row found after Put would be a leftover of the
  // replaced definition.
  changed.elseList.actionList.clear();
  ARStatusList status;
  ActiveLinkWriter writer(Db());
  ASSERT_TRUE(writer.Put(changed, &status));
  EXPECT_EQ(Cells(Db(),
                  "SELECT COUNT(*) FROM actlink_open o, actlink a WHERE a.actlinkId = "
                  "o.actlinkId AND a.name = 'Ticket Submit'"),
            (std::vector<std::string>{"0"}));
  EXPECT_EQ(Cells(Db(),
                  "SELECT b.name FROM actlink_mapping a, arschema b, actlink c WHERE "
                  "a.schemaId = b.schemaId AND a.actlinkId = c.actlinkId AND "
                  "c.name = 'Ticket Submit'"),
            (std::vector<std::string>{"Person"}));
  EXPECT_EQ(ReadActiveLinks(Db(), {"Ticket Submit"}).front(), changed);
}

TEST_F(ActiveLinkStoreTest, AnActiveLinkOnAMissingFormIsRefused) {
  ARStatusList status;
  ActiveLinkWriter writer(Db());
  EXPECT_FALSE(writer.Put(SampleActiveLink("Lost", "Nowhere"), &status));
  EXPECT_TRUE(HasARError(status, ARError::DefinitionInconsistent));
  auto none = SampleActiveLink("No Form", "Ticket");
  none.schemaList.nameList.clear();
  EXPECT_FALSE(writer.Put(none, &status));
  // The reader answers a name it cannot find with an empty optional, so this shows that the
  // refused Put left no active link behind.
  EXPECT_TRUE(ReadActiveLinks(Db(), {"Lost"}).front() == std::nullopt);
}

}  // namespace
