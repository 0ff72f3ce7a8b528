#include "references/menu_scanners.h"

#include <gtest/gtest.h>

#include "support/field_ref_fixture.h"

namespace veltrane {
namespace {

using testing::FieldRefFixtureTest;

class MenuScannersTest : public FieldRefFixtureTest {};

TEST_F(MenuScannersTest, SearchMenusOfTheFieldsFormAndMenusShownOnIt) {
  struct Case {
    const char* menu;
    bool shown;
    const char* field;  // of FR Ticket
    PlaceTexts places;
  };
  const Case cases[] = {
      // A search menu of FR Ticket.
      {"FR Owners", false, "12", {"Qualification", "Label Field", "Value Field"}},
      {"FR Owners", false, "7", {"Qualification"}},
      {"FR Owners", false, "8", {"Label Field"}},
      {"FR Owners", false, "9", {}},
      // A search menu of FR Person, whose qualification names the screen's field 12.
      {"FR Person Menu", false, "12", {}},
      {"FR Person Menu", true, "12", {"Qualification (Current Screen)"}},
      {"FR Person Menu", true, "7", {}},
      // An SQL menu naming the screen's field 12.
      {"FR SQL Menu", true, "12", {"SQL Command"}},
      {"FR SQL Menu", false, "12", {}},
      {"FR SQL Menu", true, "1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.menu) + (c.shown ? " shown" : "") + " for field " + c.field);
    EXPECT_EQ(CheckMenu(Menu(c.menu), c.shown, FieldRefSubject("FR Ticket", "", c.field)),
              c.places);
  }
}

}  // namespace
}  // namespace veltrane
