// The HTML export of the server window's result lists, through its dialogs: the folder picker,
// the "Form Documentation" options and the closing message; then a headless Chromium opens the
// written list page and an object page, and their screenshots are saved.

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <filesystem>

#include "app/ui/main_frame.h"
#include "arapi/ar_operations.h"
#include "common/list/list_model.h"
#include "common/messages.h"
#include "common/ui/wx_string.h"
#include "htmldoc/html_settings.h"
#include "htmldoc/page_names.h"
#include "htmldoc/ui/html_objects.h"
#include "htmldoc/ui/option_check_list.h"
#include "resources/ids.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "support/browser_screenshots.h"
#include "support/details_windows.h"
#include "support/gui_testing.h"
#include "support/html_link_check.h"
#include "support/html_sample_server.h"
#include "support/temp_folder.h"

VELTRANE_EXPECT_MODAL(veltrane::HTMLObjects);

namespace veltrane {
namespace {

namespace fs = std::filesystem;

// Chooses path in the Save dialog. The toolkit's chooser takes the folder once it has read it,
// so the script lets it do so before it answers.
gui::ExpectDialog<wxFileDialog> SaveAs(const std::string& path) {
  return gui::ExpectDialog<wxFileDialog>(wxID_OK, [path](wxFileDialog* dialog) {
    dialog->SetPath(ToWx(path));
    gui::WaitUntil([dialog] { return !dialog->GetPath().empty(); });
    return wxID_OK;
  });
}

class HtmlExportTest : public gui::WindowsClosedTest {
 protected:
  static void SetUpTestSuite() { gui::UseDemoServer(); }

  void SetUp() override {
    WindowsClosedTest::SetUp();
    doc = gui::OpenServerWindow();
    ASSERT_NE(doc, nullptr);
    tree = dynamic_cast<CLeftView*>(doc->GetFirstView());
    frame = tree->Frame();
  }

  void ShowType(const std::string& item, ObjectType type) {
    ASSERT_TRUE(gui::SelectTreeItem(tree->Tree(), item));
    ASSERT_TRUE(gui::WaitUntil([&] { return doc->currentType == type; }));
  }

  void SearchAll() {
    wxCommandEvent criterion(wxEVT_MENU, ids::kCriterionAll);
    criterion.SetEventObject(frame->SearchBar());
    frame->SearchBar()->GetEventHandler()->ProcessEvent(criterion);
    wxCommandEvent click(wxEVT_BUTTON, ids::kSearchButton);
    click.SetEventObject(frame->SearchBar()->searchButton);
    frame->SearchBar()->searchButton->GetEventHandler()->ProcessEvent(click);
  }

  ListModel& Results(ObjectType type) { return frame->ResultsView()->Model(type); }

  void Command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->ResultsView()->GetEventHandler()->ProcessEvent(event);
  }

  std::string Folder() const { return m_export.Path().string() + "/"; }

  CVeltraneDoc* doc = nullptr;
  CLeftView* tree = nullptr;
  CChildFrame* frame = nullptr;

 private:
  testing::TempFolder m_export;
};

TEST_F(HtmlExportTest, ActiveLinksThroughTheDialogsIntoValidPages) {
  ShowType("Active Links", ObjectType::ActiveLinks);
  SearchAll();
  ListModel& list = Results(ObjectType::ActiveLinks);
  ASSERT_GT(list.RowCount(), 5);
  for (int row = 0; row < 5; ++row) list.SetSelected(row, true);

  bool greyed = false;
  wxTEST_DIALOG(Command(ids::kExportHtml), gui::PickFolder(Folder()),
                wxExpectModal<HTMLObjects>(
                    wxID_OK,
                    [&](HTMLObjects* dialog) {
                      // The single-kind export greys the object rows; the layout rows still change.
                      greyed = dialog->Choices().Rows(OptionList::Objects).front().greyed;
                      dialog->Choices().SetChecked(OptionList::Layout, 2, true);
                      dialog->titleEdit->ChangeValue("Help Desk <Demo>");
                      return wxID_OK;
                    }),
                gui::ExpectMessageBox(FolderExportedText(Folder()), wxOK));
  EXPECT_TRUE(greyed);

  // The options were saved, and the pages follow them.
  HtmlSettings saved;
  ASSERT_EQ(LoadHTMLOptions(&saved), 1);
  EXPECT_EQ(saved.title, "Help Desk <Demo>");
  EXPECT_EQ(saved.summaryBeforeNavigation, 1);
  const std::string first(list.CellText(0, 0));
  const std::string page = ObjectPageName(ObjectType::ActiveLinks, first);
  const std::string text = testing::ReadFileBytes(Folder() + page);
  EXPECT_NE(text.find("<p id=\"title\">Help Desk &lt;Demo&gt;</p>"), std::string::npos);
  EXPECT_LT(text.find("<div id=\"summary\">"), text.find("<div id=\"navigation\">"));
  for (const char* file : {"~activelinks.html", "veltrane.css", "logo.jpg", "bg.jpg"}) {
    EXPECT_TRUE(fs::exists(Folder() + file)) << file;
  }
  EXPECT_EQ(testing::FolderFiles(Folder()).size(), 9u);  // 5 pages, the list, 3 support files
  EXPECT_TRUE(testing::ValidXhtmlFolder(Folder()));

  EXPECT_TRUE(gui::SaveBrowserScreenshot(Folder() + "~activelinks.html", "html_active_link_list"));
  EXPECT_TRUE(gui::SaveBrowserScreenshot(Folder() + page, "html_active_link_page"));
}

// Filters and escalations found by their searches, each kind into a folder of its own: the list
// page, a page per selected object with its schedule for escalations, all valid.
TEST_F(HtmlExportTest, FiltersAndEscalationsThroughTheDialogsIntoValidPages) {
  const struct {
    const char* item;
    ObjectType type;
    const char* listPage;
    const char* shot;
  } kinds[] = {
      {"Filters", ObjectType::Filters, "~filters.html", "html_filter"},
      {"Escalations", ObjectType::Escalations, "~escalations.html", "html_escalation"},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.item);
    ShowType(kind.item, kind.type);
    SearchAll();
    ListModel& list = Results(kind.type);
    ASSERT_GT(list.RowCount(), 3);
    for (int row = 0; row < 3; ++row) list.SetSelected(row, true);
    const std::string folder = Folder() + kind.item + "/";
    fs::create_directory(folder);
    wxTEST_DIALOG(Command(ids::kExportHtml), gui::PickFolder(folder),
                  wxExpectModal<HTMLObjects>(wxID_OK),
                  gui::ExpectMessageBox(FolderExportedText(folder), wxOK));
    EXPECT_EQ(testing::FolderFiles(folder).size(), 7u);  // 3 pages, the list, 3 support files
    EXPECT_TRUE(fs::exists(folder + kind.listPage));
    EXPECT_TRUE(testing::ValidXhtmlFolder(folder));
    const std::string page = ObjectPageName(kind.type, list.CellText(0, 0));
    EXPECT_TRUE(fs::exists(folder + page)) << page;
    EXPECT_TRUE(
        gui::SaveBrowserScreenshot(folder + kind.listPage, std::string(kind.shot) + "_list"));
    EXPECT_TRUE(gui::SaveBrowserScreenshot(folder + page, std::string(kind.shot) + "_page"));
  }
  // The escalation page of a time escalation gives its schedule as the list does.
  const std::string review = ObjectPageName(ObjectType::Escalations, "HD:O'Brien's Review");
  ListModel& escalations = Results(ObjectType::Escalations);
  for (int row = 0; row < escalations.RowCount(); ++row) {
    escalations.SetSelected(row, escalations.CellText(row, 0) == "HD:O'Brien's Review");
  }
  const std::string folder = Folder() + "Review/";
  fs::create_directory(folder);
  wxTEST_DIALOG(Command(ids::kExportHtml), gui::PickFolder(folder),
                wxExpectModal<HTMLObjects>(wxID_OK),
                gui::ExpectMessageBox(FolderExportedText(folder), wxOK));
  EXPECT_NE(
      testing::ReadFileBytes(folder + review).find("The 1st and 15th of every month at 01:05 PM"),
      std::string::npos);
  EXPECT_TRUE(testing::ValidXhtmlFolder(folder));
}

// Every form of the demo server (the forms list, Select All, HTML Details) writes one linked
// site: the options dialog offers the object rows, and every link names a written file.
TEST_F(HtmlExportTest, EveryFormOfTheServerIntoOneLinkedSite) {
  ShowType("Forms", ObjectType::Forms);
  // Every form of the server, as a search of all forms lists them.
  ListModel& list = Results(ObjectType::Forms);
  arapi::ARControlStruct control = doc->connection.control;
  arapi::ARNameList forms;
  arapi::ARStatusList status;
  ASSERT_EQ(
      arapi::ARGetListSchema(&control, 0, arapi::AR_LIST_SCHEMA_ALL_WITH_HIDDEN, &forms, &status),
      arapi::AR_RETURN_OK);
  ASSERT_GT(forms.nameList.size(), 5u);
  for (const std::string& form : forms.nameList) {
    std::vector<std::string> cells(static_cast<std::size_t>(list.ColumnCount()));
    cells.front() = form;
    list.AppendRow(std::move(cells));
  }
  Command(ids::kSelectAllRows);
  ASSERT_EQ(list.SelectedCount(), list.RowCount());

  bool greyed = true;
  wxTEST_DIALOG(Command(ids::kExportFormsHtmlDetails), gui::PickFolder(Folder()),
                wxExpectModal<HTMLObjects>(
                    wxID_OK,
                    [&](HTMLObjects* dialog) {
                      greyed = dialog->Choices().Rows(OptionList::Objects).front().greyed;
                      return wxID_OK;
                    }),
                gui::ExpectMessageBox(FolderExportedText(Folder()), wxOK));
  EXPECT_FALSE(greyed);
  const std::string form(list.CellText(0, 0));
  const std::string page = ObjectPageName(ObjectType::Forms, form);
  EXPECT_TRUE(fs::exists(Folder() + page));
  EXPECT_TRUE(testing::AllLinksResolve(Folder(), true));
  EXPECT_TRUE(gui::SaveBrowserScreenshot(Folder() + kHomePage, "html_form_home"));
  EXPECT_TRUE(gui::SaveBrowserScreenshot(Folder() + page, "html_form_page"));
}

TEST_F(HtmlExportTest, CancelledOptionsWriteNothing) {
  ShowType("Active Links", ObjectType::ActiveLinks);
  SearchAll();
  Results(ObjectType::ActiveLinks).SetSelected(0, true);
  wxTEST_DIALOG(Command(ids::kExportHtml), gui::PickFolder(Folder()),
                wxExpectModal<HTMLObjects>(wxID_CANCEL));
  EXPECT_TRUE(testing::FolderFiles(Folder()).empty());
}

// The lists without pages of their own write one page of their selected rows.
TEST_F(HtmlExportTest, SqlResultsWriteOnePageOfTheSelectedRows) {
  ShowType("SQL", ObjectType::SqlResults);
  ListModel& list = Results(ObjectType::SqlResults);
  list.AddColumn("name");
  list.AddColumn("schemaId");
  list.AppendRow({"HD Incident", "3"});
  list.AppendRow({"<b>HD & Co</b>", "4"});
  list.SetAllSelected(true);
  const std::string path = Folder() + "rows.html";
  wxTEST_DIALOG(Command(ids::kExportHtml), SaveAs(path),
                gui::ExpectMessageBox(FileExportedText(path), wxOK));
  EXPECT_TRUE(testing::ValidXhtml({path}));
  EXPECT_NE(testing::ReadFileBytes(path).find("&lt;b&gt;HD &amp; Co&lt;/b&gt;"), std::string::npos);
  EXPECT_TRUE(fs::exists(Folder() + "veltrane.css"));
  EXPECT_TRUE(gui::SaveBrowserScreenshot(path, "html_list_rows_page"));
}

// The dialog as a person sees it, with the help of a selected row.
TEST_F(HtmlExportTest, OptionsDialogShowsTheHelpOfTheSelectedRow) {
  auto* dialog = new HTMLObjects(nullptr, true);
  dialog->Show();
  dialog->objectList->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  gui::Settle(200);
  EXPECT_NE(FromWx(dialog->helpText->GetLabel()).find("Active Link list and details."),
            std::string::npos);
  // A greyed row keeps its check mark.
  dialog->objectList->CheckItem(2, false);
  gui::Settle(50);
  EXPECT_TRUE(dialog->objectList->IsItemChecked(2));
  EXPECT_TRUE(dialog->Collected().filters == 1);
  gui::SaveScreenshot(dialog, "html_options_dialog");
  dialog->Destroy();
  gui::Settle();
}

// Space ticks and clears the focused row of an option list, as a click on its box does.
TEST_F(HtmlExportTest, SpaceTogglesTheFocusedRowOfTheOptionLists) {
  auto* dialog = new HTMLObjects(nullptr, false);
  dialog->Move(950, 50);
  dialog->Show();
  ASSERT_TRUE(gui::WaitUntil([&] { return dialog->IsShownOnScreen(); }));
  gui::Settle(200);
  wxListCtrl* list = dialog->layoutList;
  list->SetFocus();
  list->SetItemState(1, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  gui::Settle(100);
  const bool before = list->IsItemChecked(1);
  wxUIActionSimulator simulator;
  simulator.Char(' ');
  EXPECT_TRUE(gui::WaitUntil([&] { return list->IsItemChecked(1) != before; }));
  simulator.Char(' ');
  EXPECT_TRUE(gui::WaitUntil([&] { return list->IsItemChecked(1) == before; }));
  dialog->Destroy();
  gui::Settle();
}

}  // namespace
}  // namespace veltrane
