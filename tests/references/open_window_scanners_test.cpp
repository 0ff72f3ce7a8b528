/*
 * Checks which places of an Open Window action are reported as using a given field of the form FR
 * Ticket. Each test walks a table of cases, fetches the stored action by active link and number
 * from the fixture, and hands its openDlg part to a scanner. CheckOpenWindow is tried on windows
 * of the field's own form and of another form, CheckForeignOpenWindow on the active link FR Person
 * Windows. The foreign scanner's texts carry a suffix that tells them from the others.
 */
#include "references/open_window_scanners.h"

#include <gtest/gtest.h>

#include "support/field_ref_fixture.h"

namespace veltrane {
namespace {

using testing::FieldRefFixtureTest;

// Adds nothing to the shared fixture; the name only groups these tests.
class OpenWindowScannersTest : public FieldRefFixtureTest {};

struct Case {
  const char* activeLink;
  int action;
  const char* field;  // of FR Ticket
  // The texts expected for the field; an empty list means the action must not be reported for it.
  PlaceTexts places;
};

TEST_F(OpenWindowScannersTest, RelatedOpenWindowNamesEachPlace) {
  const Case cases[] = {
      // A window of FR Person.
      {"FR Windows",
       1,
       "12",
       {"Open Window (Target Location)", "Open Window (No Match Message)",
        "Open Window (Report Type)", "Open Window (Report Destination)",
        "Open Window (On Dialog Open Action)", "Open Window (Qualification)"}},
      {"FR Windows", 1, "9", {}},  // a constant into it on close, from another form's window
      {"FR Windows", 1, "8", {}},  // under a report key of no meaning; FR Person's 'Mail'
      // A window of FR Ticket itself.
      {"FR Windows", 2, "9", {"Open Window (On Dialog Open Action)"}},
      {"FR Windows", 2, "13", {"Open Window (On Dialog Close Action)"}},
      {"FR Windows", 2, "8", {"Open Window (Qualification)"}},
      {"FR Windows", 2, "7", {}},
      {"FR Runtime Window",
       1,
       "12",
       {"Open Window (Runtime Server Value)", "Open Window (Runtime Form Value)",
        "Open Window (Runtime Form View Value)"}},
      {"FR Runtime Window", 1, "1", {}},
  };
  for (const Case& c : cases) {
    // Names the active link, action and field in a failure message, since all the cases share the
    // one expectation below.
    SCOPED_TRACE(std::string(c.activeLink) + " " + std::to_string(c.action) + " for field " +
                 c.field);
    const FieldRefSubject subject("FR Ticket", "", c.field);
    EXPECT_EQ(CheckOpenWindow(ActiveLinkAction(c.activeLink, c.action).openDlg, subject), c.places);
  }
}

// The form that the window opens decides the outcome: field 12 is reported twice for action 1, but
// not at all for action 2, whose window belongs to FR Person.
TEST_F(OpenWindowScannersTest, ForeignOpenWindowOfTheFieldsForm) {
  const Case cases[] = {
      {"FR Person Windows",
       1,
       "12",
       {"Open Window (On Dialog Open Action) - Foreign Workflow",
        "Open Window (Qualification) - Foreign Workflow"}},
      {"FR Person Windows", 1, "8", {"Open Window (On Dialog Close Action) - Foreign Workflow"}},
      {"FR Person Windows", 1, "7", {}},
      {"FR Person Windows", 2, "12", {}},  // a window of FR Person
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.action) + " for field " + c.field);
    const FieldRefSubject subject("FR Ticket", "", c.field);
    EXPECT_EQ(CheckForeignOpenWindow(ActiveLinkAction(c.activeLink, c.action).openDlg, subject),
              c.places);
  }
}

}  // namespace
}  // namespace veltrane
