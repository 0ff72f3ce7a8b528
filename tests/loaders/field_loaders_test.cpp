/*
 * Runs the field searches against a demo server and compares the resulting list with expected
 * texts or with direct queries on the same database. A search fills the shared list, reports
 * trouble through the recorded messages and counts the work it does, and the tests read all three.
 * Special cases come from a second server built from a small form definition. The last tests need
 * no server: they check the code-to-word functions and the exact SQL that the searches send.
 */
#include "loaders/field_loaders.h"

#include <gtest/gtest.h>

#include <set>

#include "arserver/definition_text.h"
#include "arserver/user_directory.h"
#include "loaders/field_code_texts.h"
#include "loaders/field_lookups.h"
#include "loaders/field_statements.h"
#include "support/loader_fixture.h"
#include "support/sample_definitions.h"

namespace veltrane {
namespace {

using testing::DemoLoaderTest;
namespace Column = FieldListColumn;

// A form whose fields cover what the demo does not: view and change permissions side by side,
// a character field without a length, one whose details row is gone.
constexpr const char* kFieldForms = R"(# Veltrane definition text 1
begin form
  name : Field Cases
  begin field
    id : 1
    name : Request ID
    entry mode : 3
  end
  begin field
    id : 536870920
    name : Both Permissions
    begin permission
      group : 1000
      access : 1
    end
    begin permission
      group : 1001
      access : 2
    end
    begin limit
      data type : 4
      max length : 40
      qbe match : 1
    end
  end
  begin field
    id : 536870921
    name : No Length
  end
  begin field
    id : 536870922
    name : No Details
  end
end
)";

class FieldLoadersTest : public DemoLoaderTest {
 protected:
  // Set in the constructor, so it is in place before a test body builds its target or starts a
  // search.
  FieldLoadersTest() { objectType = ObjectType::Fields; }

  // The row of the field on the form (fails the test when there is none).
  std::vector<std::string> RowOf(const std::string& field, const std::string& form) const {
    // The name alone is not enough to find a row, since a field such as Request ID appears once
    // for each form that has it.
    for (int row = 0; row < list.RowCount(); ++row) {
      if (list.CellText(row, Column::Name) == field && list.CellText(row, Column::Form) == form)
        return list.RowCells(row);
    }
    ADD_FAILURE() << "no row " << field << " on " << form;
    // ADD_FAILURE marks the test as failed but lets it run on, so a row of twelve blank cells is
    // returned and callers can still index it by column.
    return std::vector<std::string>(12);
  }

  // Repeated texts fold into one, so a test that cares how many rows there are has to check
  // RowCount as well.
  std::set<std::string> ColumnTexts(int column) const {
    std::set<std::string> texts;
    for (int row = 0; row < list.RowCount(); ++row) texts.emplace(list.CellText(row, column));
    return texts;
  }

  // A server "fields" holding kFieldForms and the demo's groups, with No Details' row of
  // character details removed.
  LoaderTarget FieldCasesTarget() {
    auto& servers = testing::SharedDemoServer::Servers();
    // A server file left by an earlier run would already hold the groups and the form, so it is
    // removed before the server is created.
    std::filesystem::remove(servers.ServerFile("fields"));
    auto store = servers.CreateServer("fields");
    arapi::ARStatusList status;
    // The definition names its groups by number only; these two calls supply the names that the
    // permission texts show for 1000 and 1001.
    EXPECT_TRUE(arserver::AddGroup(store->Db(), 1000, "Help Desk Staff",
                                   arapi::AR_GROUP_TYPE_CHANGE, &status));
    EXPECT_TRUE(arserver::AddGroup(store->Db(), 1001, "Help Desk Managers",
                                   arapi::AR_GROUP_TYPE_CHANGE, &status));
    EXPECT_TRUE(arserver::ImportDefinitionText(store->Db(), kFieldForms, &status));
    // Has to follow the import, which creates the field. The field itself stays listed, so a
    // missing details row can be told apart from a details row without a length.
    EXPECT_TRUE(store->Db().Execute("DELETE FROM field_char WHERE fieldId = 536870922"));
    LoaderTarget target = Target();
    // Only the connection changes; the list, messages and counters of the fixture's usual target
    // stay in use.
    target.control = testing::AdministratorControl("fields");
    return target;
  }
};

TEST_F(FieldLoadersTest, AllListsEveryFieldOfEveryFormButFifteen) {
  EXPECT_EQ(LoadFields(Target(), "All", "").end, LoadEnd::Listed);
  // The list has one row per field and form, as the field table does, so the two counts can be
  // compared directly.
  EXPECT_EQ(list.RowCount(),
            static_cast<int>(Query("SELECT fieldId FROM field WHERE fieldId != 15").size()));
  EXPECT_FALSE(ColumnTexts(Column::Id).contains("15"));
  const auto assigned = RowOf("Assigned To", "HD Incident");
  // Stops the test here if the row is too short, before the cells are indexed.
  ASSERT_EQ(assigned.size(), 12u);
  EXPECT_EQ(assigned[Column::Id], "4");
  EXPECT_EQ(assigned[Column::Type], "Character");
  EXPECT_EQ(assigned[Column::QbeMatch], "Equal");
  EXPECT_EQ(assigned[Column::MaxLength], "254");
  EXPECT_EQ(assigned[Column::Menu], "HD Staff Menu");
  EXPECT_EQ(assigned[Column::ModifiedBy], "Demo");
  const auto status = RowOf("Status", "HD Incident");
  EXPECT_EQ(status[Column::Type], "Selection");
  EXPECT_EQ(status[Column::EntryMode], "Required");
  EXPECT_EQ(status[Column::Permissions], "Public (View); Help Desk Staff (Change)");
  // These three columns come from the character details, so a selection field leaves them blank.
  for (int column : {Column::QbeMatch, Column::MaxLength, Column::Menu}) {
    EXPECT_EQ(status[column], "") << column;
  }
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(FieldLoadersTest, AFieldIdOfSeveralFormsHasEachFormsOwnDetails) {
  // Field 1 exists on many forms with different lengths, 31 on one and 15 on others. Details
  // matched by field id without the form would give some rows the wrong length.
  LoadFieldsById(Target(), "1");
  EXPECT_EQ(list.RowCount(),
            static_cast<int>(Query("SELECT schemaId FROM field WHERE fieldId = 1").size()));
  EXPECT_EQ(RowOf("Request ID", "HD Incident Customer")[Column::MaxLength], "31");
  EXPECT_EQ(RowOf("Request ID", "HD Incident")[Column::MaxLength], "15");
  EXPECT_EQ(RowOf("Request ID", "HD Task")[Column::MaxLength], "15");

  // With View By the main statement is restricted on b.schemaId, the details too.
  const std::string clause = "((schemaId = " + FormId("HD Incident Customer") +
                             ") OR (schemaId = " + FormId("HD Task") + "))";
  LoadFieldsById(Target(clause), "1");
  EXPECT_EQ(ColumnTexts(Column::Form), (std::set<std::string>{"HD Incident Customer", "HD Task"}));
  EXPECT_EQ(RowOf("Request ID", "HD Incident Customer")[Column::MaxLength], "31");
  EXPECT_EQ(RowOf("Request ID", "HD Task")[Column::MaxLength], "15");
}

TEST_F(FieldLoadersTest, DataFieldsOnlyLeavesOutDisplayAndLayoutFields) {
  LoadFields(Target(), "Field Type", "DATA Fields Only");
  // An empty list would pass the "does not contain" checks below without proving anything.
  ASSERT_GT(list.RowCount(), 0);
  // Display is entry mode 4, which the statement for this choice excludes with fOption != 4.
  EXPECT_FALSE(ColumnTexts(Column::EntryMode).contains("Display"));
  const std::set<std::string> types = ColumnTexts(Column::Type);
  for (const char* layout : {"Trim", "Control", "Table", "Column", "Panel", "Panel Holder",
                             "Attachment Pool", "View", "Flashboards"}) {
    EXPECT_FALSE(types.contains(layout)) << layout;
  }
  for (const char* data : {"Character", "Integer", "Date/Time", "Selection"}) {
    EXPECT_TRUE(types.contains(data)) << data;
  }
}

TEST_F(FieldLoadersTest, AFieldTypeCaptionSelectsItsCode) {
  // The caption to choose and the word in the Type column differ: "Button" selects datatype 32,
  // which the list shows as "Control".
  LoadFields(Target(), "Field Type", "Button");
  ASSERT_GT(list.RowCount(), 0);
  EXPECT_EQ(ColumnTexts(Column::Type), std::set<std::string>{"Control"});
  EXPECT_EQ(list.RowCount(),
            static_cast<int>(Query("SELECT fieldId FROM field WHERE datatype = 32").size()));
  // The planted row shows that a search without results really empties the list.
  FillEarlierRow();
  EXPECT_EQ(LoadFields(Target(), "Field Type", "No Such Type").end, LoadEnd::NoRows);
  EXPECT_EQ(list.RowCount(), 0);
}

TEST_F(FieldLoadersTest, CharacterDetailsAndPermissionTexts) {
  const LoaderTarget target = FieldCasesTarget();
  // The pattern "%" matches every name, so one search brings in all the special-case fields.
  LoadFieldsByName(target, "%");
  const auto both = RowOf("Both Permissions", "Field Cases");
  // Access 1 reads as View and access 2 as Change, and the groups are joined with "; ".
  EXPECT_EQ(both[Column::Permissions], "Help Desk Staff (View); Help Desk Managers (Change)");
  // The column must agree with the single-field lookup, so a change to the wording in one place
  // has to reach the other.
  EXPECT_EQ(both[Column::Permissions],
            GetFieldPermissions(target.control, "Field Cases", 536870920));
  EXPECT_EQ(both[Column::QbeMatch], "Anywhere");
  EXPECT_EQ(both[Column::MaxLength], "40");
  // This field has a details row with no length in it, which reads "n/a". Without a details row
  // the length is blank and the match reads "Unknown", as checked next.
  EXPECT_EQ(RowOf("No Length", "Field Cases")[Column::MaxLength], "n/a");
  const auto noDetails = RowOf("No Details", "Field Cases");
  EXPECT_EQ(noDetails[Column::QbeMatch], "Unknown");
  EXPECT_EQ(noDetails[Column::MaxLength], "");
  EXPECT_EQ(noDetails[Column::Menu], "");
}

TEST_F(FieldLoadersTest, TextSearchesIgnoreCase) {
  LoadFieldsByText(Target(), "Change History", "label CHANGED to");
  EXPECT_EQ(ColumnTexts(Column::Name), std::set<std::string>{"Short Description"});
  // The set above folds equal names, so the row count shows that the field was found three times.
  EXPECT_EQ(list.RowCount(), 3);
  EXPECT_EQ(ColumnTexts(Column::Type), std::set<std::string>{"Character"});
  LoadFieldsByText(Target(), "Help Text", "THE NUMBER THE SERVER");
  EXPECT_EQ(ColumnTexts(Column::Name), std::set<std::string>{"Request ID"});

  // A failure of the text search, which runs without the status list, says so.
  FillEarlierRow();
  LoaderTarget refused = Target();
  // A user's connection in place of the administrator's makes the statement fail.
  refused.control = testing::UserControl("demo");
  EXPECT_EQ(LoadFieldsByText(refused, "Help Text", "x").end, LoadEnd::Failed);
  EXPECT_TRUE(ui.statusLists.empty());
  ASSERT_EQ(ui.messages.size(), 1u);
  // rfind with start position 0 can match only at the beginning, so this checks the opening words
  // and leaves the rest of the message free.
  EXPECT_EQ(ui.messages[0].text.rfind("The search of Fields failed", 0), 0u);
  EXPECT_TRUE(Names().empty());
}

TEST_F(FieldLoadersTest, TypedTextReachesTheServerSafely) {
  // NoRows rather than Failed shows that the statement ran, so the apostrophe did not end the
  // quoted text early.
  EXPECT_EQ(LoadFieldsModifiedBy(Target(), "O'Brien").end, LoadEnd::NoRows);
  // The percent sign keeps its meaning as a wildcard while the rest of the text is quoted.
  LoadFieldsByName(Target(), "Assigned%");
  EXPECT_EQ(ColumnTexts(Column::Name), std::set<std::string>{"Assigned To"});
  for (const char* text : {"abc", "1.5", "4 OR 1=1"}) {
    FillEarlierRow();
    // Clears the messages of the previous pass, so that the count of one below belongs to this
    // text alone.
    ui.ClearRecords();
    EXPECT_EQ(LoadFieldsById(Target(), text).end, LoadEnd::Refused) << text;
    // A refused search leaves the list as it was, unlike a failed one or one without rows, which
    // empty it.
    EXPECT_EQ(Names(), std::vector<std::string>{"Earlier Row"});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kFieldIdNotWholeNumber);
  }
  EXPECT_TRUE(ui.statusLists.empty());
}

TEST_F(FieldLoadersTest, ModifiedSinceListsTheLaterChanges) {
  // The given second itself counts as changed: the comparison query uses >=.
  LoadFieldsModifiedSince(Target(), 1700000001);
  EXPECT_EQ(list.RowCount(),
            static_cast<int>(
                Query("SELECT fieldId FROM field WHERE fieldId != 15 AND timestamp >= 1700000001")
                    .size()));
}

TEST_F(FieldLoadersTest, HiddenCostlyColumnsCostNothing) {
  // Hiding the match column is enough to skip the query for character details, and hiding the
  // permissions skips the reading of groups. That leaves the main statement as the only one.
  HideColumn(Column::QbeMatch);
  HideColumn(Column::Permissions);
  LoadFields(Target(), "All", "");
  EXPECT_EQ(counts.statements, 1);
  EXPECT_EQ(counts.groupListReads, 0);
  EXPECT_EQ(counts.objectReads, 0);
  const auto assigned = RowOf("Assigned To", "HD Incident");
  // Menu is not hidden here, yet it is blank, because its text comes from the skipped details
  // query. The full listing shows "HD Staff Menu" for the same field.
  EXPECT_EQ(assigned[Column::Menu], "");
  EXPECT_EQ(assigned[Column::Permissions], "");
}

// Codes without a word, such as 0 and -1, read "Unknown", while an empty length reads "n/a" and
// any other length tried passes through unchanged.
TEST(FieldCodeTextsTest, CodesAsWords) {
  EXPECT_EQ(EntryModeText(1), "Required");
  EXPECT_EQ(EntryModeText(4), "Display");
  EXPECT_EQ(EntryModeText(0), "Unknown");
  EXPECT_EQ(QbeMatchText(2), "Leading");
  EXPECT_EQ(QbeMatchText(-1), "Unknown");
  EXPECT_EQ(MaxLengthText(""), "n/a");
  EXPECT_EQ(MaxLengthText("254"), "254");
}

TEST(FieldStatementsTest, KeepTheirExactSpelling) {
  // The trailing %s is the place where the View By condition is put in before sending, so each
  // list statement must keep it at the end of its WHERE clause.
  EXPECT_EQ(FieldListStatement("All", ""),
            "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
            "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE a.fieldId != 15 AND "
            "b.schemaId = a.schemaId %s");
  EXPECT_EQ(FieldListStatement("Field Type", "DATA Fields Only"),
            "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
            "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
            "a.schemaId AND a.fOption != 4 AND a.datatype != 37 AND a.datatype != 31 AND "
            "a.datatype != 32 AND a.datatype != 33 AND a.datatype != 34 AND a.datatype != 35 AND "
            "a.datatype != 36 AND a.datatype != 42 AND a.datatype != 43 AND a.fieldId != 15 %s");
  // The apostrophe is doubled inside the SQL literal, so O'B% arrives as a single text.
  EXPECT_EQ(FieldsByNameStatement("O'B%"),
            "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
            "b.name, a.lastChanged, a.schemaId FROM field a, arschema b WHERE b.schemaId = "
            "a.schemaId AND a.fieldName LIKE 'O''B%' AND a.fieldId != 15 %s");
  // The searched column is added as the last one, after the columns every field list reads, so
  // their positions do not shift. The typed text is not part of this statement.
  EXPECT_EQ(*FieldsTextStatement("Change History"),
            "SELECT a.fieldName, a.fieldId, a.datatype, a.helpText, a.fOption, a.timestamp, "
            "b.name, a.lastChanged, a.schemaId, a.changeDiary FROM field a, arschema b WHERE "
            "a.fieldId != 15 AND b.schemaId = a.schemaId %s");
  // Takes the field ids, the form ids and the View By condition separately. It reads a single
  // table, so the condition names schemaId without an alias.
  EXPECT_EQ(FieldCharDetailsStatement("1, 4", "12", "AND ((schemaId = 12))"),
            "SELECT schemaId, fieldId, maxLength, qbeMatchOp, charMenu FROM field_char WHERE "
            "fieldId IN (1, 4) AND schemaId IN (12) AND ((schemaId = 12))");
}

}  // namespace
}  // namespace veltrane
