// From a search to a details window: log in, list the active links, double-click rows, and a
// row whose active link was deleted from the server after the search.

#include <sqlite3.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/treectrl.h>

#include "app/ui/main_frame.h"
#include "arapi/server_directory.h"
#include "common/list/list_model.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/object_types.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "support/details_windows.h"
#include "support/gui_testing.h"

namespace veltrane {
namespace {

using gui::DetailsDocumentsOf;

// The one name by which the suite sets up its server, finds the database file to delete from and
// builds the expected window title, so the three stay in step.
constexpr const char* kServer = "searchdetails";

class SearchToDetailsTest : public gui::WindowsClosedTest {
 protected:
  // Runs once for the whole suite and not before each test, so a row deleted by one test stays
  // deleted for the next. The tests therefore must not count on each other's deleted item.
  static void SetUpTestSuite() { gui::UseDemoServer(kServer); }

  void SetUp() override {
    WindowsClosedTest::SetUp();
    doc = gui::OpenServerWindow();
    ASSERT_NE(doc, nullptr);
    auto* tree = dynamic_cast<CLeftView*>(doc->GetFirstView());
    frame = tree->Frame();
    ASSERT_TRUE(gui::SelectTreeItem(tree->Tree(), "Active Links"));
    // The search goes by the document's current type, so it must not start before the change of
    // selection has reached the document.
    ASSERT_TRUE(gui::WaitUntil([this] { return doc->currentType == ObjectType::ActiveLinks; }));
    SearchAll();
  }

  // Chooses the criterion first and presses the button second, since the search uses the criterion
  // in force at that moment. Both events are handled before the method returns, and the tests read
  // the list right after it.
  void SearchAll() {
    VeltraneSearch* bar = frame->SearchBar();
    wxCommandEvent all(wxEVT_MENU, ids::kCriterionAll);
    all.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(all);
    wxCommandEvent click(wxEVT_BUTTON, ids::kSearchButton);
    click.SetEventObject(bar->searchButton);
    bar->searchButton->GetEventHandler()->ProcessEvent(click);
  }

  // Looks for the exact name in column 0 and gives -1 when it is not there, which callers must
  // rule out before they use the row.
  int RowOf(const std::string& name) {
    ListModel& model = frame->ResultsView()->Model(ObjectType::ActiveLinks);
    for (int row = 0; row < model.RowCount(); ++row) {
      if (model.CellText(row, 0) == name) return row;
    }
    return -1;
  }

  // Sends the list the event that a double-click raises, so the row need not be scrolled into
  // view. The row number goes into m_itemIndex, where GetIndex reads it.
  void DoubleClick(int row) {
    ModelListCtrl* list = frame->ResultsView()->List(ObjectType::ActiveLinks);
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
    activated.SetEventObject(list);
    activated.m_itemIndex = row;
    list->ProcessWindowEvent(activated);
    gui::Settle();
  }

  // Removes the active link from the server behind the program's back, as another
  // administrator's tool would.
  static void DeleteOnServer(const std::string& name) {
    const auto path = arapi::ServerFilePath(kServer);
    ASSERT_TRUE(path.has_value());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path->c_str(), &db), SQLITE_OK);
    const std::string sql = "DELETE FROM sv_actlink WHERE name = '" + name + "'";
    // Not fatal on purpose: after a failed statement the database still has to be closed.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }

  CVeltraneDoc* doc = nullptr;
  CChildFrame* frame = nullptr;
};

TEST_F(SearchToDetailsTest, DoubleClickOpensTheRowsWindowOnceOnly) {
  const int row = RowOf("HD:Incident Escalate");
  ASSERT_GE(row, 0);
  DoubleClick(row);
  ASSERT_EQ(DetailsDocumentsOf(DetailsKind::ActiveLink).size(), 1u);
  wxDocument* opened = DetailsDocumentsOf(DetailsKind::ActiveLink).front();
  EXPECT_EQ(FromWx(opened->GetTitle()),
            std::string("Active Link: [HD:Incident Escalate] on [") + kServer + "]");
  EXPECT_EQ(gui::MainFrame()->GetActiveChild(), opened->GetFirstView()->GetFrame());

  // Back in the server window, the same row again: the open window comes forward.
  dynamic_cast<wxMDIChildFrame*>(frame)->Activate();
  gui::Settle();
  DoubleClick(row);
  EXPECT_EQ(DetailsDocumentsOf(DetailsKind::ActiveLink).size(), 1u);
  EXPECT_EQ(gui::MainFrame()->GetActiveChild(), opened->GetFirstView()->GetFrame());
}

TEST_F(SearchToDetailsTest, ActiveLinkDeletedAfterTheSearchSaysSoAndLeavesNoWindow) {
  // Both rows are looked up before the deletion. The list is not searched again, so the numbers
  // stay valid and the deleted item still has its row.
  const int kept = RowOf("HD:Incident Poll");
  const int deleted = RowOf("HD:Console Clear");
  ASSERT_GE(kept, 0);
  ASSERT_GE(deleted, 0);
  DoubleClick(kept);
  ASSERT_EQ(DetailsDocumentsOf(DetailsKind::ActiveLink).size(), 1u);

  DeleteOnServer("HD:Console Clear");
  dynamic_cast<wxMDIChildFrame*>(frame)->Activate();
  gui::Settle();
  // The message comes up while the double-click is being handled, so the whole call stands inside
  // the macro.
  wxTEST_DIALOG(DoubleClick(deleted),
                gui::ExpectMessageBox("Unable to open the selected item.", wxOK, wxICON_WARNING));
  gui::Settle();
  // The count takes in the window of the kept row as well, which was open before the failed try.
  EXPECT_TRUE(DetailsDocumentsOf(DetailsKind::ActiveLink).empty());
  EXPECT_EQ(GetActiveSearchDoc(), doc);
}

}  // namespace
}  // namespace veltrane
