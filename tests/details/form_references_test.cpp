/*
 * Looks for the objects that refer to a form, such as workflow actions, join forms and table
 * fields, and checks the page that lists them. FindFormReferences runs a set of searches and
 * collects hits, then CrossReferencePage turns the hits into rows and drops duplicates. The demo
 * server supplies ordinary references, while a second server is filled with names chosen to
 * collide under loose matching. Failed searches are gathered in LoadFailures, so an empty result
 * can be told from an unreadable one.
 */
#include "details/form_references.h"

#include <gtest/gtest.h>

#include "arapi/ar_operations.h"
#include "support/demo_server_suite.h"

namespace veltrane {
namespace {

using testing::AdministratorControl;
using Rows = std::vector<std::vector<std::string>>;

// Forms whose names differ in an underscore, and active links that push to and set fields
// from them.
constexpr const char* kReferences = R"(begin form
  name : HD_Case
  type : 1
  begin field
    id : 8
    name : Short Description
    entry mode : 1
    begin limit
      data type : 4
    end
  end
end
begin form
  name : HDXCase
  type : 1
  begin field
    id : 8
    name : Short Description
    entry mode : 1
    begin limit
      data type : 4
    end
  end
end
begin form
  name : Lonely
  type : 1
end
begin form
  name : Shared Target
  type : 1
  begin field
    id : 8
    name : Short Description
    entry mode : 1
    begin limit
      data type : 4
    end
  end
end
begin active link
  name : One Name
  order : 1
  form : Lonely
  execute mask : 4
  begin action
    type : 7
    sample form : Shared Target
    begin push
      form : Shared Target
      field : 8
      value : "from the active link"
    end
  end
end
begin filter
  name : One Name
  order : 1
  form : Lonely
  operation mask : 4
  begin action
    type : 6
    sample form : Shared Target
    begin push
      form : Shared Target
      field : 8
      value : "from the filter"
    end
  end
end
begin active link
  name : Twice
  order : 1
  form : Lonely
  execute mask : 4
  begin action
    type : 7
    sample form : HD_Case
    begin push
      form : HD_Case
      field : 8
      value : "first"
    end
  end
  begin action
    type : 7
    sample form : HD_Case
    begin push
      form : HD_Case
      field : 8
      value : "second"
    end
  end
end
begin active link
  name : Push And Set
  order : 1
  form : HDXCase
  execute mask : 4
  begin action
    type : 7
    sample form : HD_Case
    begin push
      form : HD_Case
      field : 8
      value : $Short Description$
    end
  end
  begin action
    type : 2
    sample form : HD_Case
    begin set
      field : 8
      value : 'Short Description'
    end
  end
end
begin active link
  name : Other Form
  order : 1
  form : Lonely
  execute mask : 4
  begin action
    type : 7
    sample form : HDXCase
    begin push
      form : HDXCase
      field : 8
      value : "other"
    end
  end
end
begin form
  name : Alpha
  type : 1
  begin field
    id : 8
    name : Short Description
    entry mode : 1
    begin limit
      data type : 4
    end
  end
end
begin form
  name : AlphaX
  type : 1
  begin field
    id : 8
    name : Short Description
    entry mode : 1
    begin limit
      data type : 4
    end
  end
end
begin form
  name : Beta
  type : 1
end
begin form
  name : Alpha Owner
  type : 1
  begin field
    id : 536870960
    name : Alpha Rows
    data type : 33
    begin limit
      data type : 33
      table form : Alpha
    end
  end
end
begin form
  name : Beta Owner
  type : 1
  begin field
    id : 536870960
    name : Beta Rows
    data type : 33
    begin limit
      data type : 33
      table form : Beta
    end
  end
end
begin active link
  name : Push To Alpha
  order : 1
  form : Lonely
  execute mask : 4
  begin action
    type : 7
    sample form : Alpha
    begin push
      form : Alpha
      field : 8
      value : "a"
    end
  end
end
begin active link
  name : Push To AlphaX
  order : 1
  form : Lonely
  execute mask : 4
  begin action
    type : 7
    sample form : AlphaX
    begin push
      form : AlphaX
      field : 8
      value : "x"
    end
  end
end
begin filter
  name : Set From AlphaX
  order : 1
  form : HDXCase
  operation mask : 4
  begin action
    type : 4
    sample form : AlphaX
    begin set
      field : 8
      value : 'Short Description'
    end
  end
end
)";

class FormReferencesTest : public testing::DemoServerSuite {
 protected:
  // Hides the base suite's function of the same name, so that one has to be called explicitly, and
  // first, before the shared servers are used. The import runs once for the suite, and the tests
  // only read the result.
  static void SetUpTestSuite() {
    DemoServerSuite::SetUpTestSuite();
    testing::SharedDemoServer::Servers().CreateServer("references");
    arapi::ARControlStruct control = AdministratorControl("references");
    arapi::ARStatusList status;
    // A failed import prints the appended text of its first message, if there is one, which helps
    // to find the faulty block in the long definition text.
    ASSERT_EQ(arapi::ARImport(&control, kReferences, &status), arapi::AR_RETURN_OK)
        << (status.empty() ? "" : status.statusList.front().appendedText.value_or(""));
  }

  // Takes the same path as a finished page: search, then build. A failed search is reported here,
  // so the tests that call it can compare rows without checking failures themselves.
  static PageList Page(const std::string& server, const std::string& form) {
    LoadFailures failures;
    PageList page =
        CrossReferencePage(FindFormReferences(AdministratorControl(server), form, failures));
    EXPECT_TRUE(failures.empty()) << failures.StatusText();
    return page;
  }
};

TEST_F(FormReferencesTest, DemoFormsReferredToByWorkflowJoinsTablesAndMenus) {
  const PageList task = Page("demo", "HD Task");
  EXPECT_EQ(task.caption, "Objects that reference this form");
  EXPECT_EQ(task.table.columns, (std::vector<std::string>{"Reference Type", "Object Type",
                                                          "Object Name", "Object Form"}));
  // The whole list is compared, so the order counts as well: active links, then the filter, then
  // the table field.
  EXPECT_EQ(task.table.rows,
            (Rows{
                {"Action - Push Fields", "Active Link", "HD:Incident Escalate", "HD Incident"},
                {"Action - Push Fields", "Active Link", "HD:Incident Push Work Log", "HD Incident"},
                {"Action - Push Fields", "Filter", "HD:Incident Push Task", "HD Incident"},
                {"Table Field", "Field", "Related Tasks", "HD Incident"},
            }));
  const PageList incident = Page("demo", "HD Incident");
  std::vector<std::string> kinds;
  // Joins the reference type and the object name, leaving out the object type and form. Just two
  // entries are looked for, so other references to this form may come and go.
  for (const auto& row : incident.table.rows) kinds.push_back(row[0] + " / " + row[2]);
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), "Join Form / HD Incident Customer"), kinds.end());
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), "Action - Open Window / HD:Console Search"),
            kinds.end());
}

// Two pushes of one active link give one row; so do a push and a Set Fields of one active link,
// which shows the push found first. "HD_Case" does not find what names "HDXCase".
TEST_F(FormReferencesTest, OneRowPerObjectAndUnderscoresMatchThemselves) {
  LoadFailures failures;
  const auto hits = FindFormReferences(AdministratorControl("references"), "HD_Case", failures);
  // Hits are counted before duplicates go: two pushes from "Twice" plus a push and a set from
  // "Push And Set" make 4. The page below shows 2 rows, so the merging happens in
  // CrossReferencePage and not in the search.
  EXPECT_EQ(hits.size(), 4u);
  EXPECT_EQ(Page("references", "HD_Case").table.rows,
            (Rows{{"Action - Push Fields", "Active Link", "Twice", "Lonely"},
                  {"Action - Push Fields", "Active Link", "Push And Set", "HDXCase"}}));
  // "Push And Set" runs on HDXCase but writes to HD_Case, so it is no reference to HDXCase.
  // Running on a form does not count as referring to it.
  EXPECT_EQ(Page("references", "HDXCase").table.rows,
            (Rows{{"Action - Push Fields", "Active Link", "Other Form", "Lonely"}}));
}

// The duplicate rule keeps one row per object type and name: a filter and an active link of
// one name both show.
TEST_F(FormReferencesTest, AFilterAndAnActiveLinkOfOneNameBothShow) {
  EXPECT_EQ(Page("references", "Shared Target").table.rows,
            (Rows{{"Action - Push Fields", "Active Link", "One Name", "Lonely"},
                  {"Action - Push Fields", "Filter", "One Name", "Lonely"}}));
}

// Only the form's own references: not the workflow of a form whose name holds its name
// ("AlphaX"), nor another form's table field of the same id.
TEST_F(FormReferencesTest, AFormFindsNothingOfOtherFormsThatShareItsNameOrItsFieldIds) {
  // Alpha Owner and Beta Owner both use field id 536870960, so matching table fields by id without
  // their form would add "Beta Rows" here.
  EXPECT_EQ(Page("references", "Alpha").table.rows,
            (Rows{{"Action - Push Fields", "Active Link", "Push To Alpha", "Lonely"},
                  {"Table Field", "Field", "Alpha Rows", "Alpha Owner"}}));
  EXPECT_EQ(Page("references", "AlphaX").table.rows,
            (Rows{{"Action - Push Fields", "Active Link", "Push To AlphaX", "Lonely"},
                  {"Action - Set Fields", "Filter", "Set From AlphaX", "HDXCase"}}));
  // "Case" is the end of both HD_Case and HDXCase, so a search for any name containing it would
  // find rows.
  EXPECT_TRUE(Page("references", "Case").table.rows.empty());
}

TEST_F(FormReferencesTest, AFormNobodyNamesGivesAnEmptyPage) {
  // Several active links and a filter run on Lonely, yet none of them names it as a target.
  const PageList lonely = Page("references", "Lonely");
  EXPECT_TRUE(lonely.table.rows.empty());
  EXPECT_EQ(lonely.table.columns.size(), 4u);
  // The page is empty because nothing was found, not because a search failed.
  EXPECT_FALSE(lonely.unreadable);
}

TEST_F(FormReferencesTest, TheSearchesQuoteTheNameAndEscapeItsWildcards) {
  const auto searches = FormReferenceSearches("It's 100%_x");
  ASSERT_EQ(searches.size(), 10u);
  // Two kinds of escaping meet in this pattern. The quote is doubled for the SQL string, and the
  // name's own % and _ get a backslash so that LIKE takes them literally. The outer % signs stay
  // wildcards. In the C++ literal each backslash is written twice, so the statement holds
  // 100\%\_x.
  EXPECT_NE(searches[0].statement.find("LIKE '%(It''s 100\\%\\_x.%' ESCAPE '\\'"),
            std::string::npos)
      << searches[0].statement;
  // This search compares with "=", where % and _ mean nothing special. Only the quote is doubled,
  // since an added backslash would become part of the name and match nothing.
  EXPECT_NE(searches[7].statement.find("b.memberA = 'It''s 100%_x'"), std::string::npos);
  // -1 is not a column position, so code that reads formColumn must test for it before indexing a
  // row.
  EXPECT_EQ(searches[9].formColumn, -1);
  // Every search runs on the server as it stands.
  LoadFailures failures;
  // The hits are ignored: the point is that the awkward name leaves no statement with a syntax
  // error, which would appear in failures.
  FindFormReferences(AdministratorControl("demo"), "It's 100%_x", failures);
  EXPECT_TRUE(failures.empty()) << failures.StatusText();
}

TEST_F(FormReferencesTest, AFailingStatementIsKeptAndTheOthersStillRun) {
  LoadFailures failures;
  EXPECT_TRUE(FindFormReferences(AdministratorControl("nowhere"), "HD Task", failures).empty());
  // One failure for each of the ten searches, so the first error does not end the loop.
  EXPECT_EQ(failures.size(), 10u);
}

}  // namespace
}  // namespace veltrane
