// The form, guide and container details windows against the demo server, opened from the
// result lists of a server window: their trees by type, every page, what a double click on a
// workflow row opens, the CSV files of the workflow pages, trees wide enough for their labels,
// and a form that cannot be read.

#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <vector>

#include "app/ui/main_frame.h"
#include "common/list/list_helpers.h"
#include "common/messages.h"
#include "common/texts/text_compare.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/status_list_dialog.h"
#include "common/ui/wx_string.h"
#include "details/details_layout.h"
#include "details/ui/details_container_views.h"
#include "details/ui/details_form_view.h"
#include "details/ui/details_guide_views.h"
#include "details/ui/details_openers.h"
#include "details/ui/pp_container.h"
#include "details/ui/pp_form_definitions.h"
#include "details/ui/pp_form_lists.h"
#include "details/ui/pp_permissions.h"
#include "details/ui/pp_workflow.h"
#include "resources/ids.h"
#include "serverwindow/object_types.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "support/details_windows.h"
#include "support/gui_testing.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

// Opens details windows through the result lists of a server window and compares their trees,
// lists and texts with the demo server's objects. OpenFromResults adds a row with the wanted name,
// sends the list an activation event for it and picks the opened window by its title. m_doc holds
// the server window, which is opened on first use and shared by the later calls of the same test.
// Calls that raise modal dialogs run inside wxTEST_DIALOG, with the expected dialogs listed in the
// order they appear, since the call cannot return until each is answered.
VELTRANE_EXPECT_MODAL(veltrane::StatusList);

namespace veltrane {
namespace {

using gui::DetailsDocumentsOf;
using Texts = std::vector<std::string>;

// Copies one column in row order, so comparisons check the order and the number of rows along with
// the texts. The column index counts from 0.
Texts Column(const ListModel& model, int column) {
  Texts texts;
  for (int row = 0; row < model.RowCount(); ++row) texts.emplace_back(model.CellText(row, column));
  return texts;
}

// Lets the window draw itself first.
void Screenshot(const std::string& name) {
  gui::Settle(200);
  gui::SaveScreenshot(gui::MainFrame(), name);
}

// Returns "(none)" when the id is missing or is not a text control, so a failed lookup cannot pass
// for an empty text.
std::string Text(DetailsView* view, int id) {
  auto* edit = dynamic_cast<wxTextCtrl*>(view->GetFrame()->FindWindow(id));
  return edit != nullptr ? FromWx(edit->GetValue()) : "(none)";
}

// GoogleTest builds a new fixture object for each test, so m_doc starts null each time and no test
// inherits another's server window.
class FormWindowTest : public gui::WindowsClosedTest {
 protected:
  // Runs once before the first test of the suite, ahead of the first OpenServerWindow call.
  static void SetUpTestSuite() { gui::UseDemoServer(); }

  /// Double-clicks a row of that name in the server window's result list of the type; the
  /// details window of that title.
  template <class View>
  View* OpenFromResults(ObjectType type, DetailsKind kind, const std::string& name) {
    // Opening on demand spares the tests that call an opener directly from having a server window
    // at all.
    if (m_doc == nullptr) m_doc = gui::OpenServerWindow();
    if (m_doc == nullptr) return nullptr;
    CVeltraneView* results =
        dynamic_cast<CLeftView*>(m_doc->GetFirstView())->Frame()->ResultsView();
    // No search is run: the row gets just its name, so nothing but that name can lead the window
    // to the object. A repeated call adds another row and still activates the one it added.
    ListModel& model = results->Model(type);
    model.AppendRow({name});
    ModelListCtrl* list = results->List(type);
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
    activated.SetEventObject(list);
    // The index is taken after AppendRow, so it points at the new last row whatever the list held
    // before.
    activated.m_itemIndex = model.RowCount() - 1;
    list->ProcessWindowEvent(activated);
    // Several windows of one kind may be open, so the title decides. For the form HD Incident it
    // is "Form: [HD Incident] on [demo]". A window with any other title is passed over, and null
    // means that none matched.
    const std::string title = std::string(DetailsKindName(kind)) + ": [" + name + "] on [demo]";
    for (wxDocument* doc : DetailsDocumentsOf(kind)) {
      if (FromWx(doc->GetTitle()) == title) return dynamic_cast<View*>(doc->GetFirstView());
    }
    return nullptr;
  }

  /// Selects every tree item in turn: each shows its own page.
  static void VisitEveryPage(DetailsView* view) {
    // The page number comes from the category list of the window's kind, not from the item's place
    // in the tree. The two can differ, because a tree may leave out categories: a display-only
    // form has no "Sort" item, for example.
    const Texts categories = DetailsCategories(view->Kind());
    for (const std::string& item : view->TreeItems()) {
      view->SelectTreeItem(item);
      const auto page = PageOfCategory(categories, item);
      // A failed ASSERT leaves just this helper, not the calling test. It guards the dereferences
      // of page below.
      ASSERT_TRUE(page.has_value()) << item;
      EXPECT_EQ(view->CurrentPage(), static_cast<int>(*page)) << item;
      EXPECT_TRUE(view->Page(*page)->IsShown()) << item;
    }
  }

  /// Every category label of the tree shows whole, the widest too.
  static void ExpectEveryLabelWhole(DetailsView* view) {
    // Pending layout and paint events have to run first, or the rectangles and the client width
    // could be measured before the window has its final size.
    gui::Settle();
    // The tree is reached as the control that gets the first focus, so these windows must keep
    // giving it to their tree.
    auto* tree = dynamic_cast<wxTreeCtrl*>(view->InitialFocus());
    ASSERT_NE(tree, nullptr);
    const wxTreeItemId root = tree->GetRootItem();
    wxTreeItemIdValue cookie;
    // The cookie carries the position from GetFirstChild to GetNextChild. The walk covers the
    // direct children of the root and does not descend further.
    for (wxTreeItemId item = tree->GetFirstChild(root, cookie); item.IsOk();
         item = tree->GetNextChild(root, cookie)) {
      wxRect label;
      // The last argument asks for the rectangle of the text alone, not of the whole row. The call
      // returns false for an item that is not visible, so a label scrolled out of view fails here
      // too.
      ASSERT_TRUE(tree->GetBoundingRect(item, label, true));
      EXPECT_LE(label.GetRight(), tree->GetClientSize().x) << FromWx(tree->GetItemText(item));
    }
  }

  /// Export > CSV File of the page into that file; the file's bytes.
  static std::string ExportCsv(PPWorkflow* page, const std::string& path) {
    // The rows to write must be selected beforehand. The command raises two dialogs: the file
    // dialog, answered with the path, and then a message box that must name the same path. The
    // file is read after both have closed.
    wxCommandEvent command(wxEVT_MENU, ids::kExportCsv);
    wxTEST_DIALOG(page->ProcessWindowEvent(command), wxExpectModal<wxFileDialog>(path),
                  gui::ExpectMessageBox(FileExportedText(path), wxOK));
    return testing::ReadFileBytes(path);
  }

  CVeltraneDoc* m_doc = nullptr;
};

TEST_F(FormWindowTest, RegularFormShowsEveryPage) {
  auto* view =
      OpenFromResults<DetailsFormView>(ObjectType::Forms, DetailsKind::Form, "HD Incident");
  ASSERT_NE(view, nullptr);
  // The whole list is compared, so an added, missing or moved category fails. A regular form has
  // no "Join Information" item.
  EXPECT_EQ(view->TreeItems(),
            (Texts{"Views", "Indexes", "Results List Fields", "Sort", "Permissions",
                   "Change History", "Help Text", "Fields", "Active Links", "Filters",
                   "Escalations", "Active Link Guides", "Filter Guides", "Cross Reference"}));
  EXPECT_EQ(view->CurrentPage(), 0);
  EXPECT_EQ(view->NameText(), "HD Incident");
  // The view's own text differs from the window's title, which finds an open window again.
  EXPECT_EQ(view->ViewText(), "Form - [HD Incident] on [demo]");
  EXPECT_EQ(FromWx(view->GetDocument()->GetTitle()), "Form: [HD Incident] on [demo]");
  EXPECT_EQ(Column(view->ViewsPage()->List()->Model(), 0),
            (Texts{"Default Admin View", "Web View"}));
  // An index on several fields is shown as one cell, with the fields joined by "; ".
  EXPECT_EQ(Column(view->IndexesPage()->List()->Model(), 2), (Texts{"Status; Priority"}));
  EXPECT_TRUE(view->SortPage()->List()->Model().IsSelected(0));
  EXPECT_EQ(view->PermissionsPage()->List()->Model().ColumnCount(), 4);
  PPWorkflow* guides = view->WorkflowPage("Active Link Guides");
  ASSERT_NE(guides, nullptr);
  // The caption starts with the number of rows found. The one of the Cross Reference page has no
  // number, so that page is asked separately whether its data could be read.
  EXPECT_EQ(guides->CaptionText(), "2 - Active Link Guides directly related to this form");
  PPWorkflow* references = view->WorkflowPage("Cross Reference");
  ASSERT_NE(references, nullptr);
  EXPECT_EQ(references->CaptionText(), "Objects that reference this form");
  EXPECT_FALSE(references->SaysUnreadable());
  Screenshot("form_details_regular");
  VisitEveryPage(view);
  view->SelectTreeItem("Cross Reference");
  Screenshot("form_details_cross_reference");
  // The filters and escalations of the form.
  PPWorkflow* filters = view->WorkflowPage("Filters");
  ASSERT_NE(filters, nullptr);
  // The 22 here and the 5 below count objects on the demo server, so they change when filters or
  // escalations are added to this form there.
  EXPECT_EQ(filters->CaptionText(), "22 - Filters directly related to this form");
  PPWorkflow* escalations = view->WorkflowPage("Escalations");
  ASSERT_NE(escalations, nullptr);
  EXPECT_EQ(escalations->CaptionText(), "5 - Escalations directly related to this form");
  view->SelectTreeItem("Filters");
  Screenshot("form_details_filters");
  view->SelectTreeItem("Escalations");
  Screenshot("form_details_escalations");

  // A double click on a cross reference opens nothing; on an active link, that active link.
  references->OpenRow(0);
  // No active link window may exist at this point; otherwise the count of one below would not show
  // that the later double click opened it.
  EXPECT_TRUE(DetailsDocumentsOf(DetailsKind::ActiveLink).empty());
  PPWorkflow* activeLinks = view->WorkflowPage("Active Links");
  ASSERT_NE(activeLinks, nullptr);
  const Texts names = Column(activeLinks->List()->Model(), 0);
  ASSERT_FALSE(names.empty());
  // The comparison is strict, as std::is_sorted requires, so names that differ just in case may
  // stand side by side in either order.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const auto& a, const auto& b) {
    return CompareTextIgnoringCase(a, b) < 0;
  }));
  // Row 0 of the list is names[0], which gives the title expected below.
  activeLinks->OpenRow(0);
  ASSERT_EQ(DetailsDocumentsOf(DetailsKind::ActiveLink).size(), 1u);
  EXPECT_EQ(FromWx(DetailsDocumentsOf(DetailsKind::ActiveLink).front()->GetTitle()),
            "Active Link: [" + names[0] + "] on [demo]");
  // A double click on an escalation opens that escalation.
  escalations->OpenRow(0);
  ASSERT_EQ(DetailsDocumentsOf(DetailsKind::Escalation).size(), 1u);
  EXPECT_EQ(FromWx(DetailsDocumentsOf(DetailsKind::Escalation).front()->GetTitle()),
            "Escalation: [" + Column(escalations->List()->Model(), 0).front() + "] on [demo]");
  // The fields are listed by name; a double click opens that field of this form.
  PPWorkflow* fields = view->WorkflowPage("Fields");
  ASSERT_NE(fields, nullptr);
  EXPECT_EQ(Column(fields->List()->Model(), 0).front(), "Amount");
  fields->OpenRow(0);
  ASSERT_EQ(DetailsDocumentsOf(DetailsKind::Field).size(), 1u);
  // Field names are unique just within a form, so this title carries the form's name as well.
  EXPECT_EQ(FromWx(DetailsDocumentsOf(DetailsKind::Field).front()->GetTitle()),
            "Field: [Amount] Form [HD Incident] on [demo]");
}

TEST_F(FormWindowTest, JoinAndDisplayOnlyForms) {
  auto* join = OpenFromResults<DetailsFormView>(ObjectType::Forms, DetailsKind::Form,
                                                "HD Incident Customer");
  ASSERT_NE(join, nullptr);
  // The item stands third, where a regular form has "Results List Fields".
  EXPECT_EQ(join->TreeItems()[2], "Join Information");
  join->SelectTreeItem("Join Information");
  gui::Settle();
  EXPECT_EQ(Text(join, ids::kJoinPrimaryForm), "HD Incident");
  EXPECT_EQ(Text(join, ids::kJoinSecondaryForm), "HD Customer");
  auto* joinType = dynamic_cast<wxChoice*>(join->JoinPage()->FindWindow(ids::kJoinType));
  ASSERT_NE(joinType, nullptr);
  EXPECT_EQ(FromWx(joinType->GetStringSelection()), "Outer");
  // The details window shows the join type but does not let it be changed.
  EXPECT_FALSE(joinType->IsEnabled());
  Screenshot("form_details_join");
  VisitEveryPage(join);

  auto* console =
      OpenFromResults<DetailsFormView>(ObjectType::Forms, DetailsKind::Form, "HD Console");
  ASSERT_NE(console, nullptr);
  const Texts items = console->TreeItems();
  // Counting the labels checks that they are absent without fixing the rest of this tree.
  EXPECT_EQ(std::count(items.begin(), items.end(), "Sort"), 0);
  EXPECT_EQ(std::count(items.begin(), items.end(), "Results List Fields"), 0);
  VisitEveryPage(console);
  Screenshot("form_details_display_only");
  // Opening the second form left the first one's window open, so both are counted.
  EXPECT_EQ(DetailsDocumentsOf(DetailsKind::Form).size(), 2u);
}

TEST_F(FormWindowTest, AFormThatCannotBeReadLeavesItsWindowOpenAndEmpty) {
  // Calls the opener directly, since this test needs no result list. The failure raises two
  // dialogs in turn: the server's status list, then the warning.
  wxTEST_DIALOG(OpenFormDetails(testing::AdministratorControl("demo"), "HD No Such Form"),
                wxExpectModal<StatusList>(wxID_OK),
                gui::ExpectMessageBox("Unable to open the selected item.", wxOK, wxICON_WARNING));
  gui::Settle();
  // The window was created before the read failed and stays open. It keeps the requested name,
  // while the tree and the view's own text remain empty.
  ASSERT_EQ(DetailsDocumentsOf(DetailsKind::Form).size(), 1u);
  auto* view =
      dynamic_cast<DetailsView*>(DetailsDocumentsOf(DetailsKind::Form).front()->GetFirstView());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->TreeItems().empty());
  EXPECT_EQ(view->NameText(), "HD No Such Form");
  EXPECT_EQ(view->ViewText(), "");
}

// The workflow pages of the form and guide windows write their selected rows, every column.
TEST_F(FormWindowTest, WorkflowPagesExportTheirSelectedRowsToCsv) {
  testing::TempFolder folder;
  auto* form =
      OpenFromResults<DetailsFormView>(ObjectType::Forms, DetailsKind::Form, "HD Incident");
  ASSERT_NE(form, nullptr);
  PPWorkflow* guides = form->WorkflowPage("Active Link Guides");
  ASSERT_NE(guides, nullptr);
  // Both guides of the form are selected, so the file has a heading line and two rows. Headings
  // are written in capitals, each value is quoted and lines end in CR LF.
  SelectAllRows(guides->List()->Model());
  EXPECT_EQ(ExportCsv(guides, folder.File("guides.csv")),
            "\"ACTIVE LINK GUIDE\"\r\n\"HD Triage Guide\"\r\n\"HD Work Guide\"\r\n");

  auto* guide = OpenFromResults<DetailsActivelinkguideView>(
      ObjectType::ActiveLinkGuides, DetailsKind::ActiveLinkGuide, "HD Triage Guide");
  ASSERT_NE(guide, nullptr);
  ListModel& contents = guide->ContentsPage()->List()->Model();
  // Rows 0 and 1 are used below, so the test stops here if the guide has fewer.
  ASSERT_GE(contents.RowCount(), 2);
  contents.SetSelected(0, true);
  contents.SetSelected(1, true);
  // Two of the guide's rows are selected, so just those may appear. Row 0 is a label and has no
  // active link, which gives "Start","". Row 1 has no label, which gives an empty first value and
  // then the link's name, read from the model.
  EXPECT_EQ(ExportCsv(guide->ContentsPage(), folder.File("contents.csv")),
            "\"LABEL\",\"ACTIVE LINKS IN GUIDE\"\r\n\"Start\",\"\"\r\n\"\",\"" +
                std::string(contents.CellText(1, 1)) + "\"\r\n");
}

// The category trees are as wide as their widest labels ("Active Link Guides").
TEST_F(FormWindowTest, TreesShowTheirLabelsWhole) {
  auto* form =
      OpenFromResults<DetailsFormView>(ObjectType::Forms, DetailsKind::Form, "HD Incident");
  ASSERT_NE(form, nullptr);
  // The form and guide trees hold different labels, so both are measured.
  ExpectEveryLabelWhole(form);
  auto* guide = OpenFromResults<DetailsActivelinkguideView>(
      ObjectType::ActiveLinkGuides, DetailsKind::ActiveLinkGuide, "HD Triage Guide");
  ASSERT_NE(guide, nullptr);
  ExpectEveryLabelWhole(guide);
}

TEST_F(FormWindowTest, GuidesOfEachKind) {
  auto* guide = OpenFromResults<DetailsActivelinkguideView>(
      ObjectType::ActiveLinkGuides, DetailsKind::ActiveLinkGuide, "HD Triage Guide");
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->TreeItems(), (Texts{"General", "Active Links", "Cross Reference", "Permissions",
                                       "Change History", "Help Text"}));
  EXPECT_EQ(Text(guide, ids::kContainerLabel), "Triage");
  // The label and description sit in a group box above the owning forms.
  wxWindow* label = guide->GetFrame()->FindWindow(ids::kContainerLabel);
  ASSERT_NE(label, nullptr);
  // The cast gives null unless the direct parent is a static box, so the label must be a child of
  // the box and not just drawn over it.
  EXPECT_NE(wxDynamicCast(label->GetParent(), wxStaticBox), nullptr);
  EXPECT_EQ(Column(guide->GeneralPage()->FormsList()->Model(), 0), (Texts{"HD Incident"}));
  // Column 0 holds labels: rows 0 and 3 have one, and the other four rows leave it empty.
  EXPECT_EQ(Column(guide->ContentsPage()->List()->Model(), 0),
            (Texts{"Start", "", "", "Assign", "", ""}));
  EXPECT_EQ(Column(guide->CallersPage()->List()->Model(), 0), (Texts{"HD:Incident Triage Guide"}));
  EXPECT_EQ(guide->PermissionsPage()->List()->Model().ColumnCount(), 4);
  Screenshot("guide_details_active_link");
  VisitEveryPage(guide);
  guide->CallersPage()->OpenRow(0);  // the guide windows' pages open nothing
  guide->ContentsPage()->OpenRow(1);
  // No active link window was opened earlier in this test, so an empty list shows that neither
  // double click opened one.
  EXPECT_TRUE(DetailsDocumentsOf(DetailsKind::ActiveLink).empty());

  auto* filterGuide = OpenFromResults<DetailsFilterguideView>(
      ObjectType::FilterGuides, DetailsKind::FilterGuide, "HD Empty Filter Guide");
  ASSERT_NE(filterGuide, nullptr);
  EXPECT_EQ(filterGuide->TreeItems(),
            (Texts{"General", "Filters", "Cross Reference", "Change History", "Help Text"}));
  // Filter guides have no permissions: the tree above lacks the item and the page itself is null,
  // so callers must check before using it.
  EXPECT_EQ(filterGuide->PermissionsPage(), nullptr);
  EXPECT_EQ(filterGuide->ContentsPage()->CaptionText(), "Filters in this guide");
  VisitEveryPage(filterGuide);
  Screenshot("guide_details_filter");
}

TEST_F(FormWindowTest, ApplicationPackingListAndWebService) {
  auto* application = OpenFromResults<DetailsApplicationView>(
      ObjectType::Applications, DetailsKind::Application, "HD Help Desk");
  ASSERT_NE(application, nullptr);
  EXPECT_EQ(application->TreeItems(),
            (Texts{"General", "Permissions", "Change History", "Help Text"}));
  EXPECT_EQ(Text(application, ids::kContainerLabel), "Help Desk");
  // Column 3 tells whether the application is visible or hidden to the group of that row.
  EXPECT_EQ(Column(application->PermissionsPage()->List()->Model(), 3),
            (Texts{"Visible", "Hidden"}));
  VisitEveryPage(application);
  // VisitEveryPage ends on the last tree item, here "Help Text", so General is selected again for
  // the picture.
  application->SelectTreeItem("General");
  Screenshot("application_details");

  auto* packingList = OpenFromResults<DetailsPackinglistView>(
      ObjectType::PackingLists, DetailsKind::PackingList, "HD Release 2024");
  ASSERT_NE(packingList, nullptr);
  // Packing lists have one permission column fewer than the four of forms and guides, so there is
  // no column 3 here.
  EXPECT_EQ(packingList->PermissionsPage()->List()->Model().ColumnCount(), 3);
  VisitEveryPage(packingList);
  Screenshot("packing_list_details");

  auto* webService = OpenFromResults<DetailsWebserviceView>(
      ObjectType::WebServices, DetailsKind::WebService, "HD Incident Service");
  ASSERT_NE(webService, nullptr);
  EXPECT_EQ(Text(webService, ids::kContainerDescription),
            "Creates and reads incidents for the monitoring system.");
  VisitEveryPage(webService);
  Screenshot("web_service_details");

  // A missing container closes the windows of its kind only.
  wxTEST_DIALOG(OpenApplicationDetails(testing::AdministratorControl("demo"), "HD Gone"),
                gui::ExpectMessageBox("Unable to open the selected item.", wxOK, wxICON_WARNING));
  // wxWidgets puts off the deletion of closed windows until events are processed, so the documents
  // are counted after that.
  gui::Settle();
  // The window of HD Help Desk was open until now, so an empty list means that it was closed along
  // with the failed one. The packing list window is of another kind and must survive. This differs
  // from a missing form, whose window stays open.
  EXPECT_TRUE(DetailsDocumentsOf(DetailsKind::Application).empty());
  EXPECT_EQ(DetailsDocumentsOf(DetailsKind::PackingList).size(), 1u);
}

}  // namespace
}  // namespace veltrane
