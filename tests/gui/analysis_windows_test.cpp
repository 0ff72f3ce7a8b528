// The analysis windows, each opened from its result list: the objects directly and indirectly
// related to a form, the fields that use a menu and the workflow of a guide; each loads, exports
// its list to a CSV file through the Save dialog, and is photographed.

#include "references/ui/analysis_windows.h"

#include <wx/button.h>
#include <wx/filedlg.h>

#include "app/ui/main_frame.h"
#include "common/list/copy_text.h"
#include "common/list/list_helpers.h"
#include "common/list/list_model.h"
#include "common/messages.h"
#include "common/ui/wx_string.h"
#include "references/ui/analysis_list.h"
#include "references/ui/form_analysis_views.h"
#include "references/ui/menu_fields_view.h"
#include "references/ui/related_workflow_view.h"
#include "resources/ids.h"
#include "support/details_windows.h"
#include "support/gui_testing.h"
#include "support/search_window.h"
#include "support/temp_folder.h"

namespace veltrane {
namespace {

class AnalysisWindowsTest : public gui::SearchWindowTest {
 protected:
  // Lists every object of the type as the search bar does, selects the row of that name only,
  // then runs the command of the list's context menu.
  void RunOnRow(const std::string& item, ObjectType type, const std::string& name, int command) {
    Select(item, type);
    Criterion(ids::kCriterionAll);
    PressSearch();
    ListModel& list = Results(type);
    list.SetAllSelected(false);
    int found = -1;
    for (int row = 0; row < list.RowCount() && found < 0; ++row) {
      if (list.CellText(row, 0) == name) found = row;
    }
    ASSERT_GE(found, 0) << name << " is not in the search's list";
    list.SetSelected(found, true);
    Command(command);
    gui::Settle();
  }

  // The open analysis windows of the document class D, in the order they opened.
  template <class D>
  static std::vector<D*> Windows() {
    std::vector<D*> docs;
    for (wxDocument* open : wxDocManager::GetDocumentManager()->GetDocumentsVector()) {
      if (auto* analysis = dynamic_cast<D*>(open)) docs.push_back(analysis);
    }
    return docs;
  }

  template <class View, class D>
  static View* LastView() {
    const std::vector<D*> docs = Windows<D>();
    return docs.empty() ? nullptr : dynamic_cast<View*>(docs.back()->GetFirstView());
  }

  // Selects every row and exports the list to a CSV file through the Save dialog; returns the
  // file's text.
  std::string ExportCsv(AnalysisList* list, const std::string& name) {
    SelectAllRows(list->Model());
    const std::string path = m_folder.File(name);
    wxTEST_DIALOG(
        {
          wxCommandEvent event(wxEVT_MENU, ids::kExportCsv);
          list->ProcessWindowEvent(event);
        },
        wxExpectModal<wxFileDialog>(path), gui::ExpectMessageBox(FileExportedText(path), wxOK));
    return testing::ReadFileBytes(path);
  }

  static std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find("\r\n"));
  }

  static void Photograph(wxView* view, const std::string& name) {
    gui::Settle(300);
    gui::SaveScreenshot(view->GetFrame(), name);
  }

 private:
  testing::TempFolder m_folder;
};

TEST_F(AnalysisWindowsTest, DirectlyRelatedObjectsOfAForm) {
  RunOnRow("Forms", ObjectType::Forms, "HD Task", ids::kDirectlyRelated);
  auto* view = LastView<FormDirectlyRelated, FormDirectlyRelatedDoc>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(FromWx(view->GetDocument()->GetTitle()),
            "Directly Related - HD Task  [Demo] on [demo]");
  EXPECT_EQ(view->List()->Model().RowCount(), 0);  // nothing until Load

  auto* load = wxDynamicCast(view->GetFrame()->FindWindow(ids::kAnalysisLoad), wxButton);
  ASSERT_NE(load, nullptr);
  wxCommandEvent click(wxEVT_BUTTON, ids::kAnalysisLoad);
  click.SetEventObject(load);
  load->ProcessWindowEvent(click);
  const ListModel& rows = view->List()->Model();
  ASSERT_GT(rows.RowCount(), 10);
  EXPECT_EQ(rows.CellText(0, 0), "Field");
  EXPECT_EQ(rows.CellText(0, 1), "Task Notes");
  EXPECT_EQ(rows.CellText(rows.RowCount() - 1, 1), "HD:Incident Both Forms");
  EXPECT_TRUE(view->NoteText().empty());
  Photograph(view, "directly_related");

  const std::string csv = ExportCsv(view->List(), "DirectlyRelatedObjects.csv");
  EXPECT_EQ(FirstLine(csv), "\"OBJECT TYPE\",\"OBJECT NAME\",\"OBJECT HELP TEXT\"");
  EXPECT_NE(csv.find("\r\n\"Field\",\"Task Notes\",\"\"\r\n"), std::string::npos);

  // "Close" closes every window of the kind.
  RunOnRow("Forms", ObjectType::Forms, "HD Incident", ids::kDirectlyRelated);
  ASSERT_EQ(Windows<FormDirectlyRelatedDoc>().size(), 2u);
  auto* close = wxDynamicCast(view->GetFrame()->FindWindow(ids::kAnalysisClose), wxButton);
  ASSERT_NE(close, nullptr);
  wxCommandEvent closeClick(wxEVT_BUTTON, ids::kAnalysisClose);
  closeClick.SetEventObject(close);
  close->ProcessWindowEvent(closeClick);
  EXPECT_TRUE(gui::WaitUntil([] { return Windows<FormDirectlyRelatedDoc>().empty(); }));
}

// An analysis window keeps the Window menu, and Tab walks its controls and round, from Load
// back to Load, without leaving the window.
TEST_F(AnalysisWindowsTest, AnAnalysisWindowKeepsTheWindowMenuAndTheKeyboard) {
  RunOnRow("Forms", ObjectType::Forms, "HD Task", ids::kDirectlyRelated);
  auto* view = LastView<FormDirectlyRelated, FormDirectlyRelatedDoc>();
  ASSERT_NE(view, nullptr);
  auto* frame = dynamic_cast<wxMDIChildFrame*>(view->GetFrame());
  ASSERT_TRUE(gui::WaitUntil([&] { return gui::MainFrame()->GetActiveChild() == frame; }));
  ASSERT_NE(frame->GetMenuBar(), nullptr);
  EXPECT_EQ(FromWx(frame->GetMenuBar()->GetMenuLabel(3)), "&Window");

  wxWindow* load = frame->FindWindow(ids::kAnalysisLoad);
  load->SetFocus();
  ASSERT_TRUE(gui::WaitUntil([&] { return gui::HasFocusIn(load); }));
  bool back = false;
  for (int step = 0; step < 20 && !back; ++step) {
    gui::PressTab();
    gui::Settle(50);
    ASSERT_TRUE(gui::HasFocusIn(frame)) << "Tab " << step;
    ASSERT_NE(wxWindow::FindFocus(), frame);
    back = gui::HasFocusIn(load);
  }
  EXPECT_TRUE(back);
}

TEST_F(AnalysisWindowsTest, ObjectsThatReferToAForm) {
  RunOnRow("Forms", ObjectType::Forms, "HD Task", ids::kFormReferences);
  auto* view = LastView<FormReferences, FormReferencesDoc>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(FromWx(view->GetDocument()->GetTitle()),
            "Indirectly Related - HD Task  [Demo] on [demo]");
  view->OnLoad();
  const ListModel& rows = view->List()->Model();
  ASSERT_GT(rows.RowCount(), 10);
  EXPECT_EQ(rows.ColumnCount(), 5);
  bool tableField = false;
  for (int row = 0; row < rows.RowCount(); ++row) {
    tableField = tableField || (rows.CellText(row, 1) == "Table Field" &&
                                rows.CellText(row, 2) == "Related Tasks");
  }
  EXPECT_TRUE(tableField);
  Photograph(view, "indirectly_related");
  const std::string csv = ExportCsv(view->List(), "FormReferences.csv");
  EXPECT_EQ(FirstLine(csv),
            "\"REFERENCE TYPE\",\"OBJECT TYPE\",\"OBJECT NAME\",\"OBJECT FORM\",\"OBJECT HELP "
            "TEXT\"");
}

TEST_F(AnalysisWindowsTest, FieldsThatUseAMenu) {
  RunOnRow("Menus", ObjectType::Menus, "HD Staff Menu", ids::kRelatedFields);
  auto* view = LastView<MenuFields, MenuFieldsDoc>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(FromWx(view->GetDocument()->GetTitle()),
            "Fields Related to Menu [HD Staff Menu] on [demo]");
  const ListModel& rows = view->List()->Model();
  ASSERT_EQ(rows.RowCount(), 4);
  EXPECT_EQ(rows.CellText(0, 3), "HD:Incident Staff Menu");
  // The menu needs a selected row.
  EXPECT_FALSE(view->List()->RightClickAt(wxPoint(2, 2), false));
  Photograph(view, "menu_fields");
  const std::string csv = ExportCsv(view->List(), "MenuFields.csv");
  EXPECT_TRUE(view->List()->RightClickAt(wxPoint(2, 2), false));
  // The clicked cell is the text Copy puts on the clipboard, as in every list of the program.
  EXPECT_EQ(CopyText(), rows.CellText(0, 0));
  EXPECT_EQ(FirstLine(csv), "\"FIELD\",\"FIELD ID\",\"FORM\",\"METHOD/WORKFLOW\"");
}

TEST_F(AnalysisWindowsTest, TheWorkflowOfAGuide) {
  RunOnRow("Active Link Guides", ObjectType::ActiveLinkGuides, "HD Triage Guide", ids::kWorkflow);
  auto* view = LastView<RelatedWorkflow, RelatedWorkflowDoc>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(FromWx(view->GetDocument()->GetTitle()),
            "Active Links attached to Active Link Guide [HD Triage Guide] on [demo]");
  const ListModel& inGuide = view->InGuideList()->Model();
  ASSERT_EQ(inGuide.RowCount(), 4);
  EXPECT_EQ(inGuide.CellText(0, 0), "HD:Guide Step");
  EXPECT_EQ(inGuide.CellText(3, 2), "No");
  ASSERT_EQ(view->CallingList()->Model().RowCount(), 1);
  EXPECT_EQ(view->CallingList()->Model().CellText(0, 0), "HD:Incident Triage Guide");
  Photograph(view, "guide_workflow");
  const std::string csv = ExportCsv(view->InGuideList(), "RelatedWorkflow.csv");
  EXPECT_EQ(FirstLine(csv),
            "\"ACTIVE LINK\",\"ORDER\",\"ENABLED\",\"MODIFIED\",\"LAST CHANGED BY\"");

  // A filter guide's window speaks of filters.
  RunOnRow("Filter Guides", ObjectType::FilterGuides, "HD:Escalation Filter Guide", ids::kWorkflow);
  auto* filters = LastView<RelatedWorkflow, RelatedWorkflowDoc>();
  ASSERT_NE(filters, nullptr);
  ASSERT_NE(filters, view);
  EXPECT_EQ(FromWx(filters->GetDocument()->GetTitle()),
            "Filters attached to Filter Guide [HD:Escalation Filter Guide] on [demo]");
  EXPECT_EQ(filters->InGuideList()->Model().Column(0).caption, "Filter");
  EXPECT_EQ(filters->InGuideList()->Model().RowCount(), 2);
}

}  // namespace
}  // namespace veltrane
