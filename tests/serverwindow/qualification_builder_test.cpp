/*
 * Tests what the qualification builder offers for insertion: keywords, operator buttons and field
 * references. The first tests check fixed tables and text forms. The last one runs the generated
 * field statement against the demo server and examines the names it returns, with a scripted UI
 * collecting any status lists that an error would show.
 */
#include "serverwindow/qualification_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/ar/ar_access.h"
#include "common/ar/sql_cells.h"
#include "common/ui_port.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"

namespace veltrane {
namespace {

TEST(QualificationBuilder, KeywordsAndOperators) {
  const auto& keywords = QualificationKeywords();
  EXPECT_EQ(keywords.front(), "$APPLICATION$");
  EXPECT_EQ(keywords.back(), "$WEEKDAY$");
  // The set drops duplicates, so this counts 48 different keywords.
  EXPECT_EQ(std::set<std::string_view>(keywords.begin(), keywords.end()).size(), 48u);
  for (std::string_view keyword : keywords) {
    // The length test rules out "$" and "$$", which also begin and end with a dollar sign but name
    // nothing.
    EXPECT_TRUE(keyword.size() > 2 && keyword.front() == '$' && keyword.back() == '$') << keyword;
  }
  const auto& buttons = OperatorButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Ids run without a gap in table order, so a button's index is its id minus 1273; NULL at
    // index 18 has id 1291. A button added in the middle shifts the ids of all that follow.
    EXPECT_EQ(buttons[i].id, 1273 + static_cast<int>(i));
  }
  EXPECT_EQ(buttons[2].inserts, "\"");
  EXPECT_EQ(buttons[18].caption, "NULL");
  EXPECT_EQ(buttons[18].inserts, "$NULL$");
  EXPECT_EQ(buttons[19].caption, "External");
  EXPECT_EQ(buttons[19].inserts, "EXTERNAL()");
}

TEST(QualificationBuilder, FieldReferences) {
  EXPECT_EQ(FieldReference("Status", "'"), "'Status'");
  // Without a delimiter the reference falls back to dollar signs.
  EXPECT_EQ(FieldReference("Status", ""), "$Status$");
  EXPECT_EQ(FieldDelimiter(""), "$");
}

class QualificationFields : public testing::DemoServerSuite {};

// The statement lists the fields a qualification compares, by name, without attachments, trim,
// control and panel fields; a quote in the form name cannot end its text early.
TEST_F(QualificationFields, StatementListsComparableFields) {
  testing::ScriptedUi ui;
  // Installed after ui is built and removed before it is destroyed, because it refers to ui.
  ScopedUi installed(ui);
  arapi::ARValueListList rows;
  ASSERT_EQ(RunSQL(QualificationFieldsSql("HD Incident"), &rows,
                   testing::AdministratorControl("demo"), {}, true),
            1);
  std::vector<std::string> names;
  for (int row = 0; row < static_cast<int>(rows.numItems()); ++row) {
    names.push_back(GetSQLText(row, 0, rows));
  }
  // The order is compared byte by byte, so capitals come before small letters.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_NE(std::find(names.begin(), names.end(), "Status"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Short Description"), names.end());
  for (const char* noValue : {"Attachments", "Screenshot", "Line", "Escalate", "Details"}) {
    EXPECT_EQ(std::find(names.begin(), names.end(), noValue), names.end()) << noValue;
  }
  EXPECT_TRUE(ui.statusLists.empty());

  // If the first quote ended the name, '1' = '1' would hold for every row and fields would be
  // listed. Success with no rows shows that the whole string was compared as one form name.
  ASSERT_EQ(RunSQL(QualificationFieldsSql("x' OR '1' = '1"), &rows,
                   testing::AdministratorControl("demo"), {}, true),
            1);
  EXPECT_EQ(rows.numItems(), 0u);
  EXPECT_TRUE(ui.statusLists.empty());
}

}  // namespace
}  // namespace veltrane
