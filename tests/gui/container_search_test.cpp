// Searching applications and guides in a server window logged in to the demo server.

#include <wx/textctrl.h>

#include "app/ui/main_frame.h"
#include "common/list/list_model.h"
#include "resources/ids.h"
#include "serverwindow/ui/search_bar.h"
#include "support/gui_testing.h"
#include "support/search_window.h"

namespace veltrane {
namespace {

using ContainerSearchTest = gui::SearchWindowTest;

// Runs two searches in one server window, first for all applications and then for guides under the
// empty-guides criterion, and compares the names, the count pane and one cell with the demo
// server's objects.
TEST_F(ContainerSearchTest, ApplicationsAreListedWithTheirColumns) {
  Select("Applications", ObjectType::Applications);
  Criterion(ids::kCriterionAll);
  PressSearch();
  EXPECT_EQ(Names(ObjectType::Applications),
            (std::vector<std::string>{"HD Asset Tracking", "HD Help Desk"}));
  EXPECT_EQ(CountPane(), "Applications: 2");
  // Row and column count from zero, so this is the second cell of HD Help Desk.
  EXPECT_EQ(Results(ObjectType::Applications).CellText(1, 1), "Help Desk");
  gui::Settle(300);
  gui::SaveScreenshot(gui::MainFrame(), "application_search");

  Select("Active Link Guides", ObjectType::ActiveLinkGuides);
  Criterion(ids::kCriterionEmptyGuides);
  PressSearch();
  // Comparing the whole list also fails when a guide that does not match is listed.
  EXPECT_EQ(Names(ObjectType::ActiveLinkGuides), std::vector<std::string>{"HD Empty Guide"});
  EXPECT_EQ(CountPane(), "Active Link Guides: 1");
}

}  // namespace
}  // namespace veltrane
