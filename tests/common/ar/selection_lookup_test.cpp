/*
 * Checks that selection numbers turn into the labels the demo server holds for a form and field,
 * and that a missing label or a refused statement yields no value and no dialog.
 */
#include "common/ar/selection_lookup.h"

#include <gtest/gtest.h>

#include "common/ui_port.h"
#include "support/demo_server_suite.h"
#include "support/scripted_ui.h"

namespace veltrane {
namespace {

using SelectionLookupTest = testing::DemoServerSuite;

TEST_F(SelectionLookupTest, LabelsComeFromTheServer) {
  testing::ScriptedUi ui;
  ScopedUi installed(ui);
  const SelectionLookup lookup = ServerSelectionLookup(testing::AdministratorControl("demo"));
  const auto selection = [](int number) {
    return arapi::ARValueStruct::Number(arapi::AR_DATA_TYPE_ENUM, number);
  };
  // The label depends on form, field and number together: number 1 of field 7 is "Assigned" on one
  // form and "Inactive" on the other.
  EXPECT_EQ(ValueText(selection(1), "HD Incident", 7, lookup), "Assigned");
  EXPECT_EQ(ValueText(selection(2), "HD Incident", 536870913, lookup), "High");
  EXPECT_EQ(ValueText(selection(1), "HD Customer", 7, lookup), "Inactive");
  // A number without a label and a form name with a quote in it both give nullopt.
  EXPECT_EQ(lookup("HD Incident", 7, 9), std::nullopt);
  EXPECT_EQ(lookup("O'Brien's Form", 7, 1), std::nullopt);

  // A server that refuses the statement gives no label and shows nothing.
  EXPECT_EQ(ReadSelectionLabel(testing::UserControl("demo"), "HD Incident", 7, 1), std::nullopt);
  // The scripted UI was installed before the first lookup, so these two checks cover the failed
  // lookups above as well as the refused statement.
  EXPECT_TRUE(ui.statusLists.empty());
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace veltrane
