/*
 * Runs the active link searches against the demo server and compares the filled list with the
 * server's own tables. The fixture supplies the target, the list, the recorded messages and
 * counters of what was read. Many expected values come from SQL on the same data, so they follow
 * the demo's content. Besides the rows, the tests check how a search ends (listed, no rows,
 * refused or failed) and which reads it spends on hidden columns.
 */
#include "loaders/active_link_loaders.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "arserver/definition_text.h"
#include "arserver/server_store.h"
#include "common/ar/ar_access.h"
#include "common/operation_flags.h"
#include "loaders/active_link_lookups.h"
#include "loaders/active_link_statements.h"
#include "serverwindow/object_types.h"
#include "support/loader_fixture.h"

namespace veltrane {
namespace {

using testing::DemoLoaderTest;
namespace Column = ActiveLinkListColumn;

// An active link attached to three forms. A join with the forms returns it three times, which
// makes it the test for names listed more than once.
constexpr const char* kShared = "HD:Shared Stamp Note";

class ActiveLinkLoadersTest : public DemoLoaderTest {
 protected:
  // Counts rows instead of looking for one, so that a name listed twice is noticed.
  int CountOf(const std::string& name) const {
    const auto names = Names();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
};

TEST_F(ActiveLinkLoadersTest, AllListsEveryActiveLinkOnceWithItsColumns) {
  EXPECT_EQ(LoadActiveLinks(Target(), "All", "").end, LoadEnd::Listed);
  // The table has one row for each active link, so the equal count shows that those on several
  // forms are not repeated.
  EXPECT_EQ(list.RowCount(), static_cast<int>(Query("SELECT name FROM actlink").size()));
  const auto row = RowNamed("HD:Incident Escalate");
  ASSERT_EQ(row.size(), 14u);
  EXPECT_EQ(row[Column::Order], "10");
  EXPECT_EQ(row[Column::Enabled], "Yes");
  EXPECT_EQ(row[Column::PrimaryForm], "HD Incident");
  EXPECT_EQ(row[Column::ModifiedBy], "Demo");
  EXPECT_EQ(row[Column::Button], "Escalate");
  EXPECT_EQ(row[Column::Field], "");
  EXPECT_EQ(row[Column::Permissions], "Help Desk Staff; Help Desk Managers");
  EXPECT_EQ(row[Column::HelpText],
            "The Escalate Now button: raises the priority and tells the managers.");
  EXPECT_EQ(RowNamed("HD:Incident Old Check")[Column::Enabled], "No");
  // An empty Field cell and kPossibleOrphan are two different results: the active link above has
  // an empty cell, while this one shows the orphan mark.
  EXPECT_EQ(RowNamed("HD:Incident Old Focus Field")[Column::Field], kPossibleOrphan);
}

TEST_F(ActiveLinkLoadersTest, AnActiveLinkOnThreeFormsShowsItsFirstRow) {
  LoadActiveLinksByName(Target(), "HD:Shared%");
  ASSERT_EQ(Names(), std::vector<std::string>{kShared});
  // Runs the by-name statement directly to see all three rows. Which form comes first is read from
  // the result and not assumed, since the Button and Run If columns depend on it.
  const auto rows = Query(WithViewByCondition(ActiveLinkByNameStatement("HD:Shared%").text, ""));
  ASSERT_EQ(rows.size(), 3u);
  const std::string firstForm = rows[0][ActiveLinkColumn::FormName];
  const auto row = RowNamed(kShared);
  // The button's field has a name on HD Incident; with another form in the first row it cannot be
  // named and shows as an orphan.
  EXPECT_EQ(row[Column::Button], firstForm == "HD Incident" ? "Escalate" : kPossibleOrphan);
  EXPECT_EQ(row[Column::Field], "Assigned To");
  EXPECT_EQ(row[Column::RunIf],
            FormatQualification(testing::AdministratorControl("demo"), firstForm,
                                rows[0][ActiveLinkColumn::Qualification]));
  // Without this check two empty texts would pass the comparison above.
  EXPECT_FALSE(row[Column::RunIf].empty());
  // The primary form stays HD Incident whichever form the first row shows.
  EXPECT_EQ(row[Column::PrimaryForm], "HD Incident");
  EXPECT_EQ(row[Column::Permissions], "Help Desk Managers; Help Desk Staff");
  EXPECT_EQ(row[Column::ModifiedBy], "O'Brien");
  EXPECT_EQ(row[Column::ExecuteOn], "Button, Submit, Modify");
  EXPECT_EQ(row[Column::IfActions], "Set Fields, Message, Set Fields");
  EXPECT_EQ(row[Column::ElseActions], "");
  EXPECT_EQ(RowNamed(kShared)[Column::Enabled], "Yes");
}

// "All" reads the primary forms, field names and action types of its block of every active
// link; a search of one name reads them for that active link alone. Both give the same.
TEST_F(ActiveLinkLoadersTest, LookUpsOfEveryActiveLinkAgreeWithThoseOfOne) {
  LoadActiveLinks(Target(), "All", "");
  const std::vector<std::string> names = Names();
  ASSERT_GT(names.size(), 10u);
  EXPECT_EQ(RowNamed("HD:Incident Escalate")[Column::Button], "Escalate");
  std::vector<std::vector<std::string>> all;
  // The rows are copied now, because each search below replaces the content of the list.
  for (const std::string& name : names) all.push_back(RowNamed(name));
  // Makes sure that at least one active link has several Else actions, so that the comparison also
  // covers joined texts.
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](auto& row) {
    return row[Column::ElseActions].find(", ") != std::string::npos;
  }));
  for (std::size_t i = 0; i < names.size(); ++i) {
    LoadActiveLinksByName(Target(), names[i]);
    const auto one = RowNamed(names[i]);
    for (int column : {Column::PrimaryForm, Column::Button, Column::Field, Column::IfActions,
                       Column::ElseActions, Column::Permissions}) {
      EXPECT_EQ(one[column], all[i][column]) << names[i] << ", column " << column;
    }
  }
}

// Each of the look-ups of every active link (and the definitions' permissions) is read only for
// its own columns; one shown alone reads as it does beside the others.
TEST_F(ActiveLinkLoadersTest, EachLookUpColumnShownAloneReadsTheSame) {
  LoadActiveLinks(Target(), "All", "");
  const std::vector<std::string> names = Names();
  std::vector<std::vector<std::string>> all;
  for (const std::string& name : names) all.push_back(RowNamed(name));
  const std::vector<int> lookUps = {Column::PrimaryForm, Column::Button, Column::Field,
                                    Column::IfActions, Column::Permissions};
  for (int alone : lookUps) {
    // Each round starts again with all columns shown; otherwise the columns hidden in earlier
    // rounds would add up and the lone column would be hidden too.
    shown = ShownColumns();
    HideColumn(Column::ElseActions);  // read with the If actions
    for (int column : lookUps) {
      if (column != alone) HideColumn(column);
    }
    LoadActiveLinks(Target(), "All", "");
    ASSERT_EQ(Names(), names);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const auto row = RowNamed(names[i]);
      for (int column : lookUps) {
        // The column under test must equal its value from the full list, and the hidden ones must
        // be empty, which shows that their look-ups did not fill them.
        EXPECT_EQ(row[column], column == alone ? all[i][column] : "")
            << names[i] << ", column " << column << " alone " << alone;
      }
    }
  }
}

TEST_F(ActiveLinkLoadersTest, ViewByRestrictsEveryStatementOnItsAlias) {
  // The clause names schemaId without an alias. The searches below use different statements, and
  // each has to accept the clause where several tables are joined.
  const std::string clause =
      "((schemaId = " + FormId("HD Console") + ") OR (schemaId = " + FormId("HD Task") + "))";
  const std::vector<std::string> onBoth = {"HD:Console Clear", "HD:Console Search",
                                           "HD:Incident Both Forms", kShared, "HD:Task Defaults"};
  EXPECT_EQ(LoadActiveLinks(Target(clause), "All", "").end, LoadEnd::Listed);
  EXPECT_EQ(Names(), onBoth);
  LoadActiveLinks(Target(clause), "Action", "Set Fields");
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD:Console Clear", "HD:Incident Both Forms",
                                               kShared, "HD:Task Defaults"}));
  // A search by field id goes through a statement of its own, and the clause must narrow that one
  // as well.
  LoadActiveLinksByField(Target(clause), "536870961");
  EXPECT_EQ(Names(), std::vector<std::string>{"HD:Console Search"});
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(ActiveLinkLoadersTest, AnActionSearchListsEachActiveLinkOnce) {
  LoadActiveLinks(Target(), "Action", "Set Fields");
  // This one would repeat for two reasons: it has two Set Fields actions and it lies on three
  // forms.
  EXPECT_EQ(CountOf(kShared), 1);
  EXPECT_EQ(CountOf("HD:Incident Set Defaults"), 1);
  EXPECT_EQ(CountOf("HD:Incident Close"), 0);
  LoadActiveLinks(Target(), "Action", "Close Window");
  EXPECT_EQ(Names(), std::vector<std::string>{"HD:Incident Close"});
}

TEST_F(ActiveLinkLoadersTest, ExecuteOnWithoutSettingsListsTheActiveLinksWithoutAny) {
  LoadActiveLinks(Target(), "Execute On", "None");
  // A mask of 1 without a control field has no button to act on, so the search counts it as having
  // no setting, just like 0.
  const auto expected = Query(
      "SELECT name FROM actlink WHERE (executeMask = 0 OR executeMask = 1) AND controlfieldId "
      "<= 0 ORDER BY name");
  // Guards against a demo without such active links, where two empty lists would agree.
  ASSERT_FALSE(expected.empty());
  ASSERT_EQ(list.RowCount(), static_cast<int>(expected.size()));
  EXPECT_EQ(CountOf("HD:Guide Step"), 1);
}

TEST_F(ActiveLinkLoadersTest, ExecuteOnListsTheActiveLinksSharingAChosenSetting) {
  // Reads the raw mask; at() throws when the name is missing, so a misspelt name cannot pass
  // unnoticed.
  const auto maskOf = [this](const std::string& name) {
    return Query("SELECT executeMask FROM actlink WHERE name = '" + name + "'").at(0).at(0);
  };
  // States what the check below relies on: 16 does not share the setting 4, so this active link
  // must be absent.
  ASSERT_EQ(maskOf("HD:Incident Closed Read Only"), "16");
  EXPECT_EQ(LoadActiveLinksByExecuteOn(Target(), 4, 0, 0, "").end, LoadEnd::Listed);
  EXPECT_EQ(CountOf(kShared), 1);
  EXPECT_EQ(CountOf("HD:Incident Closed Read Only"), 0);
  for (int row = 0; row < list.RowCount(); ++row) {
    EXPECT_NE(list.CellText(row, Column::ExecuteOn).find("Submit"), std::string::npos);
  }
  // The mask 12 is 8 + 4. It is found by a search for 4, so the search looks for a shared setting
  // and not for an equal mask.
  const auto twelve = Query("SELECT name FROM actlink WHERE executeMask = 12");
  ASSERT_EQ(twelve.size(), 1u);
  EXPECT_EQ(CountOf(twelve[0][0]), 1);
  EXPECT_EQ(RowNamed(kShared)[Column::Enabled], "Yes");

  // With Button/Menu Item the statement leaves out the active links without a control field.
  LoadActiveLinksByExecuteOn(Target(), 1, 10, 0, "");
  const auto buttons = Query(
      "SELECT DISTINCT name FROM actlink WHERE executeMask > 0 AND controlfieldId > 0 ORDER BY "
      "name");
  EXPECT_EQ(list.RowCount(), static_cast<int>(buttons.size()));
  // An active link without a control field would have an empty Button cell.
  for (int row = 0; row < list.RowCount(); ++row) {
    EXPECT_FALSE(list.CellText(row, Column::Button).empty()) << list.CellText(row, 0);
  }

  // Unlike the clause given to Target above, this condition is passed as its own argument, with
  // the leading AND and the alias c already in it.
  const std::string console = "AND ((c.schemaId = " + FormId("HD Console") + "))";
  LoadActiveLinksByExecuteOn(Target(), 16384 | 1, 10, 0, console);
  EXPECT_EQ(Names(), std::vector<std::string>{"HD:Console Search"});
}

TEST_F(ActiveLinkLoadersTest, AFailedExecuteOnSearchSaysSo) {
  // The earlier row shows that a failed search empties the list. A refused one keeps it, as the
  // field id test checks.
  FillEarlierRow();
  LoaderTarget target = Target();
  // Signs in as an ordinary user instead of the administrator, which is what makes this search
  // fail.
  target.control = testing::UserControl("demo");
  EXPECT_EQ(LoadActiveLinksByExecuteOn(target, 4, 0, 0, "").end, LoadEnd::Failed);
  EXPECT_TRUE(Names().empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  // Compares just the beginning of the message, since rfind from position 0 can match nowhere
  // else.
  EXPECT_EQ(ui.messages[0].text.rfind("The search of Active Links failed", 0), 0u);
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(ActiveLinkLoadersTest, TheHelpTextSearchIgnoresCaseAndSkipsEmptyTexts) {
  LoadActiveLinksByText(Target(), "short description", "Help Text");
  EXPECT_EQ(Names(), std::vector<std::string>{kShared});
  // An empty search text matches any help text that is not empty, so the expected count comes from
  // the same condition in SQL.
  LoadActiveLinksByText(Target(), "", "Help Text");
  EXPECT_EQ(list.RowCount(),
            static_cast<int>(Query("SELECT name FROM actlink WHERE helpText != ''").size()));
  for (int row = 0; row < list.RowCount(); ++row) {
    EXPECT_FALSE(list.CellText(row, Column::HelpText).empty()) << list.CellText(row, 0);
  }
  LoadActiveLinksByText(Target(), "REVIEWED BY THE SUPPORT", "Change History");
  EXPECT_EQ(Names(), std::vector<std::string>{"HD:Incident Set Defaults"});
}

// Help texts and change histories in other alphabets: the search upper-cases both sides with
// the full Unicode mapping, whatever the locale.
TEST_F(ActiveLinkLoadersTest, TheTextSearchesIgnoreCaseBeyondAscii) {
  // Three active links on one form. AL:Plain matches none of the searched texts and shows that the
  // searches do not simply list everything.
  const std::string definitions =
      "# Veltrane definition text 1\n"
      "begin form\n  name : Intl\n  type : 1\nend\n"
      "begin active link\n  name : AL:German\n  form : Intl\n"
      "  help text : ÄRGER MIT GRÖSSE\n"
      "  begin change diary\n    user : Demo\n    time : 1700000000\n    text : Überprüft.\n"
      "  end\nend\n"
      "begin active link\n  name : AL:Greek\n  form : Intl\n  help text : Η ΟΔΟΣ\nend\n"
      "begin active link\n  name : AL:Plain\n  form : Intl\n  help text : Nothing else\nend\n";
  auto store = testing::SharedDemoServer::Servers().CreateServer("intl");
  ASSERT_NE(store, nullptr);
  arapi::ARStatusList status;
  ASSERT_TRUE(arserver::ImportDefinitionText(store->Db(), definitions, &status))
      << (status.empty() ? "" : status.statusList.front().appendedText.value_or(""));
  // Closes the store once the definitions are in, before the searches reach the same server by its
  // name.
  store.reset();
  LoaderTarget target = Target();
  target.control = testing::AdministratorControl("intl");

  struct Case {
    const char* text;
    const char* criterion;
    std::vector<std::string> found;
  };
  // "größe" becomes GRÖSSE, which is longer than what was typed, so comparing letter by letter
  // would miss it. In Greek the sigma at the end of a word has the same capital as the other
  // sigma.
  const Case cases[] = {
      {"ärger", "Help Text", {"AL:German"}},
      {"größe", "Help Text", {"AL:German"}},  // ß upper-cases to SS
      {"οδος", "Help Text", {"AL:Greek"}},
      {"überprüft", "Change History", {"AL:German"}},
      {"ÜBERPRÜFT", "Change History", {"AL:German"}},
  };
  for (const Case& c : cases) {
    LoadActiveLinksByText(target, c.text, c.criterion);
    EXPECT_EQ(Names(), c.found) << c.text;
  }
}

// ">>>" on a large server: one equality test per form, far more than SQLite's expression depth.
TEST_F(ActiveLinkLoadersTest, AViewByOfFiveThousandFormsRestrictsTheSearch) {
  // One test for HD Console and 4999 for other ids make 5000. The expected rows name HD Console
  // alone, so the added ids must bring in nothing.
  std::string clause = "((schemaId = " + FormId("HD Console") + ")";
  for (int id = 900000; id < 900000 + 4999; ++id) {
    clause += " OR (schemaId = " + std::to_string(id) + ")";
  }
  clause += ")";
  EXPECT_EQ(LoadActiveLinks(Target(clause), "All", "").end, LoadEnd::Listed);
  EXPECT_TRUE(ui.statusLists.empty());
  std::vector<std::string> expected;
  for (const auto& row :
       Query("SELECT DISTINCT a.name FROM actlink a, actlink_mapping b, arschema c WHERE "
             "a.actlinkId = b.actlinkId AND c.schemaId = b.schemaId AND c.name = 'HD Console' "
             "ORDER BY a.name")) {
    expected.push_back(row[0]);
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(Names(), expected);
}

// A single quote would end the SQL text early and make the statement invalid. Doubled, it finds
// the name O'Brien, and the search by name ends with no rows instead of an error.
TEST_F(ActiveLinkLoadersTest, TypedQuotesReachTheServerDoubled) {
  EXPECT_EQ(LoadActiveLinksModifiedBy(Target(), "O'Brien").end, LoadEnd::Listed);
  EXPECT_EQ(Names(), std::vector<std::string>{kShared});
  EXPECT_EQ(LoadActiveLinksByName(Target(), "O'Brien%").end, LoadEnd::NoRows);
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(ActiveLinkLoadersTest, ModifiedSinceListsTheLaterChanges) {
  LoadActiveLinksModifiedSince(Target(), 1700203600);
  // The given time itself belongs to the result, hence the >= in the comparison. The rows are then
  // compared in name order.
  const auto later = Query("SELECT name FROM actlink WHERE timestamp >= 1700203600 ORDER BY name");
  ASSERT_GE(later.size(), 2u);
  ASSERT_EQ(list.RowCount(), static_cast<int>(later.size()));
  for (int row = 0; row < list.RowCount(); ++row) EXPECT_EQ(list.CellText(row, 0), later[row][0]);
}

TEST_F(ActiveLinkLoadersTest, AFieldIdThatIsNoWholeNumberIsRefused) {
  // Two of these begin with a number, so reading just the leading digits would accept them; the
  // whole text has to be a number.
  for (const char* text : {"abc", "12x", "1.5", "8; DROP TABLE actlink"}) {
    // Filled again for each text, and the records are cleared, so that each round sees its own row
    // and exactly one message.
    FillEarlierRow();
    ui.ClearRecords();
    EXPECT_EQ(LoadActiveLinksByField(Target(), text).end, LoadEnd::Refused) << text;
    EXPECT_EQ(Names(), std::vector<std::string>{"Earlier Row"});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kFieldIdNotWholeNumber);
  }
  // The refusal comes before anything is sent, so not one statement has reached the server after
  // four attempts.
  EXPECT_EQ(counts.statements, 0);
  // Blanks around the number are allowed.
  LoadActiveLinksByField(Target(), " 4 ");
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD:Incident Staff Menu", kShared}));
}

// A block whose combined look-up the server refuses (the demo without its field table) still
// shows each primary form, read on its own; the Button and Field names it could not read are
// left empty, never "~~Possible Orphan", and each active link missing one is counted.
TEST_F(ActiveLinkLoadersTest, ARefusedBlockLookUpIsCountedAndKeepsThePrimaryForms) {
  LoadActiveLinks(Target(), "All", "");
  const std::vector<std::string> names = Names();
  // The rows of the complete demo, kept as the measure for the damaged one.
  std::vector<std::vector<std::string>> intact;
  for (const std::string& name : names) intact.push_back(RowNamed(name));
  auto& servers = testing::SharedDemoServer::Servers();
  // A separate server is built, so that the shared demo keeps its field table for the other tests.
  servers.BuildDemoServer("demo-without-fields");
  {
    // The inner block closes the store after the table is dropped and before the search uses that
    // server.
    arapi::ARStatusList status;
    auto store = arserver::ServerStore::Open(servers.ServerFile("demo-without-fields"), &status);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Db().Execute("DROP TABLE field"));
  }
  const LoadOutcome outcome = LoadActiveLinks(TargetOn("demo-without-fields"), "All", "");
  EXPECT_EQ(outcome.end, LoadEnd::Listed);
  ASSERT_EQ(Names(), names);
  int withFields = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto row = RowNamed(names[i]);
    EXPECT_FALSE(row[Column::PrimaryForm].empty()) << names[i];
    EXPECT_EQ(row[Column::PrimaryForm], intact[i][Column::PrimaryForm]) << names[i];
    EXPECT_EQ(row[Column::Button], "") << names[i];
    EXPECT_EQ(row[Column::Field], "") << names[i];
    EXPECT_EQ(row[Column::IfActions], intact[i][Column::IfActions]) << names[i];
    EXPECT_EQ(row[Column::Permissions], intact[i][Column::Permissions]) << names[i];
    // Counts an active link once even if both names are missing. An orphan mark in the complete
    // demo counts as well, since there was a field to look up.
    if (!intact[i][Column::Button].empty() || !intact[i][Column::Field].empty()) ++withFields;
  }
  // Without some active links with fields the equality below would prove little, as it would also
  // hold for zero.
  EXPECT_GT(withFields, 2);
  EXPECT_EQ(outcome.unreadObjects, withFields);
}

TEST_F(ActiveLinkLoadersTest, HiddenColumnsCostNothing) {
  for (int column : {Column::PrimaryForm, Column::Button, Column::Field, Column::ExecuteOn,
                     Column::IfActions, Column::ElseActions, Column::RunIf, Column::Permissions}) {
    HideColumn(column);
  }
  LoadActiveLinks(Target(), "All", "");
  // The one statement is the list itself. The look-ups, the group list, the objects and the
  // qualifications belong to the hidden columns and must not be read.
  EXPECT_EQ(counts.statements, 1);
  EXPECT_EQ(counts.groupListReads, 0);
  EXPECT_EQ(counts.objectReads, 0);
  EXPECT_EQ(counts.qualifications, 0);
  const auto row = RowNamed("HD:Incident Escalate");
  EXPECT_EQ(row[Column::Permissions], "");
  EXPECT_EQ(row[Column::Button], "");
  // Order comes with the list statement and is filled all the same.
  EXPECT_EQ(row[Column::Order], "10");
}

TEST_F(ActiveLinkLoadersTest, OneSearchReadsTheGroupListOnce) {
  LoadActiveLinks(Target(), "All", "");
  EXPECT_EQ(counts.groupListReads, 1);
  // The permissions are read for a whole block of rows in one request, not once for each active
  // link.
  EXPECT_EQ(counts.objectReads, 1);  // the demo's rows are one block
}

TEST_F(ActiveLinkLoadersTest, TheListSearchesClearTheFlagsAndTheOthersKeepThem) {
  // The flag is set by hand to tell the two kinds of search apart: the one by name leaves it at 1,
  // while LoadActiveLinks resets it to 0.
  SetStopFlag(1);
  LoadActiveLinksByName(Target(), "HD:Console%");
  EXPECT_EQ(GetStopFlag(), 1);
  LoadActiveLinks(Target(), "Enabled", "");
  EXPECT_EQ(GetStopFlag(), 0);
}

TEST(ActiveLinkPermissionsTest, NamesThePermittedGroupsInTheirOrder) {
  testing::TestServerDirectory servers;
  servers.BuildDemoServer();
  const auto control = testing::AdministratorControl("demo");
  EXPECT_EQ(GetActiveLinkPermissions(control, "HD:Incident Escalate"),
            "Help Desk Staff; Help Desk Managers");
  // An unknown name or id gives an empty text, so callers cannot tell it from an active link
  // without permissions by the result alone.
  EXPECT_EQ(GetActiveLinkPermissions(control, "No Such Active Link"), "");
  EXPECT_EQ(GetActiveLinkPrimaryForm(control, {}, "999999"), "");
}

}  // namespace
}  // namespace veltrane
