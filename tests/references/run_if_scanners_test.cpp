#include "references/run_if_scanners.h"

#include <gtest/gtest.h>

#include "support/field_ref_fixture.h"
#include "support/qualifier_records.h"

namespace veltrane {
namespace {

using testing::FieldRefFixtureTest;

class RunIfScannersTest : public FieldRefFixtureTest {};

TEST_F(RunIfScannersTest, TriggerFieldsComeBeforeTheRunIf) {
  // Control and focus field Owner (12); Run If 'Owner' = $Summary$ AND 'TR.Note' = "x" AND
  // 'DB.Copy' = "y".
  const testing::StoredActiveLink link = ActiveLink("FR Simple");
  const auto scan = [&](const char* field) {
    return ScanActiveLinkRunIf(link.controlField, link.focusField, link.runIf,
                               FieldRefSubject("FR Ticket", "", field));
  };
  EXPECT_EQ(scan("12"), (PlaceTexts{"Trigger: Control Field", "Trigger: Focus Field", "Runif"}));
  EXPECT_EQ(scan("8"), PlaceTexts{"Runif"});  // a field of the screen counts too
  EXPECT_EQ(scan("9"), PlaceTexts{});         // transaction and database values do not
  EXPECT_EQ(scan("13"), PlaceTexts{});
}

TEST(RunIfScannersCodeTest, OneRunifHoweverOftenTheFieldOccurs) {
  using namespace testing;
  const auto twice = And(Compare(1, FormField(5), FormField(5)), External(5));
  EXPECT_EQ(ScanFilterRunIf(twice, FieldRefSubject("F", "", "5")), PlaceTexts{"Runif"});
  EXPECT_EQ(ScanFilterRunIf(External(5), FieldRefSubject("F", "", "5")), PlaceTexts{});
  EXPECT_EQ(ScanActiveLinkRunIf(0, 0, {}, FieldRefSubject("F", "", "5")), PlaceTexts{});
}

}  // namespace
}  // namespace veltrane
