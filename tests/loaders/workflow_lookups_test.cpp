#include "loaders/workflow_lookups.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    auto& servers = testing::SharedDemoServer::Servers();
    std::filesystem::remove(servers.ServerFile("workflow-odd"));
    auto store = servers.CreateServer("workflow-odd");
    arapi::ARStatusList status;
    ASSERT_TRUE(arserver::ImportDefinitionText(store->Db(), kWorkflow, &status));
    ASSERT_TRUE(store->Db().Execute(
        "UPDATE sv_filter SET definition = x'00' WHERE name = 'Unreadable Filter'"));
    ASSERT_TRUE(store->Db().Execute(
        "UPDATE sv_escalation SET definition = x'00' WHERE name = 'Unreadable Escalation'"));
  }

  LoaderTarget OddTarget() { return TargetOn("workflow-odd"); }
};

// The primary form comes with the actions when they show (no statement for it), and from the
// statement for the objects the get call could not read and when the actions are hidden: each
// way it is the form at mapping position 0.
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
    EXPECT_EQ(outcome.unreadObjects, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{kind.both, kind.unreadable}));
    auto both = RowNamed(kind.both);
    EXPECT_EQ(both[kind.primaryForm], "Zeta Form");
    EXPECT_EQ(both[kind.ifActions], "Log to File");
    EXPECT_EQ(both[kind.elseActions], kind.elseText);
    const auto unreadable = RowNamed(kind.unreadable);
    EXPECT_EQ(unreadable[kind.primaryForm], "O'Brien's 100% _Form");
    EXPECT_EQ(unreadable[kind.ifActions], "");
    // The main statement and the primary form of the one object the get call did not read.
    EXPECT_EQ(counts.statements, 2);
    EXPECT_EQ(counts.objectReads, 1);

    counts = {};
    outcome = kind.byName(OddTarget(), "Both's%");
    EXPECT_EQ(RowNamed(kind.both)[kind.primaryForm], "Zeta Form");
    EXPECT_EQ(outcome.unreadObjects, 0);
    EXPECT_EQ(counts.statements, 1);
    EXPECT_EQ(counts.objectReads, 1);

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

}  // namespace
}  // namespace veltrane
