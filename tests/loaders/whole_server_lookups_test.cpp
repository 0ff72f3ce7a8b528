#include "loaders/whole_server_lookups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "arserver/form_store.h"
#include "arserver/server_generator.h"
#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "loaders/active_link_loaders.h"
#include "loaders/container_loaders.h"
#include "loaders/escalation_loaders.h"
#include "loaders/field_loaders.h"
#include "loaders/filter_loaders.h"
#include "loaders/form_loaders.h"
#include "support/loader_fixture.h"
#include "support/sample_definitions.h"
#include "support/test_server.h"

namespace veltrane {
namespace {

using testing::DemoLoaderTest;
using Rows = std::vector<std::vector<std::string>>;

// The workflow and objects a generated test server gets; none of the rest.
struct GeneratedCounts {
  int forms = 0;
  int fieldsPerForm = 0;
  int activeLinks = 0;
  int filters = 0;
  int escalations = 0;
  int containers = 0;
};

// A server generated anew under that name, with seed 42.
std::unique_ptr<arserver::ServerStore> GenerateTestServer(const std::string& server,
                                                          const GeneratedCounts& counts) {
  auto& servers = testing::SharedDemoServer::Servers();
  std::filesystem::remove(servers.ServerFile(server));
  auto store = servers.CreateServer(server);
  arserver::GeneratorSettings settings;
  settings.seed = 42;
  settings.forms = counts.forms;
  settings.fieldsPerForm = counts.fieldsPerForm;
  settings.activeLinks = counts.activeLinks;
  settings.filters = counts.filters;
  settings.escalations = counts.escalations;
  settings.menus = 0;
  settings.containers = counts.containers;
  settings.images = 0;
  settings.entriesPerForm = 0;
  arapi::ARStatusList status;
  EXPECT_TRUE(arserver::GenerateServer(store->Db(), settings, &status));
  return store;
}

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
    // The same server with its AR tables altered behind its definitions: other forms at mapping
    // position 0, none at all for some, actions gone from the action tables and others added.
    auto damaged = Generate("damaged");
    for (const char* sql : {
             "UPDATE actlink_mapping SET schemaId = (SELECT max(schemaId) FROM arschema) "
             "WHERE objIndex = 0 AND actlinkId % 3 = 0",
             "UPDATE actlink_mapping SET objIndex = 100 WHERE objIndex = 0 AND actlinkId % 7 = 1",
             "DELETE FROM actlink_set WHERE actlinkId % 5 = 0",
             "INSERT OR IGNORE INTO actlink_message (actlinkId, actionIndex) "
             "SELECT actlinkId, 1999 FROM actlink WHERE actlinkId % 2 = 0",
             "UPDATE filter_mapping SET schemaId = (SELECT min(schemaId) FROM arschema) "
             "WHERE objIndex = 0 AND filterId % 3 = 0",
             "UPDATE escal_mapping SET objIndex = 100 WHERE objIndex = 0 AND escalationId % 3 = 0",
             "DELETE FROM filter_set WHERE filterId % 5 = 0",
             "INSERT OR IGNORE INTO filter_log (filterId, actionIndex) "
             "SELECT filterId, 999 FROM filter WHERE filterId % 2 = 0",
             "UPDATE filter_process SET command = 'Distributed-Transfer' WHERE filterId % 4 = 0",
             "DELETE FROM filter_process WHERE filterId % 3 = 1 AND filterId IN "
             "(SELECT escalationId FROM escalation)",
         }) {
      ASSERT_TRUE(damaged->Db().Execute(sql)) << sql;
    }
  }

  static std::unique_ptr<arserver::ServerStore> Generate(const std::string& server) {
    return GenerateTestServer(
        server,
        {.forms = 12, .fieldsPerForm = 12, .activeLinks = 600, .filters = 600, .escalations = 600});
  }

  Rows ListedRows() const {
    Rows rows;
    for (int row = 0; row < list.RowCount(); ++row) rows.push_back(list.RowCells(row));
    return rows;
  }
};

// Each way gives every cell of every object alike: the action types (a Run Process action of a
// filter whose command is the distributed server's reads "DSO Action", an escalation's never),
// the Else actions, the primary forms, the Run If, and the active links' permissions and control
// and focus fields. One record serves all rows, so a row missing a text shows it empty. On a
// server whose AR tables disagree with its definitions, both ways show what the tables hold.
TEST_F(WholeServerLookupsTest, EveryObjectAtOnceListsWhatEachBlockLists) {
  const struct {
    const char* name;
    ObjectType type;
    LoadOutcome (*all)(const LoaderTarget&, const std::string&, const std::string&);
    LoadOutcome (*byName)(const LoaderTarget&, const std::string&);
    const char* prefix;
    int allObjectReads;  // of the "All" search: none for what the AR tables hold
    const char* shown;   // a text the list shows somewhere
    int primaryForm, ifActions, elseActions;
  } kinds[] = {
      {"active links", ObjectType::ActiveLinks, LoadActiveLinks, LoadActiveLinksByName,
       "Generated Active Link 00", 1, "Set Fields", ActiveLinkListColumn::PrimaryForm,
       ActiveLinkListColumn::IfActions, ActiveLinkListColumn::ElseActions},
      {"filters", ObjectType::Filters, LoadFilters, LoadFiltersByName, "Generated Filter 00", 0,
       "DSO Action", FilterListColumn::PrimaryForm, FilterListColumn::IfActions,
       FilterListColumn::ElseActions},
      {"escalations", ObjectType::Escalations, LoadEscalations, LoadEscalationsByName,
       "Generated Escalation 00", 0, "Run Process", EscalationListColumn::PrimaryForm,
       EscalationListColumn::IfActions, EscalationListColumn::ElseActions},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    UseObjectType(kind.type);
    std::vector<Rows> listed;
    for (const char* server : {"generated", "damaged"}) {
      SCOPED_TRACE(server);
      counts = {};
      const LoadOutcome all = kind.all(TargetOn(server), "All", "");
      EXPECT_EQ(all.end, LoadEnd::Listed);
      EXPECT_EQ(all.unreadObjects, 0);
      EXPECT_EQ(counts.objectReads, kind.allObjectReads);
      const Rows everyObject = ListedRows();
      ASSERT_EQ(everyObject.size(), 600u);

      Rows byBlocks;
      for (char digit = '0'; digit <= '6'; ++digit) {
        const LoadOutcome block =
            kind.byName(TargetOn(server), kind.prefix + std::string(1, digit) + "%");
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
      listed.push_back(everyObject);
    }
    // The damage shows, the same in both ways.
    const auto differs = [&](int column) {
      for (std::size_t row = 0; row < listed[0].size(); ++row) {
        if (listed[0][row][column] != listed[1][row][column]) return true;
      }
      return false;
    };
    EXPECT_TRUE(differs(kind.primaryForm));
    EXPECT_TRUE(differs(kind.ifActions) || differs(kind.elseActions));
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

namespace veltrane {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// A generated server with more forms, fields and active link guides than one block of rows
// holds: "All" reads the permissions (and the fields' character details) of every object at
// once, a search of a few of them reads those of its blocks.
class WholeServerPermissionsTest : public testing::DemoLoaderTest {
 protected:
  static void SetUpTestSuite() {
    DemoLoaderTest::SetUpTestSuite();
    auto store = GenerateTestServer(
        "many-forms", {.forms = 300, .fieldsPerForm = 10, .activeLinks = 40, .containers = 6000});
    arapi::ARStatusList status;
    // The generated fields have no permissions; these have.
    arserver::FormWriter writer(store->Db());
    EXPECT_TRUE(writer.Put(testing::SampleForm("Sample Form"), testing::SampleFields(), &status));
  }

  LoaderTarget Generated() { return TargetOn("many-forms"); }

  Rows ListedRows() const {
    Rows rows;
    for (int row = 0; row < list.RowCount(); ++row) rows.push_back(list.RowCells(row));
    return rows;
  }

  // The rows of the searches one after the other, sorted as one list would be.
  Rows RowsOfSearches(const std::vector<std::function<void()>>& searches) {
    Rows rows;
    for (const auto& search : searches) {
      search();
      const Rows found = ListedRows();
      rows.insert(rows.end(), found.begin(), found.end());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  static bool AnyCell(const Rows& rows, int column, const std::string& text) {
    return std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
      return row[static_cast<std::size_t>(column)].find(text) != std::string::npos;
    });
  }
};

// Every row of "All" is the row a search of a few objects gives, with every column and with the
// costly ones off; with every column, "All" reads the permissions of forms and guides in a few
// calls per block of rows, not one per object.
TEST_F(WholeServerPermissionsTest, AllListsTheRowsOfTheSearchesOfAFew) {
  const struct {
    const char* name;
    ObjectType type;
    std::function<LoadOutcome(const LoaderTarget&)> all;
    std::function<LoadOutcome(const LoaderTarget&, const std::string&)> byName;
    const char* prefix;
    std::vector<int> costly;
    int permissions;  // the column
  } kinds[] = {
      {"forms",
       ObjectType::Forms,
       [](const LoaderTarget& target) { return LoadForms(target, "Display all forms"); },
       LoadFormsByName,
       "Generated Form 00",
       {FormText::Permissions},
       FormText::Permissions},
      {"active link guides",
       ObjectType::ActiveLinkGuides,
       [](const LoaderTarget& target) { return LoadActiveLinkGuides(target, "All"); },
       LoadActiveLinkGuidesByName,
       "Generated Active Link Guide 0",
       {2, 6},
       6},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    UseObjectType(kind.type);
    for (const bool costly : {true, false}) {
      SCOPED_TRACE(costly ? "every column" : "costly columns off");
      shown = ShownColumns();
      if (!costly) {
        for (int column : kind.costly) HideColumn(column);
      }
      counts = {};
      ASSERT_EQ(kind.all(Generated()).end, LoadEnd::Listed);
      Rows all = ListedRows();
      ASSERT_GT(all.size(), static_cast<std::size_t>(kLoaderBlockRows));
      const auto blocks = static_cast<int>((all.size() + kLoaderBlockRows - 1) / kLoaderBlockRows);
      if (costly) {
        EXPECT_GE(counts.objectReads, blocks);
        EXPECT_LE(counts.objectReads, 8 * blocks);
      }
      EXPECT_EQ(AnyCell(all, kind.permissions, "("), costly);
      std::vector<std::function<void()>> searches = {[&] { kind.byName(Generated(), "Sample%"); }};
      for (char digit = '0'; digit <= '9'; ++digit) {
        searches.push_back(
            [&, digit] { kind.byName(Generated(), kind.prefix + std::string(1, digit) + "%"); });
      }
      const Rows few = RowsOfSearches(searches);
      std::sort(all.begin(), all.end());
      ASSERT_EQ(few.size(), all.size());
      for (std::size_t row = 0; row < all.size(); ++row) EXPECT_EQ(few[row], all[row]);
    }
  }
}

// The fields of one id on every form are too few to read every field's look-ups, and too many
// for one block: each comes with its own form's details and permissions, as in "All".
TEST_F(WholeServerPermissionsTest, AllListsTheFieldsOfEachIdAlike) {
  UseObjectType(ObjectType::Fields);
  namespace Column = FieldListColumn;
  for (const bool costly : {true, false}) {
    SCOPED_TRACE(costly ? "every column" : "costly columns off");
    shown = ShownColumns();
    if (!costly) {
      HideColumn(Column::QbeMatch);
      HideColumn(Column::Permissions);
    }
    counts = {};
    ASSERT_EQ(LoadFields(Generated(), "All", "").end, LoadEnd::Listed);
    Rows all = ListedRows();
    const int allStatements = counts.statements;
    std::set<std::string> ids;
    for (const auto& row : all) ids.insert(row[Column::Id]);
    EXPECT_EQ(AnyCell(all, Column::Permissions, " ("), costly);
    EXPECT_EQ(AnyCell(all, Column::QbeMatch, "Anywhere") || AnyCell(all, Column::QbeMatch, "Equal"),
              costly);
    std::vector<std::function<void()>> searches;
    for (const std::string& id : ids) {
      searches.push_back([&, id] { LoadFieldsById(Generated(), id); });
    }
    counts = {};
    const Rows few = RowsOfSearches(searches);
    if (costly) {
      EXPECT_LT(allStatements, counts.statements);
    }
    std::sort(all.begin(), all.end());
    ASSERT_EQ(few.size(), all.size());
    for (std::size_t row = 0; row < all.size(); ++row) EXPECT_EQ(few[row], all[row]);
  }
}

// With a View By restriction "All" lists the fields of those forms alone, each as without it.
TEST_F(WholeServerPermissionsTest, ViewByRestrictsTheFieldsReadAtOnce) {
  UseObjectType(ObjectType::Fields);
  LoadFields(Generated(), "All", "");
  const Rows all = ListedRows();
  arapi::ARValueListList forms;
  RunSQL("SELECT schemaId, name FROM arschema ORDER BY schemaId LIMIT 200", &forms,
         Generated().control, {}, false);
  ASSERT_EQ(forms.numItems(), 200u);
  std::string clause;
  std::set<std::string> names;
  for (int row = 0; row < static_cast<int>(forms.numItems()); ++row) {
    clause +=
        std::string(clause.empty() ? "(" : " OR ") + "schemaId = " + GetSQLText(row, 0, forms);
    names.insert(GetSQLText(row, 1, forms));
  }
  LoaderTarget restricted = Generated();
  restricted.activeViewByClause = clause + ")";
  ASSERT_EQ(LoadFields(restricted, "All", "").end, LoadEnd::Listed);
  Rows expected;
  for (const auto& row : all) {
    if (names.contains(row[FieldListColumn::Form])) expected.push_back(row);
  }
  ASSERT_GT(expected.size(), static_cast<std::size_t>(kLoaderBlockRows));
  Rows listed = ListedRows();
  std::sort(listed.begin(), listed.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
}

}  // namespace
}  // namespace veltrane
