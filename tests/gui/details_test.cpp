// The details windows: the openers, the shared frame with its tree, Name edit and page stack,
// and Close.

#include <gtk/gtk.h>
#include <sqlite3.h>
#include <wx/button.h>
#include <wx/eventfilter.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <vector>

#include "app/ui/main_frame.h"
#include "app/ui/veltrane_app.h"
#include "arapi/server_directory.h"
#include "common/ui/document_windows.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/status_list_dialog.h"
#include "common/ui/wx_string.h"
#include "details/ui/details_openers.h"
#include "details/ui/details_view.h"
#include "details/ui/pp_help.h"
#include "details/ui/pp_permissions.h"
#include "resources/ids.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "support/details_windows.h"
#include "support/gui_testing.h"
#include "support/search_window.h"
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

// Answers every modal dialog for real, from inside its own modal loop, as a person would: once
// it is on the screen and the program has had idle time while it shows. A message box gets OK,
// one of the program's dialogs wxID_OK. Keeps the text of each message box, and "Status List"
// for that dialog, in the order they showed.
class RealModalAnswers : public wxModalDialogHook, public wxEventFilter {
 public:
  RealModalAnswers() {
    wxModalDialogHook::Register();
    wxEvtHandler::AddFilter(this);
    m_timer.Bind(wxEVT_TIMER, &RealModalAnswers::OnTimer, this);
    m_timer.Start(50);
  }
  ~RealModalAnswers() override {
    m_timer.Stop();
    wxEvtHandler::RemoveFilter(this);
    wxModalDialogHook::Unregister();
  }
  std::vector<std::string> shown;

  /// Whether count dialogs showed and every one was answered.
  bool Answered(std::size_t count) const { return shown.size() >= count && m_open.empty(); }

 protected:
  int Enter(wxDialog* dialog) override {
    m_open.push_back(dialog);
    m_idleSinceShown = false;
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
      shown.push_back(FromWx(box->GetMessage()));
    } else {
      shown.push_back(dynamic_cast<StatusList*>(dialog) != nullptr ? "Status List"
                                                                   : FromWx(dialog->GetTitle()));
    }
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override {
    m_open.erase(std::remove(m_open.begin(), m_open.end(), dialog), m_open.end());
  }
  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() == wxEVT_IDLE && event.GetEventObject() == gui::MainFrame()) {
      m_idleSinceShown = true;
    }
    return Event_Skip;
  }

 private:
  void OnTimer(wxTimerEvent&) {
    if (m_open.empty() || !m_idleSinceShown) return;
    wxDialog* dialog = m_open.back();
    if (dynamic_cast<wxMessageDialog*>(dialog) != nullptr) {
      // The toolkit's message box is GTK's own dialog, run by GTK.
      GtkWidget* box = dialog->GetHandle();
      if (box != nullptr && gtk_widget_get_mapped(box)) {
        gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
      }
    } else if (dialog->IsModal() && dialog->IsShownOnScreen()) {
      dialog->EndModal(wxID_OK);
    }
  }

  wxTimer m_timer;
  std::vector<wxDialog*> m_open;
  bool m_idleSinceShown = false;
};

constexpr const char* kDeletingServer = "deletedrows";

// Rows of a search whose objects another administrator deletes from the server afterwards.
class DeletedAfterTheSearchTest : public gui::SearchWindowTest {
 protected:
  static void SetUpTestSuite() { gui::UseDemoServer(kDeletingServer); }

  static void DeleteOnServer(const std::string& table, const std::string& name) {
    const auto path = arapi::ServerFilePath(kDeletingServer);
    ASSERT_TRUE(path.has_value());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path->c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    const std::string sql = "DELETE FROM " + table + " WHERE name = ?1";
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
    sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    EXPECT_EQ(sqlite3_changes(db), 1) << name;
    sqlite3_finalize(statement);
    sqlite3_close(db);
  }

  // Double-clicks the row with the mouse, as a person does; the clicks are handled once the test
  // waits.
  void DoubleClick(ObjectType type, int row) {
    ModelListCtrl* list = frame->ResultsView()->List(type);
    list->EnsureVisible(row);
    const wxRect cell = list->CellRect(row, 0);
    ASSERT_TRUE(
        gui::MovePointerOnto(list->ItemArea(), wxPoint(cell.x + 20, cell.y + cell.height / 2)));
    wxUIActionSimulator().MouseDblClick();
  }
};

// The messages show as real modal boxes over the server window, whose menus stay as they were;
// then the window closes, or stays with what it could show, as its kind does.
TEST_F(DeletedAfterTheSearchTest, ARowWhoseObjectIsGoneSaysSoInRealBoxes) {
  const std::string unable = "Unable to open the selected item.";
  const struct {
    const char* treeItem;
    ObjectType type;
    DetailsKind kind;
    const char* table;
    const char* name;
    std::vector<std::string> shown;
    bool windowStays;
  } cases[] = {
      {"Active Links",
       ObjectType::ActiveLinks,
       DetailsKind::ActiveLink,
       "sv_actlink",
       "HD:Console Clear",
       {unable},
       false},
      {"Forms",
       ObjectType::Forms,
       DetailsKind::Form,
       "sv_form",
       "HD Asset Vendor",
       {"Status List", unable},
       true},
      {"Images",
       ObjectType::Images,
       DetailsKind::Image,
       "sv_image",
       "HD Banner",
       {"Status List"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frame->Activate();
    gui::Settle();
    Select(c.treeItem, c.type);
    Criterion(ids::kCriterionAll);
    PressSearch();
    const std::vector<std::string> names = Names(c.type);
    const auto found = std::find(names.begin(), names.end(), c.name);
    ASSERT_NE(found, names.end());
    DeleteOnServer(c.table, c.name);

    gui::AllowRealModalDialogs realBoxes;
    RealModalAnswers answers;
    DoubleClick(c.type, static_cast<int>(found - names.begin()));
    EXPECT_TRUE(gui::WaitUntil([&] { return answers.Answered(c.shown.size()); }));
    gui::Settle();
    EXPECT_EQ(answers.shown, c.shown);
    const std::vector<wxDocument*> windows = gui::DetailsDocumentsOf(c.kind);
    ASSERT_EQ(windows.size(), c.windowStays ? 1u : 0u);
    wxMDIChildFrame* active = gui::MainFrame()->GetActiveChild();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(static_cast<wxWindow*>(active), c.windowStays
                                                  ? windows.front()->GetFirstView()->GetFrame()
                                                  : static_cast<wxWindow*>(frame));
    if (c.windowStays) wxDocManager::GetDocumentManager()->CloseDocument(windows.front(), true);
    gui::Settle();
  }
}

}  // namespace
}  // namespace veltrane
