#include "loaders/workflow_lookups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "arserver/definition_text.h"
#include "loaders/escalation_loaders.h"
#include "loaders/filter_loaders.h"
#include "support/loader_fixture.h"
#include "support/test_server.h"

namespace veltrane {
namespace {

using testing::DemoLoaderTest;

// Two forms with odd names, a filter and an escalation on both (the second form first, so it is
// their primary form) and one of each whose stored definition is damaged, so that its get fails
// while its rows are still in the AR tables.
constexpr const char* kWorkflow = R"(# Veltrane definition text 1
begin form
  name : O'Brien's 100% _Form
  begin field
    id : 1
    name : Request ID
    entry mode : 3
  end
end
begin form
  name : Zeta Form
  begin field
    id : 1
    name : Request ID
    entry mode : 3
  end
end
begin filter
  name : Both's 50% _Forms
  form : Zeta Form
  form : O'Brien's 100% _Form
  operation mask : 4
  begin action
    type : 3
    log file : /tmp/both.log
  end
  begin else action
    type : 5
    command : Distributed-Transfer now
  end
end
begin filter
  name : Unreadable Filter
  form : O'Brien's 100% _Form
  operation mask : 2
  begin action
    type : 3
    log file : /tmp/unreadable.log
  end
end
begin escalation
  name : Both's 50% _Escalation
  form : Zeta Form
  form : O'Brien's 100% _Form
  interval : 3600
  begin action
    type : 3
    log file : /tmp/both.log
  end
end
begin escalation
  name : Unreadable Escalation
  form : O'Brien's 100% _Form
  interval : 3600
  begin action
    type : 3
    log file : /tmp/unreadable.log
  end
end
)";

class WorkflowLookupsTest : public DemoLoaderTest {
 protected:
  static void SetUpTestSuite() {
    DemoLoaderTest::SetUpTestSuite();
    Make("workflow-odd");
    // The same server without one of its action tables.
    auto refusing = Make("workflow-refusing");
    ASSERT_TRUE(refusing->Db().Execute("DROP TABLE filter_goto"));
  }

  static std::unique_ptr<arserver::ServerStore> Make(const std::string& server) {
    auto& servers = testing::SharedDemoServer::Servers();
    std::filesystem::remove(servers.ServerFile(server));
    auto store = servers.CreateServer(server);
    arapi::ARStatusList status;
    EXPECT_TRUE(arserver::ImportDefinitionText(store->Db(), kWorkflow, &status));
    EXPECT_TRUE(store->Db().Execute(
        "UPDATE sv_filter SET definition = x'00' WHERE name = 'Unreadable Filter'"));
    EXPECT_TRUE(store->Db().Execute(
        "UPDATE sv_escalation SET definition = x'00' WHERE name = 'Unreadable Escalation'"));
    return store;
  }

  LoaderTarget OddTarget() { return TargetOn("workflow-odd"); }
};

// Every cell comes from the AR tables however the search reads them: the primary form from
// mapping position 0, the action types from the action tables, so that an object whose stored
// definition cannot be read lists as any other and no get call is made. With the action
// columns hidden, the primary forms alone are read.
TEST_F(WorkflowLookupsTest, ThePrimaryFormIsMappingPositionZeroHoweverItIsRead) {
  const struct {
    ObjectType type;
    LoadOutcome (*load)(const LoaderTarget&, const std::string&, const std::string&);
    LoadOutcome (*byName)(const LoaderTarget&, const std::string&);
    const char* both;
    const char* unreadable;
    int primaryForm, ifActions, elseActions;
    const char* elseText;
  } kinds[] = {
      {ObjectType::Filters, LoadFilters, LoadFiltersByName, "Both's 50% _Forms",
       "Unreadable Filter", FilterListColumn::PrimaryForm, FilterListColumn::IfActions,
       FilterListColumn::ElseActions, "DSO Action"},
      {ObjectType::Escalations, LoadEscalations, LoadEscalationsByName, "Both's 50% _Escalation",
       "Unreadable Escalation", EscalationListColumn::PrimaryForm, EscalationListColumn::IfActions,
       EscalationListColumn::ElseActions, ""},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.both);
    UseObjectType(kind.type);
    shown = {};
    counts = {};
    LoadOutcome outcome = kind.load(OddTarget(), "All", "");
    EXPECT_EQ(outcome.end, LoadEnd::Listed);
    EXPECT_EQ(outcome.unreadObjects, 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{kind.both, kind.unreadable}));
    auto both = RowNamed(kind.both);
    EXPECT_EQ(both[kind.primaryForm], "Zeta Form");
    EXPECT_EQ(both[kind.ifActions], "Log to File");
    EXPECT_EQ(both[kind.elseActions], kind.elseText);
    const auto unreadable = RowNamed(kind.unreadable);
    EXPECT_EQ(unreadable[kind.primaryForm], "O'Brien's 100% _Form");
    EXPECT_EQ(unreadable[kind.ifActions], "Log to File");
    // The main statement, the action types, the Run Process commands and the primary forms.
    EXPECT_EQ(counts.statements, 4);
    EXPECT_EQ(counts.objectReads, 0);

    counts = {};
    outcome = kind.byName(OddTarget(), "Both's%");
    EXPECT_EQ(RowNamed(kind.both)[kind.primaryForm], "Zeta Form");
    EXPECT_EQ(RowNamed(kind.both)[kind.elseActions], kind.elseText);
    EXPECT_EQ(outcome.unreadObjects, 0);
    EXPECT_EQ(counts.statements, 4);
    EXPECT_EQ(counts.objectReads, 0);

    shown.Hide(kind.ifActions);
    shown.Hide(kind.elseActions);
    counts = {};
    outcome = kind.load(OddTarget(), "All", "");
    EXPECT_EQ(outcome.unreadObjects, 0);
    EXPECT_EQ(RowNamed(kind.both)[kind.primaryForm], "Zeta Form");
    EXPECT_EQ(RowNamed(kind.unreadable)[kind.primaryForm], "O'Brien's 100% _Form");
    EXPECT_EQ(counts.statements, 2);
    EXPECT_EQ(counts.objectReads, 0);
  }
}

// A server that refuses the action tables has the action types read from the definitions, in
// one get call per block; an object whose definition cannot be read is counted, its action
// cells empty, its other cells read.
TEST_F(WorkflowLookupsTest, RefusedActionTablesLeaveTheActionsToTheDefinitions) {
  const struct {
    ObjectType type;
    LoadOutcome (*load)(const LoaderTarget&, const std::string&, const std::string&);
    const char* both;
    const char* unreadable;
    int primaryForm, ifActions;
  } kinds[] = {
      {ObjectType::Filters, LoadFilters, "Both's 50% _Forms", "Unreadable Filter",
       FilterListColumn::PrimaryForm, FilterListColumn::IfActions},
      {ObjectType::Escalations, LoadEscalations, "Both's 50% _Escalation", "Unreadable Escalation",
       EscalationListColumn::PrimaryForm, EscalationListColumn::IfActions},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.both);
    UseObjectType(kind.type);
    counts = {};
    const LoadOutcome outcome = kind.load(TargetOn("workflow-refusing"), "All", "");
    EXPECT_EQ(outcome.end, LoadEnd::Listed);
    EXPECT_EQ(outcome.unreadObjects, 1);
    EXPECT_EQ(counts.objectReads, 1);
    EXPECT_EQ(RowNamed(kind.both)[kind.ifActions], "Log to File");
    const auto unreadable = RowNamed(kind.unreadable);
    EXPECT_EQ(unreadable[kind.ifActions], "");
    EXPECT_EQ(unreadable[kind.primaryForm], "O'Brien's 100% _Form");
  }
}

}  // namespace
}  // namespace veltrane
