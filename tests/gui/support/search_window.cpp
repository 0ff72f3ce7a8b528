/*
 * Drives the search of a server window by sending command events straight to its handlers, without
 * pointer or keyboard. SetUp opens a logged-in window and takes the tree, frame and search bar
 * from its document; the other helpers work through these pointers, so they need a SetUp that
 * succeeded.
 */
#include "support/search_window.h"

#include <wx/button.h>
#include <wx/treectrl.h>

#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/child_status_bar.h"
#include "serverwindow/ui/left_view.h"
#include "serverwindow/ui/search_bar.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"
#include "support/gui_testing.h"

namespace veltrane::gui {

void SearchWindowTest::SetUpTestSuite() { UseDemoServer(); }

void SearchWindowTest::SetUp() {
  WindowsClosedTest::SetUp();
  doc = OpenServerWindow();
  // A fatal failure leaves SetUp before doc is dereferenced, and GoogleTest then skips the test
  // body.
  ASSERT_NE(doc, nullptr);
  tree = dynamic_cast<CLeftView*>(doc->GetFirstView());
  frame = tree->Frame();
  bar = frame->SearchBar();
}

void SearchWindowTest::Select(const std::string& item, ObjectType type) {
  // A failed ASSERT leaves only this helper; the calling test goes on unless it checks for the
  // failure itself.
  ASSERT_TRUE(SelectTreeItem(tree->Tree(), item));
  ASSERT_TRUE(WaitUntil([this, type] { return doc->currentType == type; }));
}

void SearchWindowTest::Criterion(int command) {
  wxCommandEvent event(wxEVT_MENU, command);
  event.SetEventObject(bar);
  bar->GetEventHandler()->ProcessEvent(event);
}

void SearchWindowTest::PressSearch() {
  wxCommandEvent click(wxEVT_BUTTON, ids::kSearchButton);
  click.SetEventObject(bar->searchButton);
  // ProcessEvent calls the handlers before it returns, whereas a queued event would need the event
  // loop to run first.
  bar->searchButton->GetEventHandler()->ProcessEvent(click);
}

void SearchWindowTest::Command(int id) {
  wxCommandEvent event(wxEVT_MENU, id);
  frame->ResultsView()->GetEventHandler()->ProcessEvent(event);
}

ListModel& SearchWindowTest::Results(ObjectType type) { return frame->ResultsView()->Model(type); }

std::string SearchWindowTest::CountPane() const {
  return FromWx(frame->StatusPanes()->GetPaneText(1));
}

std::vector<std::string> SearchWindowTest::Names(ObjectType type) {
  std::vector<std::string> names;
  const ListModel& list = Results(type);
  for (int row = 0; row < list.RowCount(); ++row) names.emplace_back(list.CellText(row, 0));
  return names;
}

}  // namespace veltrane::gui
