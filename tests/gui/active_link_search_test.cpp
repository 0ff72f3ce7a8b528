// Searching active links in a server window logged in to the demo server: the search button
// with "All", a Name pattern and Execute On through its dialog, the rows and columns of the
// list and the count pane.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <algorithm>

#include "app/ui/main_frame.h"
#include "common/list/list_model.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/object_types.h"
#include "serverwindow/result_columns.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/child_status_bar.h"
#include "serverwindow/ui/execute_on_dialogs.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "support/details_windows.h"
#include "support/gui_testing.h"
#include "support/search_window.h"

// Drives the search bar of a server window and checks that the result model, the list control and
// the count pane agree. The fixture selects Active Links, then each test sets a criterion, presses
// search and reads the outcome. With Execute On, the press opens a modal dialog, so it runs inside
// wxTEST_DIALOG, which answers the dialog and fails if it does not appear.
VELTRANE_EXPECT_MODAL(veltrane::ExecuteMask);

namespace veltrane {
namespace {

class ActiveLinkSearchTest : public gui::SearchWindowTest {
 protected:
  void SetUp() override {
    SearchWindowTest::SetUp();
    Select("Active Links", ObjectType::ActiveLinks);
  }

  // These overloads hide the base methods of the same name, so the calls that take an object type
  // must be qualified with the base class.
  ListModel& Results() { return SearchWindowTest::Results(ObjectType::ActiveLinks); }
  ModelListCtrl* ResultList() { return frame->ResultsView()->List(ObjectType::ActiveLinks); }
  std::vector<std::string> Names() { return SearchWindowTest::Names(ObjectType::ActiveLinks); }
};

TEST_F(ActiveLinkSearchTest, AllListsEveryActiveLinkWithItsColumns) {
  Criterion(ids::kCriterionAll);
  PressSearch();
  // Asserted because row 0 is read below. The model count and the control's item count are checked
  // separately, since the control could lag behind the model.
  ASSERT_EQ(Results().RowCount(), 41);
  EXPECT_EQ(CountPane(), "Active Links: 41");
  EXPECT_EQ(ResultList()->GetItemCount(), 41);
  ASSERT_EQ(Results().ColumnCount(), 14);
  for (int column = 0; column < 14; ++column) {
    EXPECT_EQ(Results().Column(column).caption, ResultListHeaders(ObjectType::ActiveLinks)[column]);
    EXPECT_TRUE(Results().IsColumnShown(column)) << column;
  }
  EXPECT_EQ(Results().CellText(0, 0), "HD:Console Clear");
  EXPECT_EQ(FromWx(ResultList()->GetItemText(0, 0)), "HD:Console Clear");
  gui::Settle(300);
  gui::SaveScreenshot(gui::MainFrame(), "active_link_search");
}

TEST_F(ActiveLinkSearchTest, NameTakesTheTypedPattern) {
  Criterion(ids::kCriterionName);
  // ChangeValue sends no text event, so the search has to read the pattern from the box when the
  // button is pressed. The % stands for any run of characters.
  bar->searchEdit->ChangeValue("HD:Console%");
  PressSearch();
  EXPECT_EQ(Names(), (std::vector<std::string>{"HD:Console Clear", "HD:Console Search"}));
  EXPECT_EQ(CountPane(), "Active Links: 2");
  EXPECT_EQ(Results().CellText(1, 6), "Search");  // the Button column
}

TEST_F(ActiveLinkSearchTest, ExecuteOnAsksForTheSettingsAndNamesThem) {
  Criterion(ids::kCriterionExecuteOn);
  wxTEST_DIALOG(
      PressSearch(), wxExpectModal<ExecuteMask>(0, [](ExecuteMask* dialog) {
        // Window Open is ticked first, yet the text expected below starts with Button: the names
        // follow a fixed order, not the order of ticking.
        dynamic_cast<wxCheckBox*>(dialog->FindWindow(ids::kExecWindowOpen))->SetValue(true);
        dynamic_cast<wxCheckBox*>(dialog->FindWindow(ids::kExecButtonMenuItem))->SetValue(true);
        return wxID_OK;
      }));
  EXPECT_EQ(FromWx(bar->searchEdit->GetValue()), "Button, Window Open");
  EXPECT_EQ(bar->Criteria(ObjectType::ActiveLinks).executeOnText, "Button, Window Open");
  // Keeps the loop below from passing on an empty list. Its check on column 6 means that a link
  // with Window Open but no button must not be listed.
  ASSERT_GT(Results().RowCount(), 0);
  for (int row = 0; row < Results().RowCount(); ++row) {
    EXPECT_FALSE(Results().CellText(row, 6).empty()) << Results().CellText(row, 0);
  }
  EXPECT_EQ(CountPane(), "Active Links: " + std::to_string(Results().RowCount()));

  // Cancel runs no search: the list stays, the count is written again.
  const int rows = Results().RowCount();
  wxTEST_DIALOG(PressSearch(), wxExpectModal<ExecuteMask>(wxID_CANCEL));
  EXPECT_EQ(Results().RowCount(), rows);
  EXPECT_EQ(CountPane(), "Active Links: " + std::to_string(rows));

  // No box checked: the active links without execute-on settings.
  wxTEST_DIALOG(PressSearch(), wxExpectModal<ExecuteMask>(wxID_OK));
  EXPECT_EQ(FromWx(bar->searchEdit->GetValue()), "None");
  const std::vector<std::string> none = Names();
  // Looks for one known link and leaves room for others that have no settings either.
  EXPECT_NE(std::find(none.begin(), none.end(), "HD:Guide Step"), none.end());
}

}  // namespace
}  // namespace veltrane
