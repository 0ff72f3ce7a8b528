// The server window: its frame, tree, status panes and search bar, the View By dialog, the
// Column Preferences dialog and the date tools.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/datectrl.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/ui/accounts_dialog.h"
#include "app/ui/date_convert_dialog.h"
#include "app/ui/main_frame.h"
#include "common/list/list_helpers.h"
#include "common/list/list_model.h"
#include "common/settings/app_folders.h"
#include "common/texts/date_tools.h"
#include "common/texts/time_field_text.h"
#include "common/ui/date_and_time_dialog.h"
#include "common/ui/date_field.h"
#include "common/ui/document_windows.h"
#include "common/ui/edit_list.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/status_list_dialog.h"
#include "common/ui/text_expand_dialog.h"
#include "common/ui/time_field.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/column_preferences.h"
#include "serverwindow/sql_commands_file.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/child_status_bar.h"
#include "serverwindow/ui/column_preferences_dialog.h"
#include "serverwindow/ui/execute_on_dialogs.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/sql_dialog.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "serverwindow/ui/view_by_dialog.h"
#include "support/gui_testing.h"

// Drives the server window and its dialogs inside the running application. The fixture logs in and
// opens a fresh window for a test, which then works through it by events sent to the frame or
// search bar, by direct calls of the handlers, or by simulated mouse and keys. Where a handler
// opens a modal dialog, wxTEST_DIALOG intercepts it: the expectation's function gets the dialog,
// works its controls and returns what ShowModal is to return. The main window and the column
// settings outlive a test, so tests that change them put them back.
VELTRANE_EXPECT_MODAL(veltrane::ViewBy);
VELTRANE_EXPECT_MODAL(veltrane::ColumnPreferences);
VELTRANE_EXPECT_MODAL(veltrane::DateConvert);
VELTRANE_EXPECT_MODAL(veltrane::DateAndTime);
VELTRANE_EXPECT_MODAL(veltrane::TextExpand);
VELTRANE_EXPECT_MODAL(veltrane::SQLDialog);
VELTRANE_EXPECT_MODAL(veltrane::StatusList);

namespace veltrane {
namespace {

using gui::MainFrame;

class ServerWindowTest : public ::testing::Test {
 protected:
  // The order matters: older documents are closed first, then the new one gives its view, the view
  // its frame and the frame its search bar. A failed ASSERT here makes Google Test skip the test
  // body, so tests can use the four pointers without checking them.
  void SetUp() override {
    ASSERT_TRUE(gui::StartLoggedIn());
    wxDocManager::GetDocumentManager()->CloseDocuments(true);
    doc = gui::OpenServerWindow();
    ASSERT_NE(doc, nullptr);
    view = dynamic_cast<CLeftView*>(doc->GetFirstView());
    frame = view->Frame();
    bar = frame->SearchBar();
    ASSERT_EQ(GetActiveSearchDoc(), doc);
  }

  // Closing with force does not let a document refuse. wxWidgets leaves the deletion of closed
  // frames to the event loop, so the window gets time to go before the next test opens its own.
  void TearDown() override {
    wxDocManager::GetDocumentManager()->CloseDocuments(true);
    gui::Settle();
  }

  // Selects the tree item with that text (the root when text is empty).
  void Select(const std::string& text) {
    // FAIL() returns from this helper and not from the test that called it: the test is marked as
    // failed but runs on with the former selection.
    if (!gui::SelectTreeItem(view->Tree(), text)) FAIL() << "no tree item " << text;
  }

  // Runs a command as the server window's menu bar sends it.
  void MenuCommand(int id) {
    // The event is handled before this returns, so a test can check the outcome on the next line,
    // and a dialog the command opens is opened inside this call, where wxTEST_DIALOG can catch it.
    wxCommandEvent event(wxEVT_MENU, id);
    frame->ProcessWindowEvent(event);
  }

  // Sends a menu command to the search bar, with the bar as its source, the way a choice in the
  // criteria menu is simulated without opening the menu. It is handled before the call returns.
  void Command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(event);
  }

  // Pane 0 holds the server's name; pane 1 holds the count, such as "Forms: 0", and is empty while
  // the tree's root is selected.
  std::string CountPane() const { return FromWx(frame->StatusPanes()->GetPaneText(1)); }

  // The fixture owns none of these four. They belong to the document and its window, which
  // TearDown closes, so nothing may use them after that.
  CVeltraneDoc* doc = nullptr;
  CLeftView* view = nullptr;
  CChildFrame* frame = nullptr;
  VeltraneSearch* bar = nullptr;
};

// Runs first: dialogs shown by later tests can leave the screen behind for the picture.
TEST_F(ServerWindowTest, Screenshot) {
  // Google Test runs a suite's tests in the order they are defined unless told to shuffle, so
  // running first depends on this test's place in the file.
  Select("Active Links");
  Command(ids::kCriterionName);
  // The Name criterion has to come first: under All the box holds a read-only description, and
  // changing the criterion replaces the text. ChangeValue, unlike SetValue, sends no text event.
  bar->searchEdit->ChangeValue("AL:Set Status%");
  gui::Settle(300);
  gui::SaveScreenshot(MainFrame(), "server_window");
}

// Runs second, for its pictures. Every one of the fifteen layouts, at the frame's size and at 1280
// x 1024: no two visible controls overlap, each lies inside the bar, and a description shows whole.
TEST_F(ServerWindowTest, EveryLayoutOfTheSearchBarFitsWithoutOverlaps) {
  for (wxButton* button :
       {bar->criteriaButton, bar->searchButton, bar->runSqlButton, bar->sqlCommandsButton}) {
    EXPECT_TRUE(button->GetBitmap().HasAlpha()) << button->GetId();
  }
  // Pass 0 uses the frame's own size and pass 1 the larger one. Both walk the same tree items, so
  // their results can be compared.
  const wxSize sizes[] = {wxSize(CMainFrame::kWidth, CMainFrame::kHeight), wxSize(1280, 1024)};
  // Each entry ends up with the width for the last item that shows the search text. That is the
  // same item in both passes, which makes the comparison after the loops a fair one.
  int searchWidth[2] = {0, 0};
  for (int s = 0; s < 2; ++s) {
    MainFrame()->SetSize(sizes[s]);
    gui::Settle(200);
    for (const TreeItem& item : kObjectTreeItems) {
      Select(item.text);
      gui::Settle(50);
      // The layouts share one set of child windows and differ in which are shown, so hidden
      // children, which may lie under visible ones, are left out of the overlap check.
      std::vector<wxWindow*> shown;
      for (wxWindow* child : bar->GetChildren()) {
        if (child->IsShown()) shown.push_back(child);
      }
      EXPECT_FALSE(shown.empty()) << item.text;
      // A child's GetRect is relative to the bar, and this rectangle starts at 0,0 with the bar's
      // client size, so the two can be compared without conversion.
      const wxRect area(bar->GetClientSize());
      for (std::size_t i = 0; i < shown.size(); ++i) {
        const wxRect rect = shown[i]->GetRect();
        EXPECT_TRUE(area.Contains(rect)) << item.text << " " << shown[i]->GetId();
        // Starting at i + 1 compares each pair once and no control with itself: five visible
        // controls give ten comparisons.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
          EXPECT_FALSE(rect.Intersects(shown[j]->GetRect()))
              << item.text << ": " << shown[i]->GetId() << " and " << shown[j]->GetId();
        }
      }
      // The SQL layout and the root's empty one hide this box, so its stale text must not be
      // measured there. Elsewhere the text's pixel width has to fit the client area, or the
      // description would be cut off.
      if (bar->searchEdit->IsShown()) {
        EXPECT_LE(bar->searchEdit->GetTextExtent(bar->searchEdit->GetValue()).x,
                  bar->searchEdit->GetClientSize().x)
            << item.text;
        searchWidth[s] = bar->searchEdit->GetSize().x;
      }
      // Pictures are taken in the first pass alone, since the second would write the same names
      // again. "Active Links" becomes search_bar_Active_Links.
      if (s == 0) {
        std::string name = std::string("search_bar_") + item.text;
        std::replace(name.begin(), name.end(), ' ', '_');
        gui::SaveScreenshot(MainFrame(), name);
      }
    }
  }
  EXPECT_GT(searchWidth[1], searchWidth[0]);  // the search text follows the window
  // The main window is shared with the tests that follow, so it gets its first size back.
  MainFrame()->SetSize(sizes[0]);
  gui::Settle(100);
}

TEST_F(ServerWindowTest, OpensWithTheTreeAndThePanesAtTheirSizes) {
  // 150 and 88 at the least; wider and higher where the toolkit's font and controls need it.
  EXPECT_GE(frame->OuterSplitter()->GetSashPosition(), frame->FromDIP(150));
  EXPECT_GE(frame->InnerSplitter()->GetSashPosition(), frame->FromDIP(88));
  EXPECT_EQ(FromWx(frame->GetTitle()), "Veltrane Search: [Demo] on [demo]");
  EXPECT_EQ(doc->currentType, ObjectType::Forms);

  wxTreeCtrl* tree = view->Tree();
  EXPECT_EQ(FromWx(tree->GetItemText(tree->GetRootItem())), "demo");
  EXPECT_TRUE(tree->IsExpanded(tree->GetRootItem()));
  // The false counts direct children only: the fourteen object types that the next test walks
  // through, plus SQL.
  EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), false), 15u);
  EXPECT_EQ(tree->GetItemImage(tree->GetRootItem()), 0);
  EXPECT_EQ(tree->GetBackgroundColour(), wxColour(242, 249, 255));
  ASSERT_NE(tree->GetImageList(), nullptr);
  EXPECT_EQ(tree->GetImageList()->GetImageCount(), 17);

  // The server pane follows the tree's width less 4.
  EXPECT_EQ(frame->StatusPanes()->ServerPaneWidth(), tree->GetSize().x - 4);
  // Moving the sash resizes the tree, and the pane has to follow: a tree 210 pixels wide needs a
  // server pane of 206. The settle lets the size events reach the status bar before it is
  // measured.
  frame->OuterSplitter()->SetSashPosition(220);
  ASSERT_TRUE(gui::WaitUntil([&] { return tree->GetSize().x > 150; }));
  gui::Settle();
  EXPECT_EQ(frame->StatusPanes()->ServerPaneWidth(), tree->GetSize().x - 4);
  EXPECT_EQ(frame->StatusPanes()->GetPaneText(0), "demo");  // the server name
}

TEST_F(ServerWindowTest, SelectingEachItemShowsItsCountAndCriteria) {
  struct Case {
    const char* item;
    const char* count;
    const char* criterion;
    const char* text;
  };
  // The window is new and nothing has been searched, so each count is 0 and each type stands on
  // All. The description also tells the types apart: those whose searches honour View By mention
  // it, while the others say "Display all".
  const Case cases[] = {
      {"Forms", "Forms: 0", "All", "Display all forms"},
      {"Active Links", "Active Links: 0", "All", "All Active Links based on \"View By\" settings"},
      {"Filters", "Filters: 0", "All", "All Filters based on \"View By\" settings"},
      {"Escalations", "Escalations: 0", "All", "All Escalations based on \"View By\" settings"},
      {"Active Link Guides", "Active Link Guides: 0", "All",
       "All Active Link Guides based on \"View By\" settings"},
      {"Filter Guides", "Filter Guides: 0", "All",
       "All Filter Guides based on \"View By\" settings"},
      {"Applications", "Applications: 0", "All", "Display all Applications"},
      {"Packing Lists", "Packing Lists: 0", "All", "Display all Packing Lists"},
      {"Web Services", "Web Services: 0", "All", "Display all Web Services"},
      {"Menus", "Menus: 0", "All", "Display all Menus"},
      {"Fields", "Fields: 0", "All", "All Fields based on \"View By\" settings"},
      {"Images", "Images: 0", "All", "Display all images"},
      {"Messages", "Messages: 0", "All", "All Messages based on \"View By\" settings"},
      {"Notifications", "Notifications: 0", "All",
       "All Notifications based on \"View By\" settings"},
  };
  for (const Case& c : cases) {
    Select(c.item);
    EXPECT_EQ(CountPane(), c.count);
    EXPECT_TRUE(bar->criterionEdit->IsShown()) << c.item;
    EXPECT_TRUE(bar->searchEdit->IsShown());
    EXPECT_FALSE(bar->sqlEdit->IsShown());
    EXPECT_EQ(FromWx(bar->criterionEdit->GetValue()), c.criterion);
    EXPECT_EQ(FromWx(bar->searchEdit->GetValue()), c.text);
    // Under All the text is a description and not a pattern, so it must not be editable.
    EXPECT_FALSE(bar->searchEdit->IsEditable());
  }

  // Set before the selection, because selecting the item is what writes the pane. With no rows in
  // the list and 250 matches the pane reads "Displaying 0 of 250".
  doc->sqlMatchCount = 250;
  Select("SQL");
  EXPECT_EQ(doc->currentType, ObjectType::SqlResults);
  EXPECT_EQ(CountPane(), "SQL Results: Displaying 0 of 250");
  for (wxWindow* shown :
       {static_cast<wxWindow*>(bar->sqlEdit), static_cast<wxWindow*>(bar->runSqlButton),
        static_cast<wxWindow*>(bar->sqlCommandsButton),
        static_cast<wxWindow*>(bar->expandButton)}) {
    EXPECT_TRUE(shown->IsShown());
  }
  EXPECT_FALSE(bar->searchEdit->IsShown());
  EXPECT_FALSE(bar->criteriaButton->IsShown());

  // The empty text selects the root, which stands for no type: the count goes blank and the bar
  // shows no control at all.
  Select("");
  EXPECT_EQ(doc->currentType, ObjectType::None);
  EXPECT_EQ(CountPane(), "");
  for (wxWindow* child : bar->GetChildren()) EXPECT_FALSE(child->IsShown());
}

TEST_F(ServerWindowTest, CriteriaKeepWhatWasTyped) {
  Select("Active Links");
  Command(ids::kCriterionName);
  EXPECT_EQ(FromWx(bar->criterionEdit->GetValue()), "Name");
  EXPECT_TRUE(bar->searchEdit->IsEditable());
  // Texts are kept per type and per criterion. This one is stored under Name when the criterion
  // changes, "Demo" goes under Modified By, and coming back to Name has to bring this one and not
  // "Demo".
  bar->searchEdit->ChangeValue("AL:Set Status");
  Command(ids::kCriterionModifiedBy);
  bar->searchEdit->ChangeValue("Demo");
  Command(ids::kCriterionName);
  EXPECT_EQ(FromWx(bar->searchEdit->GetValue()), "AL:Set Status");

  // Another type and back: the criterion and its text are still there.
  Select("Fields");
  EXPECT_EQ(FromWx(bar->criterionEdit->GetValue()), "All");
  Select("Active Links");
  EXPECT_EQ(FromWx(bar->criterionEdit->GetValue()), "Name");
  EXPECT_EQ(FromWx(bar->searchEdit->GetValue()), "AL:Set Status");

  // An action is picked from the menu and not typed, so the criterion becomes Action, the box
  // shows the action's name and turns read-only.
  Command(ids::kActionSetFields);
  EXPECT_EQ(FromWx(bar->criterionEdit->GetValue()), "Action");
  EXPECT_EQ(FromWx(bar->searchEdit->GetValue()), "Set Fields");
  EXPECT_FALSE(bar->searchEdit->IsEditable());

  // A command of another type's menu does nothing here.
  Command(ids::kFormTypeJoin);
  EXPECT_EQ(FromWx(bar->criterionEdit->GetValue()), "Action");
}

TEST_F(ServerWindowTest, EnterInTheSearchTextRunsTheSearch) {
  Select("Filters");
  Command(ids::kCriterionName);
  bar->searchEdit->ChangeValue("");
  // Built by hand and sent to the text box's own handler, this takes the route a real Enter would:
  // as a command event it travels up from the box to its parents until one handles it. The same
  // event serves for each Enter below.
  wxCommandEvent enter(wxEVT_TEXT_ENTER, ids::kSearchEdit);
  enter.SetEventObject(bar->searchEdit);
  // With the Name criterion an empty text is refused with a message. The box is emptied explicitly
  // so that the check does not depend on what the criterion starts with.
  wxTEST_DIALOG(bar->searchEdit->GetEventHandler()->ProcessEvent(enter),
                gui::ExpectMessageBox("Nothing to search for.", wxOK));
  bar->searchEdit->ChangeValue("HD:Guide%");
  bar->searchEdit->GetEventHandler()->ProcessEvent(enter);
  EXPECT_EQ(CountPane(), "Filters: 2");

  // View By switched on without forms refuses the searches that honour it.
  bar->viewByCheck->SetValue(true);
  // SetValue on a check box sends no event, so the handler is called directly; without this call
  // the document would not learn that View By is on.
  bar->OnViewBySelectedForms(enter);
  // The search by name above ran without View By. Now the switch is on but no form has been
  // chosen, so there is nothing to limit the search to and it is refused.
  Command(ids::kCriterionAll);
  wxTEST_DIALOG(bar->searchEdit->GetEventHandler()->ProcessEvent(enter),
                gui::ExpectMessageBox("You must choose a form to \"View By\".", wxOK));
}

TEST_F(ServerWindowTest, ViewByMovesFormsAndTheCheckBoxGreysTheButton) {
  Select("Active Links");
  EXPECT_TRUE(bar->viewByCheck->IsEnabled());
  EXPECT_FALSE(bar->viewByButton->IsEnabled());
  bar->viewByCheck->SetValue(true);
  // The handlers take an event by reference, and an empty one is enough for these calls.
  wxCommandEvent none;
  bar->OnViewBySelectedForms(none);
  EXPECT_TRUE(bar->viewByButton->IsEnabled());

  // Replaces the document's reading of forms, so that the dialog lists exactly these three names
  // with their schema ids, whatever the server holds.
  doc->reads.readForms = [](const ServerConnection&) {
    return ServerAnswer<std::vector<FormRow>>{
        std::vector<FormRow>{{"User", "3"}, {"HPD:Help Desk", "12"}, {"alpha's 100%", "15"}}, ""};
  };
  auto chooseTwo = [](ViewBy* dialog) {
    EXPECT_EQ(dialog->availableList->GetItemCount(), 3);
    // Ignoring case, "alpha's 100%" sorts before "HPD:Help Desk" and "User". Sorted by character
    // codes it would come last, since a lower-case "a" (97) follows the capitals "H" (72) and "U"
    // (85).
    EXPECT_EQ(FromWx(dialog->availableList->GetItemText(0)), "alpha's 100%");  // ignoring case
    dialog->availableList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    dialog->availableList->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // The handler needs an event it can refer to, and the temporary one lives until the end of
    // this statement. The two selected rows move over together, which leaves "User" on the left.
    dialog->OnAddSelected(*std::make_unique<wxCommandEvent>());
    EXPECT_EQ(dialog->viewByList->GetItemCount(), 2);
    EXPECT_EQ(dialog->availableList->GetItemCount(), 1);
    // AcceptChoice does the work of the OK button and tells whether the dialog may close. Its
    // answer becomes the modal result, so a refusal here would show up as an unexpected
    // wxID_CANCEL.
    return dialog->AcceptChoice() ? wxID_OK : wxID_CANCEL;
  };
  wxTEST_DIALOG(bar->OnViewBy(none), wxExpectModal<ViewBy>(wxID_OK, chooseTwo));
  // The clause follows the order of the chosen list: row 0 was "alpha's 100%" with id 15, row 1
  // "HPD:Help Desk" with id 12. The names are kept in that same order.
  EXPECT_EQ(doc->viewByClause, "((schemaId = 15) OR (schemaId = 12))");
  EXPECT_EQ(doc->activeViewByClause, doc->viewByClause);
  EXPECT_EQ(doc->viewByForms, (std::vector<std::string>{"alpha's 100%", "HPD:Help Desk"}));

  // Reopened: the chosen forms on the right; everything back and OK refuses.
  auto removeAll = [](ViewBy* dialog) {
    EXPECT_EQ(dialog->viewByList->GetItemCount(), 2);
    dialog->OnRemoveAll(*std::make_unique<wxCommandEvent>());
    EXPECT_EQ(dialog->availableList->GetItemCount(), 3);
    // With the right-hand list empty AcceptChoice refuses and shows its message box, which is why
    // the call below expects two dialogs, the second opened while the first is still being
    // handled.
    EXPECT_FALSE(dialog->AcceptChoice());
    return wxID_CANCEL;
  };
  wxTEST_DIALOG(bar->OnViewBy(none), wxExpectModal<ViewBy>(wxID_CANCEL, removeAll),
                gui::ExpectMessageBox("No forms have been selected.", wxOK));
  // The dialog was cancelled after everything had been moved out, so the document still has the
  // two forms from before.
  EXPECT_EQ(doc->viewByForms.size(), 2u);

  // Switching View By off empties only the active clause. The chosen forms stay with the document,
  // so switching it on again brings the same clause back without opening the dialog.
  bar->viewByCheck->SetValue(false);
  bar->OnViewBySelectedForms(none);
  EXPECT_FALSE(bar->viewByButton->IsEnabled());
  EXPECT_TRUE(doc->activeViewByClause.empty());
  bar->viewByCheck->SetValue(true);
  bar->OnViewBySelectedForms(none);
  EXPECT_EQ(doc->activeViewByClause, "((schemaId = 15) OR (schemaId = 12))");

  // Forms offer no View By at all.
  Select("Forms");
  EXPECT_FALSE(bar->viewByCheck->IsEnabled());
  EXPECT_FALSE(bar->viewByButton->IsEnabled());
}

TEST_F(ServerWindowTest, ViewByListsTheServersForms) {
  Select("Active Links");
  auto look = [](ViewBy* dialog) {
    // Here the document reads from the server itself. The count is a lower bound, so more forms on
    // the server do not break the test as long as this one still sorts first.
    EXPECT_GE(dialog->availableList->GetItemCount(), 7);
    EXPECT_EQ(FromWx(dialog->availableList->GetItemText(0)), "HD Asset Vendor");
    EXPECT_EQ(dialog->viewByList->GetItemCount(), 0);
    return wxID_CANCEL;
  };
  wxCommandEvent none;
  wxTEST_DIALOG(bar->OnViewBy(none), wxExpectModal<ViewBy>(wxID_CANCEL, look));
}

// The dialog opens over the middle of the server window, whose search bar is only a strip at
// its top.
TEST_F(ServerWindowTest, ViewByOpensOverTheServerWindow) {
  Select("Active Links");
  auto look = [this](ViewBy* dialog) {
    // The parent has to be the server window's frame: a dialog centred on the search bar would sit
    // near the window's top edge.
    EXPECT_EQ(dialog->GetParent(), frame);
    const wxRect window = frame->GetScreenRect();
    const wxPoint middle = dialog->GetScreenRect().GetPosition() + dialog->GetSize() / 2;
    const wxPoint windowMiddle = window.GetPosition() + window.GetSize() / 2;
    // The middles come from halved whole numbers, where 801 / 2 gives 400, so a difference of up
    // to two pixels is accepted.
    EXPECT_LE(std::abs(middle.x - windowMiddle.x), 2) << middle.x << " " << windowMiddle.x;
    EXPECT_LE(std::abs(middle.y - windowMiddle.y), 2) << middle.y << " " << windowMiddle.y;
    return wxID_CANCEL;
  };
  wxCommandEvent none;
  wxTEST_DIALOG(bar->OnViewBy(none), wxExpectModal<ViewBy>(wxID_CANCEL, look));
}

// Typing a name in either list moves the selection to the first form that starts with it.
TEST_F(ServerWindowTest, ViewByListsFollowTypedNames) {
  // Builds 2,003 forms: "Form 0000" to "Form 1999" with ids 1000 to 2999, and three others. The
  // large number makes the type-ahead reach rows far outside the visible part of the list.
  ViewByInput input;
  for (int i = 0; i < 2000; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Form %04d", i);
    input.serverForms.push_back({name, std::to_string(1000 + i)});
  }
  input.serverForms.push_back({"HD Incident", "3"});
  input.serverForms.push_back({"HD Task", "4"});
  input.serverForms.push_back({"User", "5"});
  // Chosen forms are given by name. These two start in the right-hand list, where "User" is the
  // row searched for further down.
  input.chosenNames = {"User", "Form 0007"};
  ViewBy dialog(frame, input);
  dialog.Move(950, 50);
  dialog.Show();
  // Simulated keys go to whichever window has the focus on the screen, so the dialog must really
  // be up before anything is typed.
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog.IsShownOnScreen(); }));
  gui::Settle(200);
  // The keyboard starts in the forms to pick from.
  const wxWindow* focus = wxWindow::FindFocus();
  EXPECT_TRUE(focus == dialog.availableList ||
              (focus != nullptr && focus->GetParent() == dialog.availableList));
  // Types into a list with real key events and returns the text of the first selected row, or an
  // empty string when no row is selected.
  auto typeInto = [](wxListCtrl* list, const char* text) {
    list->SetFocus();
    gui::Settle(100);
    wxUIActionSimulator simulator;
    simulator.Text(text);
    gui::Settle(200);
    const long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return row < 0 ? std::string() : FromWx(list->GetItemText(row));
  };
  // "hd " would still stop at "HD Incident", the first of the two; the "t" moves on to "HD Task".
  // The lower-case input shows that case is ignored, and the space has to count as part of the
  // name.
  EXPECT_EQ(typeInto(dialog.availableList, "hd t"), "HD Task");
  // The selection has to move along with the typing; rows passed on the way must not stay
  // selected.
  EXPECT_EQ(dialog.availableList->GetSelectedItemCount(), 1);
  gui::SaveScreenshot(&dialog, "view_by_type_ahead");
  gui::Settle(1100);  // a pause starts a new name
  EXPECT_EQ(typeInto(dialog.availableList, "Form 1999"), "Form 1999");
  // No pause is needed before this one, because the other list has had nothing typed into it yet.
  EXPECT_EQ(typeInto(dialog.viewByList, "u"), "User");
  dialog.Hide();
}

TEST_F(ServerWindowTest, TextEditorEditsTheSqlStatement) {
  Select("SQL");
  bar->sqlEdit->ChangeValue("SELECT name FROM arschema");
  wxCommandEvent none;
  // The editor has to open with the statement from the box. Returning wxID_OK makes the search bar
  // take the changed text back.
  auto edit = [](TextExpand* editor) {
    EXPECT_EQ(editor->text, "SELECT name FROM arschema");
    editor->text = "SELECT name FROM arschema WHERE schemaId = 7";
    return wxID_OK;
  };
  wxTEST_DIALOG(bar->OnExpandText(none), wxExpectModal<TextExpand>(wxID_OK, edit));
  EXPECT_EQ(FromWx(bar->sqlEdit->GetValue()), "SELECT name FROM arschema WHERE schemaId = 7");
  // The text is emptied but the dialog cancelled, so the statement box has to keep what the first
  // round put there.
  auto empty = [](TextExpand* editor) {
    editor->text.clear();
    return wxID_CANCEL;
  };
  wxTEST_DIALOG(bar->OnExpandText(none), wxExpectModal<TextExpand>(wxID_CANCEL, empty));
  EXPECT_EQ(FromWx(bar->sqlEdit->GetValue()), "SELECT name FROM arschema WHERE schemaId = 7");
}

TEST_F(ServerWindowTest, ATypedStatementFillsTheSqlResultsUnderItsColumnNames) {
  Select("SQL");
  wxCommandEvent none;
  bar->sqlEdit->ChangeValue("select name, schemaId from arschema");
  bar->OnRunSql(none);
  // A reference to the live model: the later runs in this test refill the same object, so it is
  // checked again without being fetched anew.
  const ListModel& results = frame->ResultsView()->Model(ObjectType::SqlResults);
  ASSERT_EQ(results.ColumnCount(), 2);
  // Captions are the statement's column names in capitals, and the first column's caption has a
  // space in front, so the two expectations differ on purpose.
  EXPECT_EQ(results.Column(0).caption, " NAME");
  EXPECT_EQ(results.Column(1).caption, "SCHEMAID");
  ASSERT_GE(results.RowCount(), 7);
  EXPECT_EQ(results.CellText(0, 0), "HD Asset Vendor");
  EXPECT_EQ(CountPane(), "SQL Results: Displaying " + std::to_string(results.RowCount()) + " of " +
                             std::to_string(results.RowCount()));
  EXPECT_GT(frame->ResultsView()->List(ObjectType::SqlResults)->GetColumnWidth(0), 0);
  gui::Settle(200);
  gui::SaveScreenshot(MainFrame(), "sql_results");

  // A value of several lines shows on one line; a value of 1,536 characters leaves the columns
  // after it in view. Copy and export still have the whole texts.
  bar->sqlEdit->ChangeValue(
      "select 'one' || char(13, 10) || 'two' AS lines, substr(replace(hex(zeroblob(768)), '0', "
      "'x'), 1, 1536) AS long_value, name from arschema");
  bar->OnRunSql(none);
  ModelListCtrl* list = frame->ResultsView()->List(ObjectType::SqlResults);
  ASSERT_EQ(results.ColumnCount(), 3);
  EXPECT_EQ(results.CellText(0, 0), "one\r\ntwo");
  // zeroblob(768) gives 768 zero bytes, hex writes them as 1,536 digits "0", and replace turns
  // these into as many "x". The model holds the value uncut.
  EXPECT_EQ(results.CellText(0, 1).size(), 1536u);
  // The model's text keeps its carriage return and line feed, while the list shows the pair as a
  // single paragraph mark.
  EXPECT_EQ(FromWx(list->GetItemText(0, 0)), "one\u00b6two");
  // A column fitted to its contents stops at a widest size, with 30 pixels allowed on top. That
  // cap is what keeps the third column's left edge inside the client area, as checked next.
  EXPECT_LE(results.ShownWidth(1), list->FromDIP(kWidestFittedColumn) + 30);
  EXPECT_LT(results.ColumnLeft(2), list->GetClientSize().x);
  gui::Settle(200);
  gui::SaveScreenshot(MainFrame(), "sql_results_long_cells");

  // A refused statement shows the server's message; the list is left empty.
  bar->sqlEdit->ChangeValue("DELETE FROM arschema");
  wxTEST_DIALOG(bar->OnRunSql(none), wxExpectModal<StatusList>(wxID_OK));
  // The earlier rows and columns must be gone, or the old result would look like the answer to the
  // refused statement. The pane says that the search failed instead of showing a count.
  EXPECT_EQ(results.RowCount(), 0);
  EXPECT_EQ(results.ColumnCount(), 0);
  EXPECT_EQ(CountPane(), "SQL Results: search failed");

  bar->sqlEdit->ChangeValue("");
  // An empty statement is caught before anything is sent, so a plain message box appears here and
  // not the server's status list.
  wxTEST_DIALOG(bar->OnRunSql(none),
                gui::ExpectMessageBox("You must first enter a command to run.", wxOK));
}

TEST_F(ServerWindowTest, SqlCommandsAreKeptByNameAndOneGoesIntoTheStatementBox) {
  Select("SQL");
  const std::string path = UserDataFolder() + "VLTSQL.ini";
  // Writing the file first gives the dialog exactly two known commands, whatever was kept there
  // before.
  ASSERT_TRUE(SaveSqlCommands(
      path, {{"Forms", "SELECT name FROM arschema"}, {"Menus", "SELECT name FROM char_menu"}}));
  bar->sqlEdit->ChangeValue("typed before");
  wxCommandEvent none;
  auto cancel = [](SQLDialog* dialog) {
    EXPECT_EQ(dialog->GetTitle(), "SQL Commands");
    EXPECT_EQ(dialog->CommandList()->Model().RowCount(), 2);
    return wxID_CANCEL;
  };
  wxTEST_DIALOG(bar->OnSqlCommands(none), wxExpectModal<SQLDialog>(wxID_CANCEL, cancel));
  EXPECT_EQ(FromWx(bar->sqlEdit->GetValue()), "typed before");

  auto use = [&](SQLDialog* dialog) {
    ListModel& rows = dialog->CommandList()->Model();
    // Add, then Save: the new row reaches the file.
    wxCommandEvent add(wxEVT_BUTTON, ids::kSqlAdd);
    dialog->ProcessWindowEvent(add);
    EXPECT_EQ(rows.RowCount(), 3);
    EXPECT_EQ(rows.CellText(2, 0), "Enter Command Name");
    // Adding may leave the new row's name open for editing. That edit is finished, keeping its
    // text, before the other cell is filled and the list saved; Editor() gives null when no edit
    // is open.
    if (CEditItem* editor = dialog->CommandList()->Editor()) editor->Finish(true);
    rows.SetCellText(2, 1, "SELECT 3");
    // Save carries wxID_OK here. Reading the file back shows that three commands were written at
    // this point, before the dialog ends.
    wxCommandEvent save(wxEVT_BUTTON, wxID_OK);
    dialog->ProcessWindowEvent(save);
    EXPECT_EQ(LoadSqlCommands(path).size(), 3u);
    // Row 1 is "Menus", so its statement is the one that must end up in the box once the dialog
    // returns wxID_OK.
    rows.SetSelected(1, true);
    EXPECT_TRUE(dialog->TakeSelectedCommand());
    // The intercepted ShowModal never puts the dialog on the screen, so it is shown briefly for
    // the picture.
    dialog->Show();
    gui::Settle(200);
    gui::SaveScreenshot(dialog, "sql_commands");
    dialog->Hide();
    return wxID_OK;
  };
  wxTEST_DIALOG(bar->OnSqlCommands(none), wxExpectModal<SQLDialog>(wxID_OK, use));
  EXPECT_EQ(FromWx(bar->sqlEdit->GetValue()), "SELECT name FROM char_menu");
}

TEST_F(ServerWindowTest, ColumnPreferencesSwitchAColumnOff) {
  // Start-up found no file: it made the defaults and wrote them.
  EXPECT_EQ(ColumnTable(), DefaultColumnTable());
  // The exact size fixes what is written for the default table: a change to the file's format or
  // to the default columns shows up here. It holds only while no earlier test has left other
  // settings behind.
  EXPECT_EQ(std::filesystem::file_size(UserDataFolder() + kColumnSettingsFile), 2323u);
  auto switchOff = [](ColumnPreferences* dialog) {
    EXPECT_EQ(dialog->columnLists[ObjectType::Fields]->GetCount(), 11u);
    EXPECT_EQ(dialog->columnLists[ObjectType::Images]->GetCount(), 4u);
    dialog->columnLists[ObjectType::Fields]->Check(6, false);  // Fields "Menu"
    // OnOK itself applies and saves the ticks. The function then returns wxID_CANCEL, and the
    // change has to stand all the same.
    dialog->OnOK(*std::make_unique<wxCommandEvent>());
    return wxID_CANCEL;
  };
  wxTEST_DIALOG(MenuCommand(ids::kColumnPreferences),
                wxExpectModal<ColumnPreferences>(wxID_CANCEL, switchOff));
  EXPECT_EQ(IsColumnVisible(ObjectType::Fields, 7), 0);
  std::vector<CVeltraneColumns> saved;
  // The saved file is read into a separate table and compared with the one in use, which proves
  // that both were changed alike.
  EXPECT_EQ(LoadColumnSettingsFrom(UserDataFolder() + kColumnSettingsFile, saved), 1);
  EXPECT_EQ(saved, ColumnTable());

  // Unsaved ticks are lost with Close; Reset writes the defaults at once.
  auto reset = [](ColumnPreferences* dialog) {
    dialog->columnLists[ObjectType::Forms]->Check(0, false);
    dialog->OnReset(*std::make_unique<wxCommandEvent>());
    EXPECT_TRUE(dialog->columnLists[ObjectType::Fields]->IsChecked(6));
    return wxID_CANCEL;
  };
  wxTEST_DIALOG(MenuCommand(ids::kColumnPreferences),
                wxExpectModal<ColumnPreferences>(wxID_CANCEL, reset));
  EXPECT_EQ(ColumnTable(), DefaultColumnTable());
}

// A costly column switched on again never shows empty cells as if they were values: the search
// that left it unread runs again as it ran once the dialog closes, and the column shows read.
TEST_F(ServerWindowTest, ACostlyColumnSwitchedOnAgainShowsOnlyOnceRead) {
  constexpr int kPermissions = 7;  // the Forms box's line 6
  // Returns the function that works the dialog. The inner lambda copies visible, because it runs
  // after this outer call has returned.
  auto permissions = [](bool visible) {
    return [visible](ColumnPreferences* dialog) {
      dialog->columnLists[ObjectType::Forms]->Check(kPermissions - 1, visible);
      dialog->OnOK(*std::make_unique<wxCommandEvent>());
      return wxID_CANCEL;
    };
  };
  // Starts from the defaults, then hides the column before the search, since only a search made
  // while it is hidden leaves its cells unread.
  ResetColumnSettings();
  Select("Forms");
  wxTEST_DIALOG(MenuCommand(ids::kColumnPreferences),
                wxExpectModal<ColumnPreferences>(wxID_CANCEL, permissions(false)));
  wxCommandEvent search(wxEVT_BUTTON, ids::kSearchButton);
  search.SetEventObject(bar->searchButton);
  bar->searchButton->GetEventHandler()->ProcessEvent(search);
  const ListModel& forms = frame->ResultsView()->Model(ObjectType::Forms);
  ASSERT_GT(forms.RowCount(), 0);
  // Kept as a number because the model is refilled when the search runs again; the second run has
  // to bring back the same count.
  const int rows = forms.RowCount();
  // Counts the rows whose permissions cell has text. It reads the model afresh at each call, so it
  // can be used before and after the repeated search.
  auto readRows = [&] {
    int read = 0;
    for (int row = 0; row < forms.RowCount(); ++row)
      read += forms.CellText(row, kPermissions).empty() ? 0 : 1;
    return read;
  };
  // The cells are empty although the rows are there, which is the state the rest of the test
  // needs; without it the test could pass without a second search.
  ASSERT_EQ(readRows(), 0);

  wxTEST_DIALOG(MenuCommand(ids::kColumnPreferences),
                wxExpectModal<ColumnPreferences>(wxID_CANCEL, permissions(true)));
  EXPECT_TRUE(forms.IsColumnShown(kPermissions));
  EXPECT_EQ(forms.RowCount(), rows);
  EXPECT_GT(readRows(), 0);
  EXPECT_EQ(CountPane(), "Forms: " + std::to_string(rows));
  // The column settings are shared by the whole program, so later tests get the defaults back.
  ResetColumnSettings();
}

// The criteria menu, opened with a click on its button and closed with Escape, leaves the focus
// on its button, where the keyboard goes on, not on the bar behind the controls.
TEST_F(ServerWindowTest, EscapeClosesTheCriteriaMenuBackToItsButton) {
  Select("Active Links");
  gui::Settle(200);  // the search text takes the focus the click on the tree gave it
  // Escape goes to the menu until it has closed.
  bool closed = false;
  // A popup menu runs its own event loop inside the call that opens it, so the test cannot send a
  // key after that call. A timer still fires in that loop.
  wxTimer escape;
  escape.Bind(wxEVT_TIMER, [&closed](wxTimerEvent&) {
    if (!closed) wxUIActionSimulator().Char(WXK_ESCAPE);
  });
  // The menu shows from inside the button's handler and is gone once that returns.
  auto menu = [&](wxCommandEvent& event) {
    // The timer repeats every 300 milliseconds, so an Escape that comes before the menu is up is
    // followed by another. It stops as soon as OnCriteriaMenu returns.
    escape.Start(300);
    bar->OnCriteriaMenu(event);
    escape.Stop();
    closed = true;
  };
  // A handler bound later is called first, and this one does not skip the event, so the click
  // opens the menu once, through the call inside it.
  bar->criteriaButton->Bind(wxEVT_BUTTON, menu);
  wxUIActionSimulator simulator;
  const wxRect button = bar->criteriaButton->GetScreenRect();
  // The mouse moves in screen coordinates, so the button's screen rectangle is used and its middle
  // taken.
  simulator.MouseMove(button.GetPosition() + wxPoint(button.width / 2, button.height / 2));
  gui::Settle(100);
  simulator.MouseClick();
  EXPECT_TRUE(gui::WaitUntil([&] { return closed; }));
  EXPECT_TRUE(gui::WaitUntil([&] { return gui::HasFocusIn(bar->criteriaButton); }));
  // Escape picks nothing from the menu, so the criterion is still the one the type started with.
  EXPECT_EQ(FromWx(bar->criterionEdit->GetValue()), "All");
}

// A person at the keyboard switches a column off and on with Space.
TEST_F(ServerWindowTest, SpaceTogglesAColumnInColumnPreferences) {
  ColumnPreferences dialog(MainFrame());
  dialog.Move(950, 50);
  dialog.Show();
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog.IsShownOnScreen(); }));
  gui::Settle(200);
  wxCheckListBox* forms = dialog.columnLists[ObjectType::Forms];
  int heard = 0;
  // Listens next to the dialog: Skip lets the event go on to other handlers. The event's number is
  // the line that was toggled, so 4 is expected and the starting 0 would show that nothing was
  // heard.
  forms->Bind(wxEVT_CHECKLISTBOX, [&heard](wxCommandEvent& event) {
    heard = event.GetInt();
    event.Skip();
  });
  forms->SetFocus();
  // Space acts on the selected line. SetSelection moves there without a click and without changing
  // a tick.
  forms->SetSelection(4);  // "Fields"
  gui::Settle(100);
  ASSERT_TRUE(forms->IsChecked(4));
  wxUIActionSimulator simulator;
  simulator.Char(' ');
  // The key travels through the window system and arrives later, so the test waits for the tick to
  // change instead of checking at once.
  ASSERT_TRUE(gui::WaitUntil([&] { return !forms->IsChecked(4); }));
  EXPECT_EQ(heard, 4);
  EXPECT_TRUE(forms->IsChecked(3));
  gui::SaveScreenshot(&dialog, "column_preferences_space");
  simulator.Char(' ');
  EXPECT_TRUE(gui::WaitUntil([&] { return forms->IsChecked(4); }));
  dialog.Hide();
}

// A long statement in ADDITIONAL INFORMATION shows whole, wrapped inside the box; the dashed
// lines that frame each message do not wrap.
TEST_F(ServerWindowTest, TheStatusListShowsLongLinesWhole) {
  // Starts at 40 characters and grows by 29 at a time, so twenty additions bring it to 620, about
  // seven times the 89 dashes that set the width of the box.
  std::string statement = "SELECT a.name, a.helpText FROM actlink a";
  while (statement.size() < 600) statement += " AND a.name LIKE '%Incident%'";
  const std::string text = "\r\n" + std::string(89, '-') +
                           "\r\nMESSAGE_TYPE - ERROR\r\nMESSAGE_NUMBER - 9112\r\n"
                           "MESSAGE_TEXT - The SQL statement failed\r\nAPPENDED_TEXT - no such "
                           "table: actlink\r\nADDITIONAL INFORMATION - " +
                           statement + "\r\n" + std::string(89, '-') + "\r\n";
  StatusList dialog(MainFrame(), text);
  auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(ids::kStatusListText));
  ASSERT_NE(edit, nullptr);
  // Without a horizontal scroll bar the text control wraps long lines. The next check wants the
  // box at least as wide as 89 dashes, so that the framing lines stay on one line each.
  EXPECT_FALSE(edit->HasFlag(wxHSCROLL));
  EXPECT_GE(edit->GetSize().x, edit->GetTextExtent(wxString('-', 89)).x);
  dialog.Move(950, 50);
  dialog.Show();
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog.IsShownOnScreen(); }));
  gui::Settle(200);
  // The statement's end lies inside the box, on a line below its start.
  const long start = static_cast<long>(text.find("SELECT"));
  const wxPoint first = edit->PositionToCoords(start);
  const wxPoint last = edit->PositionToCoords(start + static_cast<long>(statement.size()) - 1);
  EXPECT_LT(last.x, edit->GetClientSize().x);
  EXPECT_GT(last.y, first.y);
  gui::SaveScreenshot(&dialog, "status_list_long_statement");
  dialog.Hide();
}

TEST_F(ServerWindowTest, DateConversionConvertsBothWays) {
  DateConvert dialog(MainFrame());
  wxCommandEvent none;
  dialog.integerEdit->ChangeValue("0");
  dialog.OnConvertToString(none);
  EXPECT_EQ(FromWx(dialog.stringEdit->GetValue()), "");  // 0 leaves the text as it was
  // 86,400 seconds are one full day after the start of 1970, which is midnight; the 12-hour clock
  // writes that as 12:00:00 AM.
  dialog.integerEdit->ChangeValue("86400");
  dialog.OnConvertToString(none);
  EXPECT_EQ(FromWx(dialog.stringEdit->GetValue()), "1970/01/02 12:00:00 AM");
  // The largest number that fits 32 unsigned bits. One more is refused with a message that quotes
  // the input, and the text from this conversion stays as it is.
  dialog.integerEdit->ChangeValue("4294967295");
  dialog.OnConvertToString(none);
  EXPECT_EQ(FromWx(dialog.stringEdit->GetValue()), "2106/02/07 06:28:15 AM");
  dialog.integerEdit->ChangeValue("4294967296");
  wxTEST_DIALOG(dialog.OnConvertToString(none),
                gui::ExpectMessageBox("\"4294967296\" is not a number of seconds from 0 to "
                                      "4294967295.",
                                      wxOK));
  EXPECT_EQ(FromWx(dialog.stringEdit->GetValue()), "2106/02/07 06:28:15 AM");

  // The way back uses the moment picked in the date dialog and not the text in the box: the box
  // shows a date in 2106, yet the result is 0.
  dialog.OnConvertToInteger(none);
  EXPECT_EQ(FromWx(dialog.integerEdit->GetValue()), "0");  // nothing picked yet
  auto pick = [](DateAndTime* picker) {
    // One second past the largest signed 32-bit number, 2147483647, so a conversion through a
    // signed 32-bit value would come out wrong in one of the two directions.
    picker->pickedTime = 2147483648LL;
    return wxID_OK;
  };
  wxTEST_DIALOG(dialog.OnPickDate(none), wxExpectModal<DateAndTime>(wxID_OK, pick));
  EXPECT_EQ(FromWx(dialog.stringEdit->GetValue()), "2038/01/19 03:14:08 AM");
  dialog.OnConvertToInteger(none);
  EXPECT_EQ(FromWx(dialog.integerEdit->GetValue()), "2147483648");

  dialog.Show();
  gui::SaveScreenshot(&dialog, "date_convert");
  dialog.Hide();

  // The application's command runs it.
  wxTEST_DIALOG(MenuCommand(ids::kDateConversion), wxExpectModal<DateConvert>(wxID_CANCEL));
}

TEST_F(ServerWindowTest, DateAndTimePickersHoldOneMoment) {
  DateAndTime picker(MainFrame());
  picker.pickedTime = 1000000000;  // 2001-09-09 01:46:40
  // Setting pickedTime alone changes no control; this call writes it into the date and time
  // fields. The time field uses the 24-hour clock.
  picker.ShowPickedTime();
  EXPECT_EQ(FromWx(picker.datePicker->GetValue()), "2001/09/09");
  EXPECT_EQ(FromWx(picker.timePicker->GetValue()), "01:46:40");
}

// A date typed over the shown one: the years typed on the way are no dates, the time of day
// stays, and a date outside the range is refused instead of being turned into 1970/01/01.
TEST_F(ServerWindowTest, ATypedDateKeepsTheTimeOfDayAndTheDialogReturnsWhatItShows) {
  DateAndTime picker(MainFrame());
  picker.pickedTime = 1000000000;  // 2001-09-09 01:46:40
  picker.ShowPickedTime();
  picker.Move(950, 50);
  picker.Show();
  ASSERT_TRUE(gui::WaitUntil([&] { return picker.IsShownOnScreen(); }));
  gui::Settle(200);
  // Replaces the date the way a person does: focus, select everything, type. The dialog follows
  // each key, so half-typed dates pass through it before the last digit arrives.
  auto typeDate = [&](const char* text) {
    picker.datePicker->SetFocus();
    picker.datePicker->GetTextCtrl()->SelectAll();
    gui::Settle(50);
    wxUIActionSimulator simulator;
    simulator.Text(text);
    gui::Settle(200);
  };
  // The expected moment joins the typed date with the old time of day, 01:46:40. February 29 is a
  // real date here because 2024 is a leap year.
  const auto typed = FromLocalMoment({2024, 2, 29, 1, 46, 40});
  typeDate("2024/02/29");
  EXPECT_EQ(FromWx(picker.datePicker->GetValue()), "2024/02/29");
  EXPECT_EQ(picker.pickedTime, typed);
  EXPECT_EQ(FromWx(picker.timePicker->GetValue()), "01:46:40");
  EXPECT_TRUE(picker.CheckMoment());

  typeDate("1969/12/31");
  // A date before the range leaves pickedTime at the last good moment, although the field shows
  // the refused text. CheckMoment compares with what is shown, so it refuses and quotes that text.
  EXPECT_EQ(picker.pickedTime, typed);
  wxTEST_DIALOG(EXPECT_FALSE(picker.CheckMoment()),
                gui::ExpectMessageBox(BadDateFieldText("1969/12/31"), wxOK));
  // One day past the last date that can be picked, which tests the upper end in the same way.
  typeDate("2037/01/02");
  EXPECT_EQ(picker.pickedTime, typed);
  wxTEST_DIALOG(EXPECT_FALSE(picker.CheckMoment()),
                gui::ExpectMessageBox(BadDateFieldText("2037/01/02"), wxOK));
  // Puts a valid date back, so that the time checks that follow are not refused because of the
  // date.
  typeDate("2024/02/29");

  // A time typed lands as typed, hours, minutes and seconds.
  auto typeTime = [&](const char* text) {
    picker.timePicker->SetFocus();
    picker.timePicker->SelectAll();
    gui::Settle(50);
    wxUIActionSimulator simulator;
    simulator.Text(text);
    gui::Settle(200);
  };
  typeTime("22:13:50");
  EXPECT_EQ(FromWx(picker.timePicker->GetValue()), "22:13:50");
  EXPECT_EQ(picker.pickedTime, FromLocalMoment({2024, 2, 29, 22, 13, 50}));
  EXPECT_TRUE(picker.CheckMoment());
  gui::SaveScreenshot(&picker, "date_and_time_typed");
  // There is no hour 25, so the moment stays at 22:13:50 and the check refuses the text as typed.
  typeTime("25:00");
  EXPECT_EQ(picker.pickedTime, FromLocalMoment({2024, 2, 29, 22, 13, 50}));
  wxTEST_DIALOG(EXPECT_FALSE(picker.CheckMoment()),
                gui::ExpectMessageBox(BadTimeFieldText("25:00"), wxOK));
  // Sets a time well after midnight again, so that the next step has a time of day that must give
  // way.
  typeTime("22:13:50");

  // The last date is taken: the time of day gives way to the end of the range, and a later
  // time typed is refused with the end named.
  typeDate("2037/01/01");
  // The range ends at 2037/01/01 00:00:00, so this date with 22:13:50 would lie beyond it. Typing
  // the date moves the time to midnight, while typing a later time afterwards is not corrected but
  // refused.
  EXPECT_EQ(picker.pickedTime, LatestPickableTime());
  EXPECT_EQ(FromWx(picker.timePicker->GetValue()), "00:00:00");
  EXPECT_TRUE(picker.CheckMoment());
  typeTime("10:00:00");
  EXPECT_EQ(picker.pickedTime, LatestPickableTime());
  wxTEST_DIALOG(EXPECT_FALSE(picker.CheckMoment()),
                gui::ExpectMessageBox(PastPickableRangeText("2037/01/01", "10:00:00"), wxOK));

  picker.Hide();
}

// Enter in the time field presses OK, as it does in the date field.
TEST_F(ServerWindowTest, EnterInTheTimeFieldPressesOk) {
  DateAndTime picker(MainFrame());
  picker.pickedTime = 1000000000;  // 2001-09-09 01:46:40
  // ShowModal holds up the test until the dialog closes, so the typing is queued beforehand and
  // runs in the dialog's own event loop.
  picker.CallAfter([&picker] {
    gui::WaitUntil([&] { return picker.IsShownOnScreen(); });
    gui::Settle(200);
    picker.timePicker->SetFocus();
    picker.timePicker->SelectAll();
    gui::Settle(50);
    wxUIActionSimulator simulator;
    simulator.Text("22:13:50");
    gui::Settle(100);
    simulator.Char(WXK_RETURN);
    // If Enter does not close the dialog, it is ended here with wxID_CANCEL, so the test fails on
    // the result instead of hanging.
    if (!gui::WaitUntil([&] { return !picker.IsModal(); })) picker.EndModal(wxID_CANCEL);
  });
  // Lets ShowModal really run for as long as this object lives, which is to the end of the test.
  // It must exist before the call below.
  gui::AllowRealModalDialogs realModal;
  EXPECT_EQ(picker.ShowModal(), wxID_OK);
  EXPECT_EQ(picker.pickedTime, FromLocalMoment({2001, 9, 9, 22, 13, 50}));
}

TEST_F(ServerWindowTest, EscClosesTheDateConversionWhichHasItsIcon) {
  DateConvert dialog(MainFrame());
  EXPECT_FALSE(dialog.GetIcons().IsEmpty());  // icon 50157
  dialog.Move(950, 50);
  dialog.Show();
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog.IsShownOnScreen(); }));
  gui::Settle(200);
  // The focus is put into a text field, since that is where a person would be typing; Escape must
  // reach the dialog from there as well.
  dialog.integerEdit->SetFocus();
  gui::Settle(50);
  wxUIActionSimulator simulator;
  simulator.Char(WXK_ESCAPE);
  // The dialog was opened with Show and not ShowModal, so closing it means that it is hidden.
  EXPECT_TRUE(gui::WaitUntil([&] { return !dialog.IsShown(); }));
}

// The fourteen boxes carry their own numbers; the Forms box is taller than the others.
TEST_F(ServerWindowTest, ColumnPreferencesBoxesCarryTheirNumbersAndTheFormsBoxIsTaller) {
  ColumnPreferences dialog(MainFrame());
  EXPECT_FALSE(dialog.GetIcons().IsEmpty());  // icon 50155
  // Indexed by the type's number. The ids have gaps, such as 50484 followed by 50487, so they are
  // listed and not computed from a first one.
  const int numbers[] = {50479, 50481, 50483, 50484, 50487, 50488, 50490,
                         50491, 50492, 50493, 50494, 50495, 50497, 50499};
  for (ObjectType type : kCriteriaTypes) {
    const int number = numbers[TypeNumber(type)];
    EXPECT_EQ(dialog.FindWindow(ids::Id(number)), dialog.columnLists[type]) << number;
  }
  auto* fields = dynamic_cast<wxCheckListBox*>(dialog.FindWindow(ids::Id(50494)));
  ASSERT_NE(fields, nullptr);
  EXPECT_EQ(fields->GetCount(), 11u);
  // Stored as double so that the division keeps its fraction. 180 / 139 is about 1.295, and the
  // tolerance accepts roughly 1.265 to 1.325 to allow for rounding to whole pixels.
  const double forms = dialog.columnLists[ObjectType::Forms]->GetSize().y;
  const double images = dialog.columnLists[ObjectType::Images]->GetSize().y;
  EXPECT_NEAR(forms / images, 180.0 / 139.0, 0.03);

  // Selecting a type in the dialog's tree shows that type's box and hides the one shown before, so
  // the dialog's own currentType has to follow too.
  gui::SelectTreeItem(dialog.typeTree, "Fields");
  EXPECT_TRUE(fields->IsShown());
  EXPECT_FALSE(dialog.columnLists[ObjectType::Forms]->IsShown());
  EXPECT_EQ(dialog.currentType, ObjectType::Fields);
}

// The tree shows the type whose criteria show, and is as wide as its longest label.
TEST_F(ServerWindowTest, TheTreeStartsOnFormsWideEnoughForEveryLabel) {
  wxTreeCtrl* tree = view->Tree();
  ASSERT_TRUE(tree->GetSelection().IsOk());
  EXPECT_EQ(FromWx(tree->GetItemText(tree->GetSelection())), "Forms");
  EXPECT_EQ(FromWx(bar->searchEdit->GetValue()), "Display all forms");
  gui::Settle(200);
  wxTreeItemIdValue cookie;
  for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
       item = tree->GetNextChild(tree->GetRootItem(), cookie)) {
    wxRect text;
    // The last argument asks for the rectangle of the label alone, without the rest of the row, in
    // the coordinates of the tree's client area.
    ASSERT_TRUE(tree->GetBoundingRect(item, text, true));
    EXPECT_LE(text.GetRight(), tree->GetClientSize().x) << FromWx(tree->GetItemText(item));
  }

  // A splitter made narrow for a moment (as while a window manager maps the main window) holds
  // the sash back; once it widens, the tree has its width again.
  wxSplitterWindow* outer = frame->OuterSplitter();
  const int fitted = outer->GetSashPosition();
  const wxSize full = outer->GetSize();
  // 20 pixels narrower than the sash position leaves the splitter no room for it, so the sash has
  // to move left. The old full size is then restored, and the sash must return to the fitted
  // position by itself.
  outer->SetSize(wxSize(fitted - 20, full.y));
  gui::Settle(100);
  EXPECT_LT(outer->GetSashPosition(), fitted);
  outer->SetSize(full);
  EXPECT_TRUE(gui::WaitUntil([&] { return outer->GetSashPosition() == fitted; }))
      << outer->GetSashPosition();

  // A click on the root changes the type, as a click on any other item does.
  wxRect root;
  ASSERT_TRUE(tree->GetBoundingRect(tree->GetRootItem(), root, true));
  wxUIActionSimulator simulator;
  // Aims 4 pixels into the label at half its height. The rectangle is in client coordinates and
  // the mouse needs screen coordinates, hence the conversion.
  simulator.MouseMove(tree->ClientToScreen(root.GetPosition() + wxPoint(4, root.height / 2)));
  gui::Settle(30);
  simulator.MouseClick();
  ASSERT_TRUE(gui::WaitUntil([&] { return doc->currentType == ObjectType::None; }));
  EXPECT_EQ(CountPane(), "");
  EXPECT_FALSE(bar->searchEdit->IsShown());
}

// After a click on a type the keyboard is in the search text, so Enter searches.
TEST_F(ServerWindowTest, AClickOnATypePutsTheFocusInTheSearchTextAndEnterSearches) {
  wxTreeCtrl* tree = view->Tree();
  wxTreeItemIdValue cookie;
  // The first child is Forms. It is fetched to set up the cookie, and the next call moves on to
  // Active Links.
  wxTreeItemId activeLinks = tree->GetFirstChild(tree->GetRootItem(), cookie);
  activeLinks = tree->GetNextChild(tree->GetRootItem(), cookie);
  ASSERT_EQ(FromWx(tree->GetItemText(activeLinks)), "Active Links");
  wxRect item;
  ASSERT_TRUE(tree->GetBoundingRect(activeLinks, item, true));
  wxUIActionSimulator simulator;
  simulator.MouseMove(tree->ClientToScreen(item.GetPosition() + wxPoint(4, item.height / 2)));
  gui::Settle(30);
  simulator.MouseClick();
  ASSERT_TRUE(gui::WaitUntil([&] { return doc->currentType == ObjectType::ActiveLinks; }));
  // The focus moves after the type has changed, so the test waits a little before asking where it
  // is.
  gui::Settle(200);
  EXPECT_EQ(wxWindow::FindFocus(), bar->searchEdit);
  simulator.Char(WXK_RETURN);
  // The criterion is still All, so Enter needs no typed text and finds the 41 active links of the
  // demo data.
  EXPECT_TRUE(gui::WaitUntil([&] { return CountPane() == "Active Links: 41"; })) << CountPane();
}

// The platform's order of OK and Cancel, as the toolkit's standard button row lays them out.
bool PlatformPutsOkFirst() {
  wxDialog reference(MainFrame(), wxID_ANY, "order");
  // The toolkit places the two buttons by the platform's rules, and fitting the dialog lays them
  // out, so their positions can be compared without showing it.
  reference.SetSizerAndFit(reference.CreateStdDialogButtonSizer(wxOK | wxCANCEL));
  return reference.FindWindow(wxID_OK)->GetPosition().x <
         reference.FindWindow(wxID_CANCEL)->GetPosition().x;
}

TEST_F(ServerWindowTest, EveryDialogShowsItsButtonsInThePlatformOrder) {
  const bool okFirst = PlatformPutsOkFirst();
  // An ASSERT inside this lambda leaves the lambda only, so a dialog that lacks a button does not
  // stop the checks of the others.
  auto check = [&](wxDialog& dialog, int affirmative, const char* name) {
    // The dialogs are not shown, so the layout is run by hand to give the buttons their positions.
    dialog.Layout();
    wxWindow* ok = dialog.FindWindow(affirmative);
    wxWindow* cancel = dialog.FindWindow(wxID_CANCEL);
    ASSERT_NE(ok, nullptr) << name;
    ASSERT_NE(cancel, nullptr) << name;
    EXPECT_EQ(ok->GetPosition().x < cancel->GetPosition().x, okFirst) << name;
  };
  {
    // Each dialog lives in its own block and is destroyed before the next one is made.
    Login login(MainFrame());
    check(login, wxID_OK, "Login");
  }
  {
    Accounts accounts(MainFrame(), UserDataFolder() + "VLTServers.ini");
    check(accounts, wxID_OK, "Accounts");
  }
  {
    DateAndTime picker(MainFrame());
    check(picker, wxID_OK, "Date and Time");
  }
  {
    TextExpand editor(MainFrame());
    check(editor, wxID_OK, "Text Editor");
  }
  {
    ViewBy viewBy(MainFrame(), {});
    check(viewBy, wxID_OK, "View By");
  }
  {
    ExecuteMask executeOn(MainFrame());
    // In both Execute On dialogs the confirming button is a search button with its own id, so that
    // id is passed in place of wxID_OK.
    check(executeOn, ids::kExecuteMaskSearch, "Execute On");
  }
  {
    Opset operations(MainFrame());
    check(operations, ids::kOpsetSearch, "Execute On (filters)");
  }
  {
    ColumnPreferences preferences(MainFrame());
    check(preferences, wxID_OK, "Column Preferences");
  }
}

// The window has no status bar of its own: its menu prompts show in the main window's.
TEST_F(ServerWindowTest, MenuItemsShowTheirPromptsInTheMainStatusBar) {
  wxStatusBar* status = MainFrame()->GetStatusBar();
  ASSERT_EQ(FromWx(status->GetStatusText(0)), "Ready");
  wxMenuItem* item = frame->GetMenuBar()->FindItem(ids::kColumnPreferences);
  ASSERT_NE(item, nullptr);
  wxMenu* menu = item->GetMenu();
  // A menu in a menu bar may know the window it is attached to, and that window gets the events;
  // otherwise the frame takes them.
  wxWindow* owner = menu->GetWindow() != nullptr ? menu->GetWindow() : frame;
  // Sends the three events a real menu would, in their order: opening, highlighting an item,
  // closing. The prompt appears with the highlight, and closing has to bring "Ready" back.
  wxMenuEvent open(wxEVT_MENU_OPEN, 0, menu);
  owner->HandleWindowEvent(open);
  wxMenuEvent highlight(wxEVT_MENU_HIGHLIGHT, ids::kColumnPreferences, menu);
  owner->HandleWindowEvent(highlight);
  EXPECT_EQ(FromWx(status->GetStatusText(0)), "Edit the columns that are returned during a search");
  wxMenuEvent close(wxEVT_MENU_CLOSE, 0, menu);
  owner->HandleWindowEvent(close);
  EXPECT_EQ(FromWx(status->GetStatusText(0)), "Ready");
}

}  // namespace
}  // namespace veltrane
