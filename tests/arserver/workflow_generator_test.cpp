/*
 * Fills a fresh server from fixed settings before each test and looks at the workflow that
 * results. One test generates a second server and compares exported text; the others count rows by
 * SQL, and one also asks through the API. Most counts only need to pass a lower bound, while the
 * rules on references count the offenders and expect none. The bounds depend on the seed and the
 * amounts in the settings, so a change there can move them.
 */
#include "arserver/workflow_generator.h"

#include <gtest/gtest.h>

#include "arapi/ar_operations.h"
#include "arserver/definition_text.h"
#include "arserver/escalation_store.h"
#include "arserver/filter_store.h"
#include "support/sample_definitions.h"

namespace {

using namespace arapi;
using namespace arserver;
using namespace veltrane::testing;

// Tests repeat these amounts as numbers: 60 filters and 20 escalations make the 80 exported items,
// and the 80 active links are the 80 group lists.
GeneratorSettings SmallSettings() {
  GeneratorSettings settings;
  settings.seed = 3;
  settings.forms = 6;
  settings.fieldsPerForm = 20;
  settings.activeLinks = 80;
  settings.filters = 60;
  settings.escalations = 20;
  settings.menus = 30;
  settings.containers = 20;
  return settings;
}

class WorkflowGeneratorTest : public ::testing::Test {
 protected:
  // The name given here is the one AdministratorControl uses later to reach the same server
  // through the API.
  void SetUp() override {
    m_store = m_servers.CreateServer("big");
    ASSERT_TRUE(m_store);
    ARStatusList status;
    ASSERT_TRUE(GenerateServer(Db(), SmallSettings(), &status));
  }
  Database& Db() { return m_store->Db(); }
  // For queries that select one COUNT, which yield a row even over no matches; stoul throws on a
  // cell that is not a number.
  std::size_t Count(const std::string& sql) { return std::stoul(Cells(Db(), sql).at(0)); }

  TestServerDirectory m_servers;
  std::unique_ptr<ServerStore> m_store;
};

TEST_F(WorkflowGeneratorTest, TheSameSeedGivesTheSameWorkflow) {
  auto again = m_servers.CreateServer("again");
  ARStatusList status;
  ASSERT_TRUE(GenerateServer(again->Db(), SmallSettings(), &status));
  // The names come from the first server only. The export from the second fails if it lacks one of
  // them.
  std::vector<std::pair<std::uint32_t, std::string>> items;
  for (const auto& name : ListFilterNames(Db(), nullptr, 0)) {
    items.emplace_back(AR_STRUCT_ITEM_FILTER, name);
  }
  for (const auto& name : ListEscalationNames(Db(), nullptr, 0)) {
    items.emplace_back(AR_STRUCT_ITEM_ESCALATION, name);
  }
  // Without this check two empty lists would export alike and the comparison would prove nothing.
  ASSERT_EQ(items.size(), 80u);
  std::string one, two;
  ASSERT_TRUE(ExportDefinitionText(Db(), items, &one, &status));
  ASSERT_TRUE(ExportDefinitionText(again->Db(), items, &two, &status));
  EXPECT_EQ(one, two);
}

TEST_F(WorkflowGeneratorTest, ActiveLinksHaveWorkInEveryCostlyColumn) {
  // LIKE on NULL is not true, so equal counts mean that every help text present begins with these
  // words.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM actlink WHERE helpText IS NOT NULL"),
            Count("SELECT COUNT(*) FROM actlink WHERE helpText LIKE 'Active link %'"));
  EXPECT_GT(Count("SELECT COUNT(*) FROM actlink WHERE helpText IS NOT NULL"), 40u);
  EXPECT_GT(Count("SELECT COUNT(*) FROM actlink_message WHERE actionIndex >= 1000") +
                Count("SELECT COUNT(*) FROM actlink_set WHERE actionIndex >= 1000") +
                Count("SELECT COUNT(*) FROM actlink_push WHERE actionIndex >= 1000"),
            0u);
  // Button and focus fields are fields of the active link's primary form; buttons are buttons.
  EXPECT_GT(Count("SELECT COUNT(*) FROM actlink WHERE controlfieldId > 0"), 10u);
  // Counts the offenders: links whose control field is not a field of datatype 32 on the form
  // mapped at objIndex 0. A link without such a mapping drops out of the join and is not counted.
  EXPECT_EQ(Count("SELECT COUNT(*) FROM actlink a, actlink_mapping m WHERE a.controlfieldId > 0 "
                  "AND m.actlinkId = a.actlinkId AND m.objIndex = 0 AND NOT EXISTS (SELECT 1 "
                  "FROM field f WHERE f.schemaId = m.schemaId AND f.fieldId = a.controlfieldId "
                  "AND f.datatype = 32)"),
            0u);
  EXPECT_GT(Count("SELECT COUNT(*) FROM actlink WHERE fieldId > 0"), 10u);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM actlink a, actlink_mapping m WHERE a.fieldId > 0 AND "
                  "m.actlinkId = a.actlinkId AND m.objIndex = 0 AND NOT EXISTS (SELECT 1 FROM "
                  "field f WHERE f.schemaId = m.schemaId AND f.fieldId = a.fieldId)"),
            0u);
  ARControlStruct control = AdministratorControl("big");
  ARInternalIdListList groups;
  ARStatusList status;
  ASSERT_EQ(ARGetMultipleActiveLinks(&control, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     &groups, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, &status),
            AR_RETURN_OK);
  // One list comes back for each active link, and none of them may be empty.
  ASSERT_EQ(groups.numItems(), 80u);
  for (const auto& list : groups.internalIdListList) EXPECT_GE(list.numItems(), 1u);
}

TEST_F(WorkflowGeneratorTest, WorkflowRefersToOtherForms) {
  for (const char* table : {"actlink_push", "filter_push", "filter_set"}) {
    EXPECT_GT(Count(std::string("SELECT COUNT(*) FROM ") + table +
                    " WHERE assignShort LIKE '%Generated Form%'"),
              0u)
        << table;
  }
  // The join keeps only rows whose schemaName is the name of a form on this server.
  EXPECT_GT(Count("SELECT COUNT(*) FROM actlink_open a, arschema s WHERE s.name = a.schemaName"),
            0u);
  // Push rows of escalations lie in filter_push too, with the escalation's id in filterId.
  EXPECT_GT(Count("SELECT COUNT(*) FROM filter_push a, escalation b WHERE a.filterId = "
                  "b.escalationId"),
            0u);
  EXPECT_GT(Count("SELECT COUNT(*) FROM filter_notify"), 0u);
  EXPECT_GT(Count("SELECT COUNT(*) FROM filter_message"), 0u);
  EXPECT_GT(Count("SELECT COUNT(DISTINCT firetmType) FROM escalation"), 1u);
  EXPECT_GT(Count("SELECT COUNT(*) FROM filter_mapping WHERE objIndex = 1"), 0u);
}

}  // namespace
