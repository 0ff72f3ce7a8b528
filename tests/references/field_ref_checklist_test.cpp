/*
 * Checks the table of checklist rows and how ticks on those rows become search options. The first
 * test reads fixed row texts by index and counts rows by object type; the second turns sets of
 * ticks into options and compares the whole struct. The row index ties the two together: a tick
 * array uses the same numbers as the table, so inserting or moving a row shifts what the numbers
 * in both tests mean.
 */
#include "references/field_ref_checklist.h"

#include <gtest/gtest.h>

#include <string>

namespace veltrane {
namespace {

FieldRefChecks Ticked(std::initializer_list<int> rows) {
  FieldRefChecks checks{};
  for (const int row : rows) checks[static_cast<std::size_t>(row)] = true;
  return checks;
}

TEST(FieldRefChecklistTest, RowsKeepTheirTextsAndOrder) {
  const auto& rows = ChecklistRows();
  EXPECT_EQ(std::string(rows[0].item), "Trigger/Run If");
  EXPECT_EQ(std::string(rows[18].item), "Set fields");
  EXPECT_EQ(std::string(rows[24].item), "SetFields");
  EXPECT_EQ(std::string(rows[25].item), "Qualifications, Label Fields and Value Field");
  EXPECT_EQ(std::string(rows[25].objectType), "MENU");
  int activeLinks = 0, filters = 0, escalations = 0;
  for (const ChecklistRow& row : rows) {
    const std::string type = row.objectType;
    activeLinks += type == "ACTIVE LINK";
    filters += type == "FILTER";
    escalations += type == "ESCALATION";
  }
  EXPECT_EQ(activeLinks, 11);
  EXPECT_EQ(filters, 8);
  EXPECT_EQ(escalations, 6);
}

TEST(FieldRefChecklistTest, TicksSwitchTheStagesOn) {
  struct Case {
    FieldRefChecks checks;
    FieldRefSearchOptions options;  // al run if, filter run if, escalation run if, menus,
                                    // foreign, al actions, filter actions, escalation actions
  };
  // Rows 6, 18 and 22 also switch the foreign stage on, while rows 1, 10 and 20 ask just for the
  // actions of their own kind: {6, 12} gives foreign, active link actions and filter actions.
  const Case cases[] = {
      {Ticked({}), {}},
      {Ticked({0}), {true, false, false, false, false, false, false, false}},
      {Ticked({19}), {false, false, true, false, false, false, false, false}},
      {Ticked({22}), {false, false, false, false, true, false, false, true}},
      {Ticked({6}), {false, false, false, false, true, true, false, false}},
      {Ticked({6, 12}), {false, false, false, false, true, true, true, false}},
      {Ticked({1, 10}), {false, false, false, false, false, true, false, false}},
      {Ticked({11, 18}), {false, true, false, false, true, false, true, false}},
      {Ticked({20, 25}), {false, false, false, true, false, false, false, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(GetSearchOptions(c.checks), c.options);
  FieldRefChecks all;
  all.fill(true);
  EXPECT_EQ(GetSearchOptions(all),
            (FieldRefSearchOptions{true, true, true, true, true, true, true, true}));
}

}  // namespace
}  // namespace veltrane
