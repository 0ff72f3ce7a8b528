// Filters and escalations in a server window logged in to the demo server: a filter search by
// operation through its dialog and an escalation search by name, and the details windows of
// the rows, with their General and Actions pages.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include <vector>

#include "app/ui/main_frame.h"
#include "common/list/list_model.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "details/ui/details_escalation_view.h"
#include "details/ui/details_filter_view.h"
#include "details/ui/pp_actions.h"
#include "resources/ids.h"
#include "serverwindow/object_types.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/child_status_bar.h"
#include "serverwindow/ui/execute_on_dialogs.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "support/details_windows.h"
#include "support/gui_testing.h"
#include "support/search_window.h"

// Fires the events that a user's clicks would raise, then compares the list models and controls
// that result. A search has to come first in each test, because OpenRow looks the object up by
// name among the rows that the search left in the result list. The view it returns gives access to
// the details window, whose controls are fetched by id and whose pages are reached through the
// tree. Column0 turns a list into plain texts, so one comparison covers names, count and order.
VELTRANE_EXPECT_MODAL(veltrane::Opset);

namespace veltrane {
namespace {

using Texts = std::vector<std::string>;

// Keeps the rows in their order, so a comparison also fails on a changed sort order or an extra
// row. An empty model gives an empty vector.
Texts Column0(const ListModel& model) {
  Texts texts;
  for (int row = 0; row < model.RowCount(); ++row) texts.emplace_back(model.CellText(row, 0));
  return texts;
}

// Adds typed access to details windows on top of the search helpers: OpenRow yields the view,
// Control a widget inside that view's frame.
class FilterWindowsTest : public gui::SearchWindowTest {
 protected:
  // Double-clicks the row of that name in the type's list; the window that opens.
  template <class View>
  View* OpenRow(ObjectType type, const std::string& name, DetailsKind kind) {
    // The lookup is by exact name in column 0. If no row has it, the loop runs out and null is
    // returned, which the tests catch with ASSERT_NE.
    const ListModel& model = frame->ResultsView()->Model(type);
    for (int row = 0; row < model.RowCount(); ++row) {
      if (model.CellText(row, 0) != name) continue;
      ModelListCtrl* list = frame->ResultsView()->List(type);
      // The handler reads the row from the event, so m_itemIndex must be set before sending.
      // ProcessWindowEvent runs the handlers before it returns.
      wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
      activated.SetEventObject(list);
      activated.m_itemIndex = row;
      list->ProcessWindowEvent(activated);
      gui::Settle();
      // The last document of the kind is taken as the one just opened. Null comes back when there
      // is none, or when its view is not a View.
      const auto docs = gui::DetailsDocumentsOf(kind);
      return docs.empty() ? nullptr : dynamic_cast<View*>(docs.back()->GetFirstView());
    }
    return nullptr;
  }

  // The cast gives null both for an id that the frame lacks and for a control of another class, so
  // T must match the control behind the id.
  template <class T>
  static T* Control(DetailsView* view, int id) {
    return dynamic_cast<T*>(view->GetFrame()->FindWindow(id));
  }
};

TEST_F(FilterWindowsTest, ExecuteOnSearchesThroughTheOpsetDialogAndOpensAFilter) {
  Select("Filters", ObjectType::Filters);
  Criterion(ids::kCriterionExecuteOn);
  // PressSearch does not return until the modal dialog closes, so the lambda plays the user: it
  // ticks Delete and answers OK.
  wxTEST_DIALOG(PressSearch(), wxExpectModal<Opset>(0, [](Opset* dialog) {
                  dynamic_cast<wxCheckBox*>(dialog->FindWindow(ids::kOpDelete))->SetValue(true);
                  return wxID_OK;
                }));
  // The ticked operation comes back as text in two places, the search box and the document's
  // stored criteria.
  EXPECT_EQ(FromWx(bar->searchEdit->GetValue()), "Delete");
  EXPECT_EQ(bar->Criteria(ObjectType::Filters).executeOnText, "Delete");
  const ListModel& results = frame->ResultsView()->Model(ObjectType::Filters);
  EXPECT_EQ(Column0(results),
            (Texts{"HD:Incident Archive On Delete", "HD:Incident Reject Closed"}));
  EXPECT_EQ(CountPane(), "Filters: 2");
  // This filter runs on Modify as well, so the search matches filters that have Delete among their
  // operations, not just those with Delete alone.
  EXPECT_EQ(results.CellText(1, 6), "Delete, Modify");

  auto* view = OpenRow<DetailsFilterView>(ObjectType::Filters, "HD:Incident Reject Closed",
                                          DetailsKind::Filter);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->NameText(), "HD:Incident Reject Closed");
  EXPECT_EQ(view->CurrentPage(), 0);
  EXPECT_TRUE(Control<wxCheckBox>(view, ids::kFilterEnable)->IsChecked());
  EXPECT_EQ(FromWx(Control<wxTextCtrl>(view, ids::kFilterOrder)->GetValue()), "50");
  EXPECT_EQ(Column0(Control<ModelListCtrl>(view, ids::kFilterForms)->Model()),
            Texts{"HD Incident"});
  // The boxes must agree with the "Delete, Modify" cell of the result row: those two are ticked
  // and the other four clear. A failure prints the id of the box.
  for (auto [id, checked] : std::vector<std::pair<int, bool>>{{ids::kFilterSubmit, false},
                                                              {ids::kFilterModify, true},
                                                              {ids::kFilterDelete, true},
                                                              {ids::kFilterGetEntry, false},
                                                              {ids::kFilterMerge, false},
                                                              {ids::kFilterService, false}}) {
    EXPECT_EQ(Control<wxCheckBox>(view, id)->IsChecked(), checked) << id;
  }
  EXPECT_FALSE(Control<wxTextCtrl>(view, ids::kActiveLinkRunIf)->GetValue().empty());
  gui::Settle(200);
  gui::SaveScreenshot(gui::MainFrame(), "filter_details_general");
  view->SelectTreeItem("Actions");
  EXPECT_EQ(Column0(view->ActionsPage()->IfList()->Model()), Texts{"Message"});
  EXPECT_EQ(view->ActionsPage()->ElseList()->Model().Column(0).caption, "Else Actions");
  gui::Settle(100);
  gui::SaveScreenshot(gui::MainFrame(), "filter_details_actions");
}

TEST_F(FilterWindowsTest, NameSearchOpensAnEscalation) {
  Select("Escalations", ObjectType::Escalations);
  Criterion(ids::kCriterionName);
  // The trailing % is a wildcard, so the pattern matches names that start with "HD:Escalate".
  bar->searchEdit->ChangeValue("HD:Escalate%");
  PressSearch();
  const ListModel& results = frame->ResultsView()->Model(ObjectType::Escalations);
  EXPECT_EQ(Column0(results), Texts{"HD:Escalate Overdue"});
  EXPECT_EQ(CountPane(), "Escalations: 1");
  // Column 5 gives the kind of schedule and column 6 its text; here an interval of one hour, with
  // the zero parts written out.
  EXPECT_EQ(results.CellText(0, 5), "Interval");
  EXPECT_EQ(results.CellText(0, 6), "0 Day(s), 1 Hour(s) and 0 Minute(s)");

  auto* view = OpenRow<DetailsEscalationView>(ObjectType::Escalations, "HD:Escalate Overdue",
                                              DetailsKind::Escalation);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->TreeItems(), (Texts{"General", "Actions", "Change History", "Help Text"}));
  EXPECT_TRUE(Control<wxCheckBox>(view, ids::kEscalationEnable)->IsChecked());
  EXPECT_EQ(Column0(Control<ModelListCtrl>(view, ids::kEscalationForms)->Model()),
            Texts{"HD Incident"});
  EXPECT_FALSE(Control<wxTextCtrl>(view, ids::kActiveLinkRunIf)->GetValue().empty());
  gui::Settle(200);
  gui::SaveScreenshot(gui::MainFrame(), "escalation_details_general");
  view->SelectTreeItem("Actions");
  // The two lists are separate models, so an action filed under the wrong branch shows up in both
  // comparisons.
  EXPECT_EQ(Column0(view->ActionsPage()->IfList()->Model()), (Texts{"Set Fields", "Notify"}));
  EXPECT_EQ(Column0(view->ActionsPage()->ElseList()->Model()), Texts{"Log to File"});
  gui::Settle(100);
  gui::SaveScreenshot(gui::MainFrame(), "escalation_details_actions");
}

}  // namespace
}  // namespace veltrane
