#include "loaders/whole_server_lookups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "arserver/server_generator.h"
#include "loaders/active_link_loaders.h"
#include "loaders/escalation_loaders.h"
#include "loaders/filter_loaders.h"
#include "support/loader_fixture.h"
#include "support/test_server.h"

namespace veltrane {
namespace {

using testing::DemoLoaderTest;
using Rows = std::vector<std::vector<std::string>>;

// A generated server with more of each kind than one block of rows holds: its "All" search reads
// the look-ups of every object at once from the AR tables, a search by a prefix of the names
// (a hundred objects at most) reads those of its block from the objects' definitions.
class WholeServerLookupsTest : public DemoLoaderTest {
 protected:
  static void SetUpTestSuite() {
    DemoLoaderTest::SetUpTestSuite();
    Generate("generated");
    // The same server without two of its action tables: a statement over every action type of a
    // kind is refused there.
    auto refusing = Generate("refusing");
    ASSERT_TRUE(refusing->Db().Execute("DROP TABLE actlink_goto"));
    ASSERT_TRUE(refusing->Db().Execute("DROP TABLE filter_goto"));
  }

  static std::unique_ptr<arserver::ServerStore> Generate(const std::string& server) {
    auto& servers = testing::SharedDemoServer::Servers();
    std::filesystem::remove(servers.ServerFile(server));
    auto store = servers.CreateServer(server);
    arserver::GeneratorSettings settings;
    settings.seed = 42;
    settings.forms = 12;
    settings.fieldsPerForm = 12;
    settings.activeLinks = 600;
    settings.filters = 600;
    settings.escalations = 600;
    settings.menus = 0;
    settings.containers = 0;
    settings.images = 0;
    settings.entriesPerForm = 0;
    arapi::ARStatusList status;
    EXPECT_TRUE(arserver::GenerateServer(store->Db(), settings, &status));
    return store;
  }

  LoaderTarget GeneratedTarget() { return TargetOn("generated"); }

  Rows ListedRows() const {
    Rows rows;
    for (int row = 0; row < list.RowCount(); ++row) rows.push_back(list.RowCells(row));
    return rows;
  }
};

// Each way gives every cell of every object alike: the action types (a Run Process action of a
// filter whose command is the distributed server's reads "DSO Action", an escalation's never),
// the Else actions, the primary forms, the Run If, and the active links' permissions and control
// and focus fields. One record serves all rows, so a row missing a text shows it empty.
TEST_F(WholeServerLookupsTest, EveryObjectAtOnceListsWhatEachBlockLists) {
  const struct {
    const char* name;
    ObjectType type;
    LoadOutcome (*all)(const LoaderTarget&, const std::string&, const std::string&);
    LoadOutcome (*byName)(const LoaderTarget&, const std::string&);
    const char* prefix;
    int allObjectReads;  // of the "All" search: none for what the AR tables hold
    const char* shown;   // a text the list shows somewhere
  } kinds[] = {
      {"active links", ObjectType::ActiveLinks, LoadActiveLinks, LoadActiveLinksByName,
       "Generated Active Link 00", 1, "Set Fields"},
      {"filters", ObjectType::Filters, LoadFilters, LoadFiltersByName, "Generated Filter 00", 0,
       "DSO Action"},
      {"escalations", ObjectType::Escalations, LoadEscalations, LoadEscalationsByName,
       "Generated Escalation 00", 0, "Run Process"},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    UseObjectType(kind.type);
    counts = {};
    const LoadOutcome all = kind.all(GeneratedTarget(), "All", "");
    EXPECT_EQ(all.end, LoadEnd::Listed);
    EXPECT_EQ(all.unreadObjects, 0);
    EXPECT_EQ(counts.objectReads, kind.allObjectReads);
    const Rows everyObject = ListedRows();
    ASSERT_EQ(everyObject.size(), 600u);

    Rows byBlocks;
    for (char digit = '0'; digit <= '6'; ++digit) {
      const LoadOutcome block =
          kind.byName(GeneratedTarget(), kind.prefix + std::string(1, digit) + "%");
      EXPECT_EQ(block.unreadObjects, 0);
      const Rows rows = ListedRows();
      byBlocks.insert(byBlocks.end(), rows.begin(), rows.end());
    }
    ASSERT_EQ(byBlocks.size(), everyObject.size());
    for (std::size_t row = 0; row < everyObject.size(); ++row) {
      ASSERT_EQ(everyObject[row], byBlocks[row]) << everyObject[row][0];
    }
    bool shown = false;
    for (const auto& row : everyObject) {
      for (const std::string& cell : row)
        shown = shown || cell.find(kind.shown) != std::string::npos;
    }
    EXPECT_TRUE(shown) << kind.shown;
  }
}

// A whole-server read the server refuses leaves no cell empty: the blocks read their own.
TEST_F(WholeServerLookupsTest, ARefusedReadOfEveryObjectFallsBackToTheBlocks) {
  const struct {
    const char* name;
    ObjectType type;
    LoadOutcome (*all)(const LoaderTarget&, const std::string&, const std::string&);
  } kinds[] = {
      {"active links", ObjectType::ActiveLinks, LoadActiveLinks},
      {"filters", ObjectType::Filters, LoadFilters},
      {"escalations", ObjectType::Escalations, LoadEscalations},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    UseObjectType(kind.type);
    kind.all(TargetOn("generated"), "All", "");
    const Rows intact = ListedRows();
    const LoadOutcome refused = kind.all(TargetOn("refusing"), "All", "");
    EXPECT_EQ(refused.end, LoadEnd::Listed);
    EXPECT_EQ(refused.unreadObjects, 0);
    EXPECT_EQ(ListedRows(), intact);
    EXPECT_TRUE(ui.messages.empty());
  }
}

}  // namespace
}  // namespace veltrane
