/*
 * Runs the form searches against the demo server and a small server of its own, then compares the
 * list, the messages, the status lists and the read counters with what is expected. Many of the
 * expected names come from querying arschema directly, so the tests hold when the demo gains
 * forms. The list, the recorded messages and the counters belong to the fixture: they carry over
 * from one load to the next within a test, so a check depends on the loads before it. The last
 * test needs no server and pins the text of the SQL statements.
 */
#include "loaders/form_loaders.h"

#include <gtest/gtest.h>

#include "arserver/definition_text.h"
#include "loaders/form_lookups.h"
#include "loaders/form_statements.h"
#include "support/loader_fixture.h"
#include "support/sample_definitions.h"

namespace veltrane {
namespace {

using testing::DemoLoaderTest;
namespace Text = FormText;

// Regular forms with and without records, one whose data table is gone (its count fails), and
// a display-only form that carries one alias in two views.
constexpr const char* kCountingForms = R"(# Veltrane definition text 1
begin form
  name : Count Full
  begin field
    id : 1
    name : Request ID
    entry mode : 3
  end
  begin field
    id : 8
    name : Short Description
  end
end
begin form
  name : Count Empty
  begin field
    id : 1
    name : Request ID
    entry mode : 3
  end
end
begin form
  name : Count Broken
  begin field
    id : 1
    name : Request ID
    entry mode : 3
  end
end
begin form
  name : Two Views
  type : 4
  begin view
    id : 1
    name : One
    property : 206 4:Ticket
  end
  begin view
    id : 2
    name : Two
    property : 207 4:Ticket
  end
end
begin entry
  form : Count Full
  value : 8 : one record
end
)";

class FormLoadersTest : public DemoLoaderTest {
 protected:
  // Set in the constructor, so it is in place before the fixture's SetUp and the test body run.
  FormLoadersTest() { objectType = ObjectType::Forms; }

  // The demo's forms that meet the condition, by name: a form added to the demo changes no
  // expectation.
  std::vector<std::string> DemoForms(const std::string& condition) const {
    std::vector<std::string> names;
    // The condition goes into the SQL as it stands, so "1" selects every form. The ORDER BY
    // matters because callers compare the result with the list row by row.
    for (const auto& row : Query("SELECT name FROM arschema WHERE " + condition + " ORDER BY name"))
      names.push_back(row.at(0));
    return names;
  }

  // A server "forms" holding kCountingForms, with Count Broken's data table dropped.
  LoaderTarget CountingTarget() {
    auto& servers = testing::SharedDemoServer::Servers();
    // More than one test asks for this server, so a file left by an earlier call is removed first;
    // removing a file that does not exist is no error.
    std::filesystem::remove(servers.ServerFile("forms"));
    auto store = servers.CreateServer("forms");
    arapi::ARStatusList status;
    // EXPECT and not ASSERT, because ASSERT returns nothing and cannot stand in a function that
    // returns a value.
    EXPECT_TRUE(arserver::ImportDefinitionText(store->Db(), kCountingForms, &status));
    const auto broken =
        testing::Cells(store->Db(), "SELECT schemaId FROM arschema WHERE name = 'Count Broken'");
    // The data table is named T plus the schemaId. Dropping it leaves the form's arschema row
    // alone, so the search still meets the form and only its count fails.
    EXPECT_TRUE(store->Db().Execute("DROP TABLE T" + broken.at(0)));
    LoaderTarget target = Target();
    target.control = testing::AdministratorControl("forms");
    return target;
  }
};

TEST_F(FormLoadersTest, AllListsEveryFormOnceWithItsColumnsAndSelectsTheFirst) {
  // Forms are never restricted by View By.
  const std::string clause = "((schemaId = " + FormId("HD Console") + "))";
  EXPECT_EQ(LoadForms(Target(clause), "Display all forms").end, LoadEnd::Listed);
  EXPECT_EQ(Names(), DemoForms("1"));
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{0});
  EXPECT_EQ(list.FocusedRow(), 0);
  const auto row = RowNamed("HD Incident");
  // ASSERT ends the test here if the row is missing or short, before the cells below are read by
  // index.
  ASSERT_EQ(row.size(), 9u);
  EXPECT_EQ(row[Text::Id], FormId("HD Incident"));
  EXPECT_EQ(row[Text::Type], "Regular");
  EXPECT_EQ(row[Text::ModifiedBy], "Demo");
  EXPECT_EQ(row[Text::Views], "2");
  EXPECT_EQ(row[Text::Fields],
            Query("SELECT numFields FROM arschema WHERE name = 'HD Incident'").at(0).at(0));
  EXPECT_EQ(row[Text::Permissions],
            "Public (Visible); Help Desk Staff (Visible); Customers (Hidden)");
  // The list's text must equal what the look-up for a single form gives.
  EXPECT_EQ(row[Text::Permissions],
            GetFormPermissions(testing::AdministratorControl("demo"), "HD Incident"));
  EXPECT_EQ(row[Text::HelpText],
            "Incidents reported to the help desk. Each one has a status, a priority and a "
            "history.");
  for (const auto& [form, type] :
       std::vector<std::pair<std::string, std::string>>{{"HD Incident Customer", "Join"},
                                                        {"HD Incident Archive", "View"},
                                                        {"HD Console", "Display-Only"},
                                                        {"HD Asset Vendor", "Vendor"}}) {
    EXPECT_EQ(RowNamed(form)[Text::Type], type) << form;
  }
  // One read of the group list serves all the rows, however many of them name groups.
  EXPECT_EQ(counts.groupListReads, 1);
}

TEST_F(FormLoadersTest, FormTypeListsTheFormsOfThatType) {
  const struct {
    const char* text;
    const char* form;  // one demo form of the type
    std::vector<std::string> forms;
  } cases[] = {
      {"Regular", "HD Incident", DemoForms("schemaType = 1")},
      {"Join", "HD Incident Customer", DemoForms("schemaType = 2")},
      {"View", "HD Incident Archive", DemoForms("schemaType = 3")},
      {"Display-Only", "HD Console", DemoForms("schemaType = 4")},
      {"Vendor", "HD Asset Vendor", DemoForms("schemaType = 5")},
  };
  for (const auto& c : cases) {
    LoadForms(Target(), c.text);
    EXPECT_EQ(Names(), c.forms) << c.text;
    for (int row = 0; row < list.RowCount(); ++row) {
      EXPECT_EQ(list.CellText(row, Text::Type), c.text) << list.CellText(row, 0);
    }
    // The comparison above would also pass if the list and the query were both empty; a form known
    // to have the type rules that out.
    EXPECT_EQ(RowNamed(c.form).at(Text::Type), c.text);
  }
  // "Regulars" is no form type. The search is refused and the row put in beforehand stays, so a
  // refusal does not touch the list.
  FillEarlierRow();
  EXPECT_EQ(LoadForms(Target(), "Regulars").end, LoadEnd::Refused);
  EXPECT_EQ(Names(), std::vector<std::string>{"Earlier Row"});
}

TEST_F(FormLoadersTest, FormsContainingDataCountsEachRegularForm) {
  EXPECT_EQ(LoadForms(Target(), "All regular forms with a record count > 0").end, LoadEnd::Listed);
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD Customer", "HD Incident", "HD Task"}));
  EXPECT_TRUE(ui.messages.empty());

  // An empty form is left out; one whose count cannot be read is not taken for empty: it is
  // named, and the outcome counts it.
  const LoadOutcome outcome =
      LoadForms(CountingTarget(), "All regular forms with a record count > 0");
  // Count Full has one record and is listed, Count Empty has none and is dropped, Count Broken is
  // reported. Two Views is display-only and is not counted, so the message does not name it.
  EXPECT_EQ(outcome.end, LoadEnd::Listed);
  EXPECT_EQ(Names(), std::vector<std::string>{"Count Full"});
  EXPECT_EQ(outcome.uncheckedRows, 1);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The record count of 1 form could not be read, so the list leaves out: Count Broken.");
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(FormLoadersTest, AliasIsTheWholeValueOfAnAliasProperty) {
  const struct {
    const char* alias;
    std::vector<std::string> forms;
  } cases[] = {
      {"Incident", {"HD Incident"}},
      {"Incs", {"HD Incident"}},  // property 209
      {"Inciden", {}},            // only the beginning of an alias
      {"incident", {}},           // letter case counts
      {"Cust", {"HD Customer"}},
  };
  for (const auto& c : cases) {
    LoadFormsByAlias(Target(), c.alias);
    EXPECT_EQ(Names(), c.forms) << c.alias;
  }
  ASSERT_FALSE(ui.progresses.empty());
  EXPECT_EQ(ui.progresses.front().texts.front(), "Searching for Alias.....");
  // One alias in two views: the form once.
  LoadFormsByAlias(CountingTarget(), "Ticket");
  // The alias statement joins field_dispprop to arschema and so gives one row for each matching
  // view, here under properties 206 and 207. The repeat must be dropped.
  EXPECT_EQ(Names(), std::vector<std::string>{"Two Views"});
}

TEST_F(FormLoadersTest, TextSearchesIgnoreCaseAndSkipEmptyTexts) {
  LoadFormsByText(Target(), "HELP DESK", "Help Text");
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD Console", "HD Customer", "HD Incident"}));
  LoadFormsByText(Target(), "added the web", "Change History");
  EXPECT_EQ(Names(), std::vector<std::string>{"HD Incident"});
}

TEST_F(FormLoadersTest, NameModifiedByAndModifiedSince) {
  LoadFormsByName(Target(), "HD Incident%");
  EXPECT_EQ(Names(), DemoForms("name LIKE 'HD Incident%'"));
  // Third by name, after HD Incident and HD Incident Archive.
  EXPECT_EQ(Names().at(2), "HD Incident Customer");
  // The underscore is a LIKE wildcard for one character, so it matches the space in "HD Task".
  EXPECT_EQ(LoadFormsByName(Target(), "HD_Task").end, LoadEnd::Listed);
  EXPECT_EQ(Names(), std::vector<std::string>{"HD Task"});
  LoadFormsModifiedBy(Target(), "Demo");
  EXPECT_EQ(Names(), DemoForms("lastChanged = 'Demo'"));
  EXPECT_EQ(Names().size(), DemoForms("1").size());
  // NoRows and not Failed shows that the quote was doubled; a bare one would end the SQL string
  // early and break the statement.
  EXPECT_EQ(LoadFormsModifiedBy(Target(), "O'Brien").end, LoadEnd::NoRows);
  EXPECT_TRUE(list.RowCount() == 0);
  LoadFormsModifiedSince(Target(), 1700000050);
  EXPECT_EQ(Names(), DemoForms("timestamp >= 1700000050"));
  EXPECT_EQ(Names().front(), "HD Asset Vendor");
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(FormLoadersTest, EmptyTypedTextIsRefusedBeforeAnyStatement) {
  const struct {
    // Lambdas without captures convert to this plain function pointer, which gives loaders with
    // different parameters one shape.
    LoadOutcome (*load)(const LoaderTarget&);
    const char* message;
  } cases[] = {
      {[](const LoaderTarget& t) { return LoadFormsByName(t, ""); }, kNoNameProvided},
      {[](const LoaderTarget& t) { return LoadFormsByAlias(t, ""); }, kNoAliasProvided},
      {[](const LoaderTarget& t) { return LoadFormsModifiedBy(t, ""); }, kNothingToSearchFor},
      {[](const LoaderTarget& t) { return LoadFormsByText(t, "", "Help Text"); },
       kNothingToSearchFor},
  };
  for (const auto& c : cases) {
    FillEarlierRow();
    // Without this the messages of earlier cases would add up and the count of one below would
    // fail.
    ui.ClearRecords();
    EXPECT_EQ(c.load(Target()).end, LoadEnd::Refused) << c.message;
    EXPECT_EQ(Names(), std::vector<std::string>{"Earlier Row"});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.message);
  }
  // Checked after the loop, so it covers all the cases together.
  EXPECT_EQ(counts.statements, 0);
}

TEST_F(FormLoadersTest, AHiddenPermissionsColumnCostsNothing) {
  HideColumn(Text::Permissions);
  LoadForms(Target(), "Display all forms");
  // The form statement alone supplies the other columns; only the permissions need further reads.
  EXPECT_EQ(counts.statements, 1);
  EXPECT_EQ(counts.groupListReads, 0);
  EXPECT_EQ(counts.objectReads, 0);
  EXPECT_EQ(RowNamed("HD Incident")[Text::Permissions], "");
}

TEST_F(FormLoadersTest, AFailedSearchSaysSoAndEmptiesTheList) {
  FillEarlierRow();
  LoaderTarget target = Target();
  // Direct SQL is for administrators, so an ordinary user's search fails on the server.
  target.control = testing::UserControl("demo");
  EXPECT_EQ(LoadForms(target, "Display all forms").end, LoadEnd::Failed);
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(ui.statusLists.size(), 1u);
  // Forms Containing Data runs without the status list: a message says the search failed.
  EXPECT_EQ(LoadForms(target, "All regular forms with a record count > 0").end, LoadEnd::Failed);
  // One message after two failed loads: the first reported through the status list only.
  ASSERT_EQ(ui.messages.size(), 1u);
  // rfind from position 0 tests for a prefix, leaving the reason that follows free to vary.
  EXPECT_EQ(ui.messages[0].text.rfind("The search of Forms failed", 0), 0u);
}

TEST(FormStatementsTest, KeepTheirExactSpelling) {
  EXPECT_EQ(FormListStatement("Display-Only")->statement,
            "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
            "lastChanged FROM arschema WHERE schemaType = 4");
  EXPECT_TRUE(FormListStatement("All regular forms with a record count > 0")->countRecords);
  // The quote is doubled while the typed % stays a wildcard.
  EXPECT_EQ(FormsByNameStatement("O'Brien%"),
            "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
            "lastChanged FROM arschema WHERE name LIKE 'O''Brien%'");
  // The time is cut to its low 32 bits: 0x100000005 leaves 5.
  EXPECT_EQ(FormsModifiedSinceStatement(0x1'0000'0005),
            "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
            "lastChanged FROM arschema WHERE timestamp >= 5");
  // changeDiary is added at the end, so the columns before it keep their positions.
  EXPECT_EQ(*FormsTextStatement("Change History"),
            "SELECT name, schemaId, schemaType, numFields, numVuis, helpText, timestamp, "
            "lastChanged, changeDiary FROM arschema");
  // LIKE only narrows the candidates: '%Inciden%' also matches the alias Incident. Both property
  // columns are selected so that the whole value can be compared afterwards.
  EXPECT_EQ(FormsByAliasStatement("It's"),
            "SELECT b.name, b.schemaId, b.schemaType, b.numFields, b.numVuis, b.helpText, "
            "b.timestamp, b.lastChanged, a.propShort, a.propLong FROM field_dispprop a, arschema "
            "b WHERE (a.propShort LIKE '%It''s%' OR a.propLong LIKE '%It''s%') AND b.schemaId = "
            "a.schemaId ORDER BY b.name");
  // The 7 counts bytes, not letters: "ü" takes two in UTF-8.
  EXPECT_EQ(AliasPropertyPatterns("Müller").front(), "\\206\\4\\7\\Müller\\");
  EXPECT_EQ(FormRecordCountStatement("12"), "SELECT COUNT(C1) FROM T12");
}

}  // namespace
}  // namespace veltrane
