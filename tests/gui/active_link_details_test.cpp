// The active link details window against the demo server: its pages show the definition, an
// open window comes forward instead of a second, a missing active link closes the windows of
// its kind, and Close closes them all.

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <vector>

#include "app/ui/main_frame.h"
#include "app/ui/veltrane_app.h"
#include "common/ui/document_windows.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/status_list_dialog.h"
#include "common/ui/wx_string.h"
#include "details/active_link_general_page.h"
#include "details/ui/details_activelink_view.h"
#include "details/ui/details_openers.h"
#include "details/ui/pp_actions.h"
#include "details/ui/pp_activelink_basic.h"
#include "details/ui/pp_permissions.h"
#include "resources/ids.h"
#include "serverwindow/object_types.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "support/details_windows.h"
#include "support/gui_testing.h"
#include "support/test_server.h"

// The tests open windows by calling the details openers or by sending a results list its
// activation event, then read the live controls and count the open documents of a kind. Open runs
// the opener and looks the window up by title, Control fetches a control from that window by id,
// and Column0 turns a list into text that can be compared. All tests share the demo server set up
// once for the suite. The window counts are exact, so a test must begin with no details window
// left open.
VELTRANE_EXPECT_MODAL(veltrane::StatusList);

namespace veltrane {
namespace {

using gui::DetailsDocumentsOf;

// Collects the first cell of each row in row order, so one comparison checks the texts, their
// order and their number. An empty model gives an empty vector.
std::vector<std::string> Column0(const ListModel& model) {
  std::vector<std::string> texts;
  for (int row = 0; row < model.RowCount(); ++row) texts.emplace_back(model.CellText(row, 0));
  return texts;
}

class ActiveLinkWindowTest : public gui::WindowsClosedTest {
 protected:
  static void SetUpTestSuite() { gui::UseDemoServer(); }

  /// Opens the active link through its opener; the window of that title.
  static DetailsActivelinkView* Open(const std::string& name) {
    // The lookup below cannot tell a new window from one that was already open. Tests that care
    // about the difference compare view pointers or count documents.
    OpenActiveLinkDetails(testing::AdministratorControl("demo"), name);
    const std::string title = "Active Link: [" + name + "] on [demo]";
    for (wxDocument* doc : DetailsDocumentsOf(DetailsKind::ActiveLink)) {
      if (FromWx(doc->GetTitle()) == title) {
        return dynamic_cast<DetailsActivelinkView*>(doc->GetFirstView());
      }
    }
    // Null means that no active link window carries the title, or that its first view has another
    // class. Callers assert on this before using the view.
    return nullptr;
  }

  template <class T>
  static T* Control(DetailsView* view, int id) {
    // FindWindow searches all descendants of the frame, so controls on pages that are not current
    // are found too. A wrong id or a control of another class gives null, which callers
    // dereference unchecked.
    return dynamic_cast<T*>(view->GetFrame()->FindWindow(id));
  }
};

TEST_F(ActiveLinkWindowTest, GeneralPageShowsTheDefinition) {
  DetailsActivelinkView* view = Open("HD:Incident Closed Read Only");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->GetFrame()->IsShown());
  // The tree order is also the page numbering: General is 0, Actions 1, Permissions 2, Change
  // History 3. The CurrentPage checks in these tests rely on it.
  EXPECT_EQ(view->TreeItems(), (std::vector<std::string>{"General", "Actions", "Permissions",
                                                         "Change History", "Help Text"}));
  EXPECT_EQ(view->CurrentPage(), 0);
  EXPECT_EQ(view->NameText(), "HD:Incident Closed Read Only");

  EXPECT_TRUE(Control<wxCheckBox>(view, ids::kActiveLinkEnable)->IsChecked());
  EXPECT_EQ(FromWx(Control<wxTextCtrl>(view, ids::kActiveLinkOrder)->GetValue()), "10");
  EXPECT_EQ(Column0(Control<ModelListCtrl>(view, ids::kActiveLinkForms)->Model()),
            std::vector<std::string>{"HD Incident"});
  // Walks the full table of execute-on boxes, so a box ticked by mistake fails as surely as a
  // missing tick. For this link just the kAlDisplay box may be checked. Hidden boxes must still
  // exist as controls, merely not shown.
  for (const ActiveLinkExecuteBox& box : ActiveLinkExecuteBoxes()) {
    wxCheckBox* check = view->GeneralPage()->Box(box.id);
    ASSERT_NE(check, nullptr) << box.caption;
    EXPECT_EQ(check->IsChecked(), box.id == ids::kAlDisplay) << box.caption;
    EXPECT_FALSE(check->IsEnabled()) << box.caption;
    EXPECT_EQ(check->IsShown(), !box.hidden) << box.caption;
  }
  // A link without an interval shows the word NONE, while one without a control field shows an
  // empty text. The next test covers the filled cases, "300" and "Escalate".
  EXPECT_EQ(FromWx(Control<wxComboBox>(view, ids::kActiveLinkInterval)->GetValue()), "NONE");
  EXPECT_EQ(FromWx(Control<wxComboBox>(view, ids::kActiveLinkControlField)->GetValue()), "");
  EXPECT_EQ(FromWx(Control<wxTextCtrl>(view, ids::kActiveLinkRunIf)->GetValue()),
            "'Status' = \"Closed\"");
  EXPECT_FALSE(Control<wxTextCtrl>(view, ids::kActiveLinkRunIf)->IsEditable());
  // Taken before the next page is selected, so the picture shows the General page.
  gui::SaveScreenshot(gui::MainFrame(), "active_link_details");

  view->SelectTreeItem("Actions");
  EXPECT_EQ(view->CurrentPage(), 1);
  EXPECT_EQ(Column0(view->ActionsPage()->IfList()->Model()),
            std::vector<std::string>{"Change Field"});
  EXPECT_EQ(Column0(view->ActionsPage()->ElseList()->Model()),
            (std::vector<std::string>{"Change Field", "Message"}));
  EXPECT_EQ(view->ActionsPage()->IfList()->Model().Column(0).caption, "If Actions");

  view->SelectTreeItem("Help Text");
  EXPECT_EQ(FromWx(Control<wxTextCtrl>(view, ids::kHelpText)->GetValue()),
            "A closed incident keeps its resolution.");
}

TEST_F(ActiveLinkWindowTest, FieldsIntervalPermissionsAndChangeHistory) {
  DetailsActivelinkView* escalate = Open("HD:Incident Escalate");
  ASSERT_NE(escalate, nullptr);
  EXPECT_EQ(FromWx(Control<wxComboBox>(escalate, ids::kActiveLinkControlField)->GetValue()),
            "Escalate");
  EXPECT_TRUE(escalate->GeneralPage()->Box(ids::kAlButtonMenuItem)->IsChecked());
  // Permissions is read without selecting its page first, so the list must be filled even while
  // another page is current.
  EXPECT_EQ(Column0(escalate->PermissionsPage()->List()->Model()),
            (std::vector<std::string>{"Help Desk Staff", "Help Desk Managers"}));

  DetailsActivelinkView* poll = Open("HD:Incident Poll");
  ASSERT_NE(poll, nullptr);
  EXPECT_EQ(FromWx(Control<wxComboBox>(poll, ids::kActiveLinkInterval)->GetValue()), "300");

  DetailsActivelinkView* defaults = Open("HD:Incident Set Defaults");
  ASSERT_NE(defaults, nullptr);
  defaults->SelectTreeItem("Change History");
  EXPECT_EQ(defaults->CurrentPage(), 3);
  const std::string diary = FromWx(Control<wxTextCtrl>(defaults, ids::kHistoryDiary)->GetValue());
  // The diary is searched for fragments because the text around them is not under test. The owner
  // and time below must match in full, including the 12-hour format.
  EXPECT_NE(diary.find("Demo"), std::string::npos) << diary;
  EXPECT_NE(diary.find("Reviewed by the support team."), std::string::npos) << diary;
  EXPECT_EQ(FromWx(Control<wxTextCtrl>(defaults, ids::kHistoryOwner)->GetValue()), "Demo");
  EXPECT_EQ(FromWx(Control<wxTextCtrl>(defaults, ids::kHistoryLastChangedTime)->GetValue()),
            "2023/11/17 05:46:40 AM");
  // Three different names give three windows that stay open side by side; opening one does not
  // replace another.
  EXPECT_EQ(DetailsDocumentsOf(DetailsKind::ActiveLink).size(), 3u);
}

TEST_F(ActiveLinkWindowTest, OpeningTheSameAgainBringsTheWindowForward) {
  DetailsActivelinkView* first = Open("HD:Incident Escalate");
  ASSERT_NE(first, nullptr);
  // Opening a second link makes another window active in between. Without it the first would still
  // be the active child, and the last check would pass even if nothing had been brought forward.
  Open("HD:Incident Poll");
  EXPECT_EQ(Open("HD:Incident Escalate"), first);
  EXPECT_EQ(DetailsDocumentsOf(DetailsKind::ActiveLink).size(), 2u);
  EXPECT_EQ(gui::MainFrame()->GetActiveChild(), first->GetFrame());
}

TEST_F(ActiveLinkWindowTest, MissingActiveLinkClosesTheWindowsOfItsKindOnly) {
  ASSERT_NE(Open("HD:Incident Escalate"), nullptr);
  ASSERT_NE(Open("HD:Incident Poll"), nullptr);
  // A filter window is open as well, to show that the closing is limited to active links:
  // afterwards their count is 0 and the filter count is still 1.
  OpenFilterDetails(testing::AdministratorControl("demo"), "HD:Incident Set Defaults");
  wxTEST_DIALOG(OpenActiveLinkDetails(testing::AdministratorControl("demo"), "HD:Deleted Link"),
                gui::ExpectMessageBox("Unable to open the selected item.", wxOK, wxICON_WARNING));
  // Lets pending events run before the windows are counted.
  gui::Settle();
  EXPECT_TRUE(DetailsDocumentsOf(DetailsKind::ActiveLink).empty());
  EXPECT_EQ(DetailsDocumentsOf(DetailsKind::Filter).size(), 1u);
  // The window can be opened again afterwards.
  EXPECT_NE(Open("HD:Incident Poll"), nullptr);
}

TEST_F(ActiveLinkWindowTest, ServerFailureIsShownNotTakenForTheActiveLink) {
  wxTEST_DIALOG(OpenActiveLinkDetails(testing::AdministratorControl("nowhere"), "HD:Incident Poll"),
                wxExpectModal<StatusList>(wxID_OK));
  // Unlike a missing active link, a failing server does not close the windows of the kind: the one
  // for this link remains after the status list is dismissed.
  EXPECT_EQ(DetailsDocumentsOf(DetailsKind::ActiveLink).size(), 1u);
}

// Enter and Esc on a page neither close the window nor hide the page.
TEST_F(ActiveLinkWindowTest, EnterAndEscKeepThePageShown) {
  DetailsActivelinkView* view = Open("HD:Incident Escalate");
  ASSERT_NE(view, nullptr);
  for (const char* page : {"General", "Permissions"}) {
    view->SelectTreeItem(page);
    const int shown = view->CurrentPage();
    // The two branches have different pointer types, so one is cast to wxWindow to give the
    // conditional expression a common type. The keys are thus tried on a text control and on a
    // list.
    wxWindow* target =
        std::string(page) == "General"
            ? static_cast<wxWindow*>(Control<wxTextCtrl>(view, ids::kActiveLinkRunIf))
            : view->PermissionsPage()->List();
    target->SetFocus();
    // The simulator types into whatever has the keyboard focus, so the focus change must take
    // effect before the first key.
    gui::Settle(50);
    wxUIActionSimulator simulator;
    simulator.Char(WXK_ESCAPE);
    simulator.Char(WXK_RETURN);
    gui::Settle(200);
    // Asserted rather than expected, because the lines below use the view, which would be gone had
    // a key closed its window.
    ASSERT_EQ(DetailsDocumentsOf(DetailsKind::ActiveLink).size(), 1u) << page;
    EXPECT_EQ(view->CurrentPage(), shown) << page;
    // The page number alone is not enough: a page could be hidden while the number stays the same.
    EXPECT_TRUE(view->Page(static_cast<std::size_t>(shown))->IsShown()) << page;
  }
}

TEST_F(ActiveLinkWindowTest, CloseClosesEveryActiveLinkWindow) {
  DetailsActivelinkView* view = Open("HD:Incident Escalate");
  ASSERT_NE(view, nullptr);
  ASSERT_NE(Open("HD:Incident Poll"), nullptr);
  // Close is pressed in the Escalate window alone, yet the Poll window must go too.
  gui::PressDetailsClose(view);
  EXPECT_TRUE(DetailsDocumentsOf(DetailsKind::ActiveLink).empty());
}

TEST_F(ActiveLinkWindowTest, DoubleClickOnAResultRowOpensItsWindow) {
  CVeltraneDoc* doc = gui::OpenServerWindow();
  ASSERT_NE(doc, nullptr);
  CVeltraneView* results = dynamic_cast<CLeftView*>(doc->GetFirstView())->Frame()->ResultsView();
  // Rows are put straight into the models, so no search is needed and the row numbers are known.
  results->Model(ObjectType::ActiveLinks).AppendRow({"HD:Incident Poll"});
  results->Model(ObjectType::Menus).AppendRow({"HD Staff Menu", "Character"});
  // A marker that matches no row used here. It must survive the call with row -1 and become 0 once
  // row 0 is activated.
  doc->lastRow = 7;

  results->OnDblClkList(ObjectType::ActiveLinks, -1);  // not on a row
  EXPECT_TRUE(DetailsDocumentsOf(DetailsKind::ActiveLink).empty());
  EXPECT_EQ(doc->lastRow, 7);

  ModelListCtrl* list = results->List(ObjectType::ActiveLinks);
  // Builds the event a double click on row 0 would raise and sends it through the list, so the
  // event wiring is tested along with the handler that the other calls reach directly.
  wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
  activated.SetEventObject(list);
  activated.m_itemIndex = 0;
  list->ProcessWindowEvent(activated);
  ASSERT_EQ(DetailsDocumentsOf(DetailsKind::ActiveLink).size(), 1u);
  EXPECT_EQ(FromWx(DetailsDocumentsOf(DetailsKind::ActiveLink).front()->GetTitle()),
            "Active Link: [HD:Incident Poll] on [demo]");
  EXPECT_EQ(doc->lastRow, 0);

  results->OnDblClkList(ObjectType::Menus, 0);  // another kind opens its own window
  ASSERT_EQ(DetailsDocumentsOf(DetailsKind::Menu).size(), 1u);
  EXPECT_EQ(FromWx(DetailsDocumentsOf(DetailsKind::Menu).front()->GetTitle()),
            "Menu: [HD Staff Menu] on [demo]");
}

}  // namespace
}  // namespace veltrane
