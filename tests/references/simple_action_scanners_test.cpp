/*
 * Checks the scanners for the simpler active link actions, such as running a process, showing a
 * message or changing a field. Scan picks the scanner that fits an action's kind, and the table
 * test feeds it the stored actions of one active link. The second test covers empty input directly
 * and then reads the same link's Else list.
 */
#include "references/simple_action_scanners.h"

#include <gtest/gtest.h>

#include "support/field_ref_fixture.h"

namespace veltrane {
namespace {

using testing::FieldRefFixtureTest;

// The scanner of the action's kind, as the dispatcher picks it.
PlaceTexts Scan(const arapi::ARActiveLinkActionStruct& action, const FieldRefSubject& subject) {
  // Only the member that belongs to the action's kind is handed on.
  switch (action.action) {
    case arapi::AR_ACTIVE_LINK_ACTION_PROCESS:
      return CheckRunProcess(action.process, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_MESSAGE:
      return CheckMessage(action.message, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_GOTOACTION:
      return CheckGoToAction(action.gotoAction, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_SQL:
      return CheckDirectSQL(action.sqlCommand, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_DDE:
      return CheckDDE(action.dde, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_MACRO:
      return CheckRunMacro(action.macro, subject);
    case arapi::AR_ACTIVE_LINK_ACTION_SET_CHAR:
      return CheckChangeField(action.characteristics, subject);
    default:
      // No case expects this text, so an action of an uncovered kind fails the comparison instead
      // of passing as an empty result.
      return {"no scanner"};
  }
}

class SimpleActionScannersTest : public FieldRefFixtureTest {};

TEST_F(SimpleActionScannersTest, EachActionNamesTheFieldInItsPlaces) {
  struct Case {
    int action;  // of "FR Simple"'s If list
    const char* field;
    PlaceTexts places;
  };
  // A text with several parts gives one place for each part that names the field: of the macro's
  // parameters, the first and third name field 12 and the second names field 8.
  const Case cases[] = {
      {1, "12", {"Run Process"}},
      {1, "8", {"Run Process"}},
      {1, "2", {}},  // $2$ is not inside $12$
      {2, "12", {"Message"}},
      {2, "1", {}},
      {3, "12", {"Go To (Field with Execution Order)"}},
      {3, "13", {}},
      {4, "12", {}},                      // an absolute order is no field
      {5, "12", {"Direct SQL Command"}},  // inside a quoted literal too
      {5, "1", {}},
      {6, "12", {"DDE Command", "DDE Topic"}},
      {6, "8", {}},
      {7, "12", {"Run Macro Paramater first", "Run Macro Paramater third"}},
      {7, "8", {"Run Macro Paramater second"}},
      {8, "12", {"Change Field"}},
      {8, "13", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.action) + " for field " + c.field);
    const FieldRefSubject subject("FR Ticket", "", c.field);
    EXPECT_EQ(Scan(ActiveLinkAction("FR Simple", c.action), subject), c.places);
  }
}

TEST_F(SimpleActionScannersTest, AnEmptyTextOrAFieldOfIdZeroNamesNothing) {
  // The subject's id 0 is meant to equal the field id of an unset record, which must still count
  // as no field at all.
  const FieldRefSubject subject("FR Ticket", "", "0");
  EXPECT_EQ(CheckChangeField(arapi::ARFieldCharacteristics{}, subject), PlaceTexts{});
  EXPECT_EQ(CheckRunProcess("", FieldRefSubject("FR Ticket", "", "")), PlaceTexts{});
  const auto link = ActiveLink("FR Simple");
  // Ends the test if the Else list has another length, so the index 0 below is sure to exist.
  ASSERT_EQ(link.elseActions.numItems(), 1u);
  // Field 13 is not found in the If list's Change Field action but is found here, so the two lists
  // hold different actions.
  EXPECT_EQ(Scan(link.elseActions.actionList[0], FieldRefSubject("FR Ticket", "", "13")),
            PlaceTexts{"Change Field"});
}

}  // namespace
}  // namespace veltrane
