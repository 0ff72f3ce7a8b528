// Searching fields in a server window logged in to the demo server: every field with its
// character details, then a Name pattern.

#include <wx/textctrl.h>

#include "app/ui/main_frame.h"
#include "common/list/list_model.h"
#include "resources/ids.h"
#include "serverwindow/ui/search_bar.h"
#include "support/gui_testing.h"
#include "support/search_window.h"

namespace veltrane {
namespace {

using FieldSearchTest = gui::SearchWindowTest;

TEST_F(FieldSearchTest, FieldsAreListedWithTheirDetails) {
  Select("Fields", ObjectType::Fields);
  Criterion(ids::kCriterionAll);
  PressSearch();
  ListModel& fields = Results(ObjectType::Fields);
  ASSERT_GT(fields.RowCount(), 50);
  EXPECT_EQ(CountPane(), "Fields: " + std::to_string(fields.RowCount()));
  EXPECT_EQ(fields.CellText(0, 0), "Amount");
  gui::Settle(300);
  gui::SaveScreenshot(gui::MainFrame(), "field_search");

  Criterion(ids::kCriterionName);
  bar->searchEdit->ChangeValue("Assigned To");
  PressSearch();
  ASSERT_EQ(fields.RowCount(), 3);
  for (int row = 0; row < fields.RowCount(); ++row) {
    EXPECT_EQ(fields.CellText(row, 6), "HD Staff Menu");
    EXPECT_EQ(fields.CellText(row, 4), "Equal");
  }
  EXPECT_EQ(CountPane(), "Fields: 3");
}

}  // namespace
}  // namespace veltrane
