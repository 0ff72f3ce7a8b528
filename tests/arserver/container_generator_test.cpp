// The menus and containers of a generated server refer to what the server holds: fields and
// Change Field actions name its menus, guides hold its active links and filters, Call Guide
// actions of both kinds call its guides, applications own its forms.

#include "arserver/container_generator.h"

#include <gtest/gtest.h>

#include "arserver/menu_generator.h"
#include "arserver/server_generator.h"
#include "support/sample_definitions.h"
#include "support/test_server.h"

namespace {

using namespace arserver;
using namespace veltrane::testing;

class ContainerGeneratorTest : public ::testing::Test {
 protected:
  // Generates a fresh server for each test. The fixed seed and counts matter, because the tests
  // compare against exact totals.
  void SetUp() override {
    m_store = m_servers.CreateServer("generated");
    ASSERT_TRUE(m_store);
    GeneratorSettings settings;
    settings.seed = 3;
    settings.forms = 6;
    settings.fieldsPerForm = 30;
    settings.activeLinks = 80;
    // All action kinds start at weight zero and only two are switched on, so the 80 active links
    // yield plenty of the actions that name menus and guides.
    settings.actionWeights = std::vector<int>(19, 0);
    settings.actionWeights[5] = 1;   // Change Field
    settings.actionWeights[13] = 1;  // Call Guide
    settings.menus = 60;
    settings.containers = 40;
    settings.filters = 60;
    settings.escalations = 5;
    settings.images = 0;
    arapi::ARStatusList status;
    ASSERT_TRUE(GenerateServer(m_store->Db(), settings, &status));
  }
  // Gives the single cell of a query. Any other number of cells becomes "?", which matches no
  // expected count.
  std::string One(const std::string& sql) {
    const auto cells = Cells(m_store->Db(), sql);
    return cells.size() == 1 ? cells[0] : "?";
  }

  TestServerDirectory m_servers;
  // Declared after the directory so that it is destroyed first, and the store is gone before its
  // directory object.
  std::unique_ptr<ServerStore> m_store;
};

TEST_F(ContainerGeneratorTest, MakesTheCountsOfEveryKind) {
  EXPECT_EQ(One("SELECT COUNT(*) FROM char_menu"), "60");
  EXPECT_EQ(One("SELECT COUNT(*) FROM arcontainer"), "40");
  // The five groups add up to the 40 containers asked for. Types 1 and 4 are the guides of active
  // links and of filters, as the queries on the call tables below rely on.
  EXPECT_EQ(
      Cells(m_store->Db(),
            "SELECT containerType || ':' || COUNT(*) FROM arcontainer GROUP BY containerType"),
      (std::vector<std::string>{"1:16", "2:2", "3:10", "4:8", "5:4"}));
  EXPECT_EQ(One("SELECT COUNT(DISTINCT menuType) FROM char_menu"), "5");
}

// Checks come in pairs: the first proves that there are references at all, since the second, which
// counts dangling ones, would also give 0 on an empty table.
TEST_F(ContainerGeneratorTest, EveryNameItGivesIsAnObjectOfTheServer) {
  EXPECT_NE(One("SELECT COUNT(*) FROM field_char WHERE charMenu IS NOT NULL"), "0");
  // Fields without a menu do not disturb this count, because NULL NOT IN (...) is not true in SQL.
  EXPECT_EQ(One("SELECT COUNT(*) FROM field_char WHERE charMenu NOT IN (SELECT name FROM "
                "char_menu)"),
            "0");
  EXPECT_NE(One("SELECT COUNT(*) FROM actlink_set_char"), "0");
  EXPECT_EQ(One("SELECT COUNT(*) FROM actlink_set_char WHERE charMenu NOT IN (SELECT name FROM "
                "char_menu)"),
            "0");
  // For calls a matching name is not enough; the container must also be a guide of the right type,
  // 1 here and 4 for filters.
  EXPECT_NE(One("SELECT COUNT(*) FROM actlink_call"), "0");
  EXPECT_EQ(One("SELECT COUNT(*) FROM actlink_call c WHERE NOT EXISTS (SELECT 1 FROM arcontainer "
                "g WHERE g.name = c.guideName AND g.containerType = 1)"),
            "0");
  EXPECT_NE(One("SELECT COUNT(*) FROM filter_call"), "0");
  EXPECT_EQ(One("SELECT COUNT(*) FROM filter_call c WHERE NOT EXISTS (SELECT 1 FROM arcontainer "
                "g WHERE g.name = c.guideName AND g.containerType = 4)"),
            "0");
}

// The queries count violations, so 0 is the good result: a guide without any active link, or a
// link whose first form, the mapping row with objIndex 0, is not among the guide's owners.
TEST_F(ContainerGeneratorTest, GuidesHoldTheActiveLinksOfTheirForm) {
  EXPECT_EQ(One("SELECT COUNT(*) FROM arcontainer a WHERE a.containerType = 1 AND NOT EXISTS "
                "(SELECT 1 FROM arreference r WHERE r.containerId = a.containerId AND "
                "r.referenceType = 5)"),
            "0");
  // Each guide's active links run on the form that owns it (when that form has some).
  EXPECT_EQ(One("SELECT COUNT(*) FROM arreference r, arcontainer a, actlink_mapping m WHERE "
                "a.containerId = r.containerId AND a.containerType = 1 AND r.referenceType = 5 AND "
                "m.actlinkId = r.referenceObjId AND m.objIndex = 0 AND NOT EXISTS (SELECT 1 FROM "
                "cntnr_ownr_obj o WHERE o.containerId = a.containerId AND o.ownerObjId = "
                "m.schemaId)"),
            "0");
  // Containers of type 2 must own at least five forms, which is possible because SetUp asks for
  // six.
  EXPECT_EQ(One("SELECT COUNT(*) FROM arcontainer a WHERE a.containerType = 2 AND (SELECT "
                "COUNT(*) FROM cntnr_ownr_obj o WHERE o.containerId = a.containerId) < 5"),
            "0");
}

// The number in a name is that of the container, not of the guide. GeneratedFilterGuideName(1)
// therefore gives 00003, the same name that GeneratedContainerName(3) builds; if the two
// disagreed, Call Guide actions would point at nothing.
TEST(ContainerGeneratorNames, TellTheTypeAndFindAGuide) {
  EXPECT_EQ(GeneratedContainerName(1), "Generated Active Link Guide 00001");
  EXPECT_EQ(GeneratedContainerName(3), "Generated Filter Guide 00003");
  EXPECT_EQ(GeneratedContainerName(6), "Generated Application 00006");
  EXPECT_EQ(GeneratedGuideName(39), "Generated Active Link Guide 00021");
  EXPECT_EQ(GeneratedFilterGuideName(1), "Generated Filter Guide 00003");
  EXPECT_EQ(GeneratedFilterGuideName(24), "Generated Filter Guide 00023");
  EXPECT_EQ(GeneratedMenuName(42), "Generated Menu 00042");
}

}  // namespace
