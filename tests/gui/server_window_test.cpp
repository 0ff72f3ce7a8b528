// The server window: its frame, tree, status panes and search bar, the View By dialog, the
// Column Preferences dialog and the date tools.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/datectrl.h>
#include <wx/listctrl.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/timectrl.h>

#include <filesystem>

#include "app/ui/date_convert_dialog.h"
#include "app/ui/main_frame.h"
#include "common/app_folders.h"
#include "common/ui/date_and_time_dialog.h"
#include "common/ui/document_windows.h"
#include "common/ui/text_expand_dialog.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/column_preferences.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/child_status_bar.h"
#include "serverwindow/ui/column_preferences_dialog.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/view_by_dialog.h"
#include "support/gui_testing.h"

VELTRANE_EXPECT_MODAL(veltrane::ViewBy);
VELTRANE_EXPECT_MODAL(veltrane::ColumnPreferences);
VELTRANE_EXPECT_MODAL(veltrane::DateConvert);
VELTRANE_EXPECT_MODAL(veltrane::DateAndTime);
VELTRANE_EXPECT_MODAL(veltrane::TextExpand);

namespace veltrane {
namespace {

using gui::MainFrame;

class ServerWindowTest : public ::testing::Test {
 protected:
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

  void TearDown() override {
    wxDocManager::GetDocumentManager()->CloseDocuments(true);
    gui::Settle();
  }

  // Selects the tree item with that text (the root when text is empty).
  void Select(const std::string& text) {
    if (!gui::SelectTreeItem(view->Tree(), text)) FAIL() << "no tree item " << text;
  }

  // Runs a command as the server window's menu bar sends it.
  void MenuCommand(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->ProcessWindowEvent(event);
  }

  void Command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(event);
  }

  std::string CountPane() const { return FromWx(frame->StatusPanes()->GetPaneText(1)); }

  CVeltraneDoc* doc = nullptr;
  CLeftView* view = nullptr;
  CChildFrame* frame = nullptr;
  VeltraneSearch* bar = nullptr;
};

// Runs first: dialogs shown by later tests can leave the screen behind for the picture.
TEST_F(ServerWindowTest, Screenshot) {
  Select("Active Links");
  Command(ids::kCriterionName);
  bar->searchEdit->ChangeValue("AL:Set Status%");
  gui::Settle(300);
  gui::SaveScreenshot(MainFrame(), "server_window");
}

TEST_F(ServerWindowTest, OpensWithTheTreeAndThePanesAtTheirSizes) {
  EXPECT_EQ(frame->OuterSplitter()->GetSashPosition(), frame->FromDIP(150));
  EXPECT_EQ(frame->InnerSplitter()->GetSashPosition(), frame->FromDIP(88));
  EXPECT_EQ(FromWx(frame->GetTitle()), "Veltrane Search: [Demo] on [demo]");
  EXPECT_EQ(doc->currentType, ObjectType::Forms);

  wxTreeCtrl* tree = view->Tree();
  EXPECT_EQ(FromWx(tree->GetItemText(tree->GetRootItem())), "demo");
  EXPECT_TRUE(tree->IsExpanded(tree->GetRootItem()));
  EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), false), 15u);
  EXPECT_EQ(tree->GetItemImage(tree->GetRootItem()), 0);
  EXPECT_EQ(tree->GetBackgroundColour(), wxColour(242, 249, 255));
  ASSERT_NE(tree->GetImageList(), nullptr);
  EXPECT_EQ(tree->GetImageList()->GetImageCount(), 17);

  // The server pane follows the tree's width less 4.
  EXPECT_EQ(frame->StatusPanes()->ServerPaneWidth(), tree->GetSize().x - 4);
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
    EXPECT_FALSE(bar->searchEdit->IsEditable());
  }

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
  wxCommandEvent enter(wxEVT_TEXT_ENTER, ids::kSearchEdit);
  enter.SetEventObject(bar->searchEdit);
  wxTEST_DIALOG(bar->searchEdit->GetEventHandler()->ProcessEvent(enter),
                gui::ExpectMessageBox("Nothing to search for.", wxOK));
  bar->searchEdit->ChangeValue("FLT:%");
  wxTEST_DIALOG(bar->searchEdit->GetEventHandler()->ProcessEvent(enter),
                gui::ExpectMessageBox("Searching Filters by Name is not built yet.", wxOK));
  EXPECT_EQ(CountPane(), "Filters: 0");

  // View By switched on without forms refuses the searches that honour it.
  bar->viewByCheck->SetValue(true);
  bar->OnViewBySelectedForms(enter);
  Command(ids::kCriterionAll);
  wxTEST_DIALOG(bar->searchEdit->GetEventHandler()->ProcessEvent(enter),
                gui::ExpectMessageBox("You must choose a form to \"View By\".", wxOK));
}

TEST_F(ServerWindowTest, ViewByMovesFormsAndTheCheckBoxGreysTheButton) {
  Select("Active Links");
  EXPECT_TRUE(bar->viewByCheck->IsEnabled());
  EXPECT_FALSE(bar->viewByButton->IsEnabled());
  bar->viewByCheck->SetValue(true);
  wxCommandEvent none;
  bar->OnViewBySelectedForms(none);
  EXPECT_TRUE(bar->viewByButton->IsEnabled());

  doc->reads.readForms = [](const ServerConnection&) {
    return ServerAnswer<std::vector<FormRow>>{
        std::vector<FormRow>{{"User", "3"}, {"HPD:Help Desk", "12"}, {"alpha's 100%", "15"}}, ""};
  };
  auto chooseTwo = [](ViewBy* dialog) {
    EXPECT_EQ(dialog->availableList->GetItemCount(), 3);
    EXPECT_EQ(FromWx(dialog->availableList->GetItemText(0)), "alpha's 100%");  // ignoring case
    dialog->availableList->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    dialog->availableList->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    dialog->OnAddSelected(*std::make_unique<wxCommandEvent>());
    EXPECT_EQ(dialog->viewByList->GetItemCount(), 2);
    EXPECT_EQ(dialog->availableList->GetItemCount(), 1);
    return dialog->AcceptChoice() ? wxID_OK : wxID_CANCEL;
  };
  wxTEST_DIALOG(bar->OnViewBy(none), wxExpectModal<ViewBy>(wxID_OK, chooseTwo));
  EXPECT_EQ(doc->viewByClause, "((schemaId = 15) OR (schemaId = 12))");
  EXPECT_EQ(doc->activeViewByClause, doc->viewByClause);
  EXPECT_EQ(doc->viewByForms, (std::vector<std::string>{"alpha's 100%", "HPD:Help Desk"}));

  // Reopened: the chosen forms on the right; everything back and OK refuses.
  auto removeAll = [](ViewBy* dialog) {
    EXPECT_EQ(dialog->viewByList->GetItemCount(), 2);
    dialog->OnRemoveAll(*std::make_unique<wxCommandEvent>());
    EXPECT_EQ(dialog->availableList->GetItemCount(), 3);
    EXPECT_FALSE(dialog->AcceptChoice());
    return wxID_CANCEL;
  };
  wxTEST_DIALOG(bar->OnViewBy(none), wxExpectModal<ViewBy>(wxID_CANCEL, removeAll),
                gui::ExpectMessageBox("No forms have been selected.", wxOK));
  EXPECT_EQ(doc->viewByForms.size(), 2u);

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
    EXPECT_GE(dialog->availableList->GetItemCount(), 7);
    EXPECT_EQ(FromWx(dialog->availableList->GetItemText(0)), "HD Asset Vendor");
    EXPECT_EQ(dialog->viewByList->GetItemCount(), 0);
    return wxID_CANCEL;
  };
  wxCommandEvent none;
  wxTEST_DIALOG(bar->OnViewBy(none), wxExpectModal<ViewBy>(wxID_CANCEL, look));
}

TEST_F(ServerWindowTest, TextEditorEditsTheSqlStatement) {
  Select("SQL");
  bar->sqlEdit->ChangeValue("SELECT name FROM arschema");
  wxCommandEvent none;
  auto edit = [](TextExpand* editor) {
    EXPECT_EQ(editor->text, "SELECT name FROM arschema");
    editor->text = "SELECT name FROM arschema WHERE schemaId = 7";
    return wxID_OK;
  };
  wxTEST_DIALOG(bar->OnExpandText(none), wxExpectModal<TextExpand>(wxID_OK, edit));
  EXPECT_EQ(FromWx(bar->sqlEdit->GetValue()), "SELECT name FROM arschema WHERE schemaId = 7");
  auto empty = [](TextExpand* editor) {
    editor->text.clear();
    return wxID_CANCEL;
  };
  wxTEST_DIALOG(bar->OnExpandText(none), wxExpectModal<TextExpand>(wxID_CANCEL, empty));
  EXPECT_EQ(FromWx(bar->sqlEdit->GetValue()), "SELECT name FROM arschema WHERE schemaId = 7");
}

TEST_F(ServerWindowTest, ColumnPreferencesSwitchAColumnOff) {
  // Start-up found no file: it made the defaults and wrote them.
  EXPECT_EQ(ColumnTable(), DefaultColumnTable());
  EXPECT_EQ(std::filesystem::file_size(UserDataFolder() + kColumnSettingsFile), 2323u);
  auto switchOff = [](ColumnPreferences* dialog) {
    EXPECT_EQ(dialog->columnLists[ObjectType::Fields]->GetCount(), 11u);
    EXPECT_EQ(dialog->columnLists[ObjectType::Images]->GetCount(), 4u);
    dialog->columnLists[ObjectType::Fields]->Check(6, false);  // Fields "Menu"
    dialog->OnOK(*std::make_unique<wxCommandEvent>());
    return wxID_CANCEL;
  };
  wxTEST_DIALOG(MenuCommand(ids::kColumnPreferences),
                wxExpectModal<ColumnPreferences>(wxID_CANCEL, switchOff));
  EXPECT_EQ(IsColumnVisible(ObjectType::Fields, 7), 0);
  std::vector<CVeltraneColumns> saved;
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

TEST_F(ServerWindowTest, DateConversionConvertsBothWays) {
  DateConvert dialog(MainFrame());
  wxCommandEvent none;
  dialog.integerEdit->ChangeValue("0");
  dialog.OnConvertToString(none);
  EXPECT_EQ(FromWx(dialog.stringEdit->GetValue()), "");  // 0 leaves the text as it was
  dialog.integerEdit->ChangeValue("86400");
  dialog.OnConvertToString(none);
  EXPECT_EQ(FromWx(dialog.stringEdit->GetValue()), "1970/01/02 12:00:00 AM");
  dialog.integerEdit->ChangeValue("4294967295");
  dialog.OnConvertToString(none);
  EXPECT_EQ(FromWx(dialog.stringEdit->GetValue()), "2106/02/07 06:28:15 AM");
  dialog.integerEdit->ChangeValue("4294967296");
  wxTEST_DIALOG(dialog.OnConvertToString(none),
                gui::ExpectMessageBox("\"4294967296\" is not a number of seconds from 0 to "
                                      "4294967295.",
                                      wxOK));
  EXPECT_EQ(FromWx(dialog.stringEdit->GetValue()), "2106/02/07 06:28:15 AM");

  dialog.OnConvertToInteger(none);
  EXPECT_EQ(FromWx(dialog.integerEdit->GetValue()), "0");  // nothing picked yet
  auto pick = [](DateAndTime* picker) {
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
  picker.ShowPickedTime();
  const wxDateTime date = picker.datePicker->GetValue();
  EXPECT_EQ(date.GetYear(), 2001);
  EXPECT_EQ(date.GetMonth(), wxDateTime::Sep);
  EXPECT_EQ(date.GetDay(), 9);
  EXPECT_EQ(picker.timePicker->GetValue().GetHour(), 1);
  EXPECT_EQ(picker.timePicker->GetValue().GetMinute(), 46);
}

}  // namespace
}  // namespace veltrane
