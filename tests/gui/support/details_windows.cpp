/*
 * Finds open details documents through the wx document manager and drives their windows with
 * made-up events, then lets Settle work off what these leave pending.
 */
#include "support/details_windows.h"

#include <gtest/gtest.h>

#include "details/ui/details_templates.h"
#include "details/ui/details_view.h"
#include "resources/ids.h"
#include "support/gui_testing.h"

namespace veltrane::gui {

std::vector<wxDocument*> DetailsDocumentsOf(DetailsKind kind) {
  std::vector<wxDocument*> docs;
  for (wxDocument* doc : wxDocManager::GetDocumentManager()->GetDocumentsVector()) {
    if (doc->GetDocumentTemplate() == DetailsTemplate(kind)) docs.push_back(doc);
  }
  return docs;
}

void PressDetailsClose(DetailsView* view) {
  wxWindow* button = view->GetFrame()->FindWindow(ids::kDetailsClose);
  // The event goes straight to the button's handlers, so the click needs neither the pointer nor
  // the keyboard focus.
  wxCommandEvent click(wxEVT_BUTTON, ids::kDetailsClose);
  click.SetEventObject(button);
  button->ProcessWindowEvent(click);
  Settle();
}

void WindowsClosedTest::SetUp() {
  ASSERT_TRUE(StartWithoutLogin());
  CloseAll();
}

void WindowsClosedTest::TearDown() { CloseAll(); }

void WindowsClosedTest::CloseAll() {
  // Forced: a document that refuses to close is closed all the same.
  wxDocManager::GetDocumentManager()->CloseDocuments(true);
  Settle();
}

}  // namespace veltrane::gui
