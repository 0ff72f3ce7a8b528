// The details windows: the openers, the shared frame with its tree, Name edit and page stack,
// and Close.

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <vector>

#include "app/ui/main_frame.h"
#include "app/ui/veltrane_app.h"
#include "common/ui/document_windows.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "details/ui/details_openers.h"
#include "details/ui/details_view.h"
#include "details/ui/pp_help.h"
#include "details/ui/pp_permissions.h"
#include "resources/ids.h"
#include "support/details_windows.h"
#include "support/gui_testing.h"
#include "support/test_server.h"

namespace veltrane {
namespace {

DetailsView* ViewOf(wxDocument* doc) { return dynamic_cast<DetailsView*>(doc->GetFirstView()); }

DetailsView* OnlyView(DetailsKind kind) {
  const std::vector<wxDocument*> docs = gui::DetailsDocumentsOf(kind);
  return docs.size() == 1 ? ViewOf(docs.front()) : nullptr;
}

class DetailsFrameTest : public gui::WindowsClosedTest {
 protected:
  static void SetUpTestSuite() { gui::UseDemoServer("demo"); }
};
using gui::PressDetailsClose;

TEST_F(DetailsFrameTest, OpenerTitlesTheWindowAndShowsTheFirstPage) {
  wxTEST_DIALOG(OpenFilterDetails(testing::AdministratorControl("demo"), "HD:O'Brien's Review"),
                gui::ExpectMessageBox("Unable to open the selected item.", wxOK, wxICON_WARNING));
  gui::Settle();
  EXPECT_TRUE(gui::DetailsDocumentsOf(DetailsKind::Filter).empty());  // no such filter
  OpenFilterDetails(testing::AdministratorControl("demo"), "HD:Incident Set Defaults");
  DetailsView* view = OnlyView(DetailsKind::Filter);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(FromWx(view->GetDocument()->GetTitle()),
            "Filter: [HD:Incident Set Defaults] on [demo]");
  EXPECT_EQ(FromWx(view->GetFrame()->GetLabel()), "Filter: [HD:Incident Set Defaults] on [demo]");
  EXPECT_EQ(view->TreeItems(),
            (std::vector<std::string>{"General", "Actions", "Change History", "Help Text"}));
  EXPECT_EQ(view->CurrentPage(), 0);
  EXPECT_EQ(view->NameText(), "HD:Incident Set Defaults");
  EXPECT_TRUE(view->GetFrame()->IsShown());

  view->SelectTreeItem("Help Text");
  EXPECT_EQ(view->CurrentPage(), 3);
  EXPECT_TRUE(view->Page(3)->IsShown());
  EXPECT_FALSE(view->Page(0)->IsShown());
  view->SelectTreeItem("Help Text");  // the same item again keeps its page
  EXPECT_EQ(view->CurrentPage(), 3);
  view->SelectTreeItem("Actions");
  EXPECT_EQ(view->CurrentPage(), 1);
}

// The pages' long texts are filled while their edits are frozen: once the page shows, the edit
// is thawed and draws the text, which it reads before as after.
TEST_F(DetailsFrameTest, AHelpTextShowsWhenItsPageShows) {
  OpenActiveLinkDetails(testing::AdministratorControl("demo"), "HD:Incident Closed Read Only");
  DetailsView* view = OnlyView(DetailsKind::ActiveLink);
  ASSERT_NE(view, nullptr);
  auto* help = dynamic_cast<wxTextCtrl*>(view->HelpPage()->FindWindow(ids::kHelpText));
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(view->HelpPage()->IsShown());
  EXPECT_EQ(FromWx(help->GetValue()), "A closed incident keeps its resolution.");
  view->SelectTreeItem("Help Text");
  EXPECT_TRUE(view->HelpPage()->IsShownOnScreen());
  EXPECT_FALSE(help->IsFrozen());
  EXPECT_TRUE(gui::DrawsOnItsBackground(help, 6));
  EXPECT_EQ(FromWx(help->GetValue()), "A closed incident keeps its resolution.");
  gui::SaveScreenshot(gui::MainFrame(), "details_help_text");
}

// The keyboard starts in the category tree, on the category of the page that shows.
TEST_F(DetailsFrameTest, ANewWindowHasTheFocusInItsTreeOnTheShownCategory) {
  OpenFilterDetails(testing::AdministratorControl("demo"), "HD:Incident Set Defaults");
  DetailsView* filter = OnlyView(DetailsKind::Filter);
  ASSERT_NE(filter, nullptr);
  auto* tree = dynamic_cast<wxTreeCtrl*>(filter->InitialFocus());
  ASSERT_NE(tree, nullptr);
  gui::Settle(200);
  EXPECT_EQ(wxWindow::FindFocus(), tree);
  ASSERT_TRUE(tree->GetSelection().IsOk());
  EXPECT_EQ(FromWx(tree->GetItemText(tree->GetSelection())), "General");

  OpenFieldDetails(testing::AdministratorControl("demo"), "Status", "7", "HD Incident");
  DetailsView* field = OnlyView(DetailsKind::Field);
  ASSERT_NE(field, nullptr);
  tree = dynamic_cast<wxTreeCtrl*>(field->InitialFocus());
  ASSERT_NE(tree, nullptr);
  gui::Settle(200);
  EXPECT_EQ(wxWindow::FindFocus(), tree);
  EXPECT_EQ(FromWx(tree->GetItemText(tree->GetSelection())), "Change History");
  EXPECT_EQ(field->CurrentPage(), 1);
}

TEST_F(DetailsFrameTest, FieldAndMenuWindowsOpenOnChangeHistory) {
  OpenFieldDetails(testing::AdministratorControl("demo"), "Status", "7", "HD Incident");
  DetailsView* field = OnlyView(DetailsKind::Field);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(FromWx(field->GetDocument()->GetTitle()),
            "Field: [Status] Form [HD Incident] on [demo]");
  EXPECT_EQ(field->CurrentPage(), 1);
  OpenMenuDetails(testing::AdministratorControl("demo"), "HD Staff Menu", "Character");
  DetailsView* menu = OnlyView(DetailsKind::Menu);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->TreeItems(), (std::vector<std::string>{"Change History", "Help Text"}));
  EXPECT_EQ(menu->CurrentPage(), 0);
}

// Every window reads its object, so the windows are of the demo's objects.
TEST_F(DetailsFrameTest, SameTitleBringsTheOpenWindowForward) {
  OpenEscalationDetails(testing::AdministratorControl("demo"), "HD:Close Resolved Tasks");
  OpenFilterDetails(testing::AdministratorControl("demo"), "HD:Incident Set Defaults");
  OpenEscalationDetails(testing::AdministratorControl("demo"), "HD:Close Resolved Tasks");
  ASSERT_EQ(gui::DetailsDocumentsOf(DetailsKind::Escalation).size(), 1u);
  EXPECT_EQ(gui::MainFrame()->GetActiveChild(),
            gui::DetailsDocumentsOf(DetailsKind::Escalation).front()->GetFirstView()->GetFrame());
  OpenEscalationDetails(testing::AdministratorControl("demo"), "HD:O'Brien's Review");
  EXPECT_EQ(gui::DetailsDocumentsOf(DetailsKind::Escalation).size(), 2u);
  PressDetailsClose(ViewOf(gui::DetailsDocumentsOf(DetailsKind::Escalation).front()));
  PressDetailsClose(ViewOf(gui::DetailsDocumentsOf(DetailsKind::Filter).front()));

  // Action 0 and Else action 1000 of one object share the title and so the window.
  const std::string al = "HD:Incident Closed Read Only";
  OpenMessageDetails(testing::AdministratorControl("demo"), al, "Active Link", 0);
  OpenMessageDetails(testing::AdministratorControl("demo"), al, "Active Link", 1000);
  EXPECT_EQ(gui::DetailsDocumentsOf(DetailsKind::Message).size(), 1u);
  OpenMessageDetails(testing::AdministratorControl("demo"), al, "Active Link", 1001);
  EXPECT_EQ(gui::DetailsDocumentsOf(DetailsKind::Message).size(), 2u);
}

TEST_F(DetailsFrameTest, CloseClosesEveryWindowOfTheKindOnly) {
  const std::string al = "HD:Incident Closed Read Only";
  OpenMessageDetails(testing::AdministratorControl("demo"), al, "Active Link", 0);
  OpenMessageDetails(testing::AdministratorControl("demo"), al, "Active Link", 1001);
  OpenNotificationDetails(testing::AdministratorControl("demo"), "HD:Incident Notify Assignee",
                          "Filter", 0);
  ASSERT_EQ(gui::DetailsDocumentsOf(DetailsKind::Message).size(), 2u);
  PressDetailsClose(ViewOf(gui::DetailsDocumentsOf(DetailsKind::Message).front()));
  EXPECT_TRUE(gui::DetailsDocumentsOf(DetailsKind::Message).empty());
  EXPECT_EQ(gui::DetailsDocumentsOf(DetailsKind::Notification).size(), 1u);
}

// The one test that clicks a Permissions header: the last sort is shared by every such page.
TEST_F(DetailsFrameTest, PermissionsListSortsOnHeaderClick) {
  auto* page = new PPPermissions(gui::MainFrame());
  page->ShowPermissions(
      {{"Name", "ID", "Type"},
       {{"beta", "3", "View"}, {"Alpha", "-12", "None"}, {"gamma", "1", "Change"}}});
  auto click = [page](int column) {
    wxListEvent event(wxEVT_LIST_COL_CLICK, page->List()->GetId());
    event.SetEventObject(page->List());
    event.m_col = column;
    page->List()->ProcessWindowEvent(event);
    std::vector<std::string> firstColumn;
    for (int row = 0; row < page->List()->Model().RowCount(); ++row) {
      firstColumn.emplace_back(page->List()->Model().CellText(row, 0));
    }
    return firstColumn;
  };
  using Names = std::vector<std::string>;
  EXPECT_EQ(click(0), (Names{"gamma", "beta", "Alpha"}));  // a first click on Name: descending
  EXPECT_EQ(click(1), (Names{"Alpha", "gamma", "beta"}));  // ID as text, ascending
  EXPECT_EQ(click(1), (Names{"beta", "gamma", "Alpha"}));
  EXPECT_EQ(page->List()->Model().ColumnCount(), 3);
  page->Destroy();
}

}  // namespace
}  // namespace veltrane
