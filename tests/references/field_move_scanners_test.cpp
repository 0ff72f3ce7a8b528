#include "references/field_move_scanners.h"

#include <gtest/gtest.h>

#include "support/field_ref_fixture.h"

namespace veltrane {
namespace {

using testing::FieldRefFixtureTest;

class FieldMoveScannersTest : public FieldRefFixtureTest {};

struct Case {
  int action;
  const char* field;  // of FR Ticket
  PlaceTexts places;
};

constexpr const char* kSetQual = "Set Fields (Qualification)";
constexpr const char* kSetAssign = "Set Fields (Assignment)";
constexpr const char* kPushQual = "Push Fields (Qualification)";
constexpr const char* kPushAssign = "Push Fields (Assignment)";

TEST_F(FieldMoveScannersTest, RelatedSetFieldsOfActiveLinksAndFilters) {
  struct SetCase {
    int action;
    const char* field;
    PlaceTexts activeLink;
    PlaceTexts filter;
  };
  const SetCase cases[] = {
      // Reads FR Person where its 'Login' is the window's Owner (12), into Copy (13).
      {1, "12", {kSetQual}, {kSetQual}},
      {1, "13", {kSetAssign}, {kSetAssign}},
      {1, "8", {}, {}},  // Mail, 8 of FR Person, is not Summary
      // Reads FR Ticket where 'Status' (7) = "New": Owner from Summary, Copy from Owner.
      {2, "12", {kSetAssign, kSetAssign}, {kSetAssign}},
      {2, "7", {kSetQual}, {kSetQual}},
      {2, "8", {kSetAssign}, {kSetAssign}},
      {2, "9", {}, {}},
      // A constant into Owner.
      {3, "12", {kSetAssign}, {kSetAssign}},
      {3, "13", {}, {}},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.action) + " for field " + c.field);
    const FieldRefSubject subject("FR Ticket", "", c.field);
    const auto& action = ActiveLinkAction("FR Moves", c.action).setFields;
    EXPECT_EQ(CheckSetFields(action, subject), c.activeLink);
    EXPECT_EQ(CheckFilterSetFields(action, subject), c.filter);
  }
}

TEST_F(FieldMoveScannersTest, RelatedPushFields) {
  const Case cases[] = {
      // Into FR Person where 'Login' = the window's Owner, Code from the window's Summary.
      {4, "12", {kPushQual}},
      {4, "8", {kPushAssign}},
      {4, "7", {}},
      // Into FR Ticket itself where 'Status' = "Old", a constant into Note (9).
      {5, "7", {kPushQual}},
      {5, "9", {kPushAssign}},
      // Three items, the second and third naming the window's Owner: one place.
      {6, "12", {kPushQual}},
      {6, "7", {}},  // FR Person's 'Name' is not FR Ticket's Status
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.action) + " for field " + c.field);
    const FieldRefSubject subject("FR Ticket", "", c.field);
    EXPECT_EQ(CheckPushFields(ActiveLinkAction("FR Moves", c.action).pushFields, subject),
              c.places);
  }
}

TEST_F(FieldMoveScannersTest, ForeignSetAndPushFieldsReportWhatReachesTheFieldsForm) {
  const std::string foreign = " - Foreign Workflow";
  const Case cases[] = {
      // FR Person reads FR Ticket's Summary where 'Owner' = its window's Login.
      {1, "12", {kSetQual + foreign}},
      {1, "8", {kSetAssign + foreign}},
      // FR Person's own window: its Login (12) is not FR Ticket's Owner.
      {2, "12", {}},
      // Pushes into FR Ticket where 'Status' = "New", its Note from the window's Name.
      {3, "7", {kPushQual + foreign}},
      {3, "9", {kPushAssign + foreign}},
      {3, "12", {}},
      // Pushes into FR Person itself.
      {4, "12", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.action) + " for field " + c.field);
    const FieldRefSubject subject("FR Ticket", "", c.field);
    const auto action = ActiveLinkAction("FR Person Moves", c.action);
    const PlaceTexts places = action.action == arapi::AR_ACTIVE_LINK_ACTION_FIELDS
                                  ? CheckForeignSetFields(action.setFields, subject, "FR Person")
                                  : CheckForeignPushFields(action.pushFields, subject);
    EXPECT_EQ(places, c.places);
  }
}

TEST_F(FieldMoveScannersTest, AnActionWithoutItemsNamesNothing) {
  const FieldRefSubject subject("FR Ticket", "", "12");
  EXPECT_EQ(CheckSetFields({}, subject), PlaceTexts{});
  EXPECT_EQ(CheckPushFields({}, subject), PlaceTexts{});
  EXPECT_EQ(CheckForeignPushFields({}, subject), PlaceTexts{});
  EXPECT_EQ(PushTargetForm({}), "");
}

}  // namespace
}  // namespace veltrane
