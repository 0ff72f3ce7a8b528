#include "app/account_list.h"

#include <gtest/gtest.h>

#include "app/list_model.h"

namespace veltrane {
namespace {

TEST(AccountList, RowsHoldTheAccountsAndTheCheckedRowIsTheDefault) {
  ListModel list;
  AddAccountColumns(list);
  ASSERT_EQ(list.ColumnCount(), 5);
  EXPECT_EQ(list.Column(0).caption, "");
  EXPECT_EQ(list.Column(3).caption, "Default User");
  const std::vector<ServerAccount> accounts = {{"a", "1", "u", "n", false},
                                               {"b", "", "", "", true}};
  FillAccountList(list, accounts);
  EXPECT_TRUE(list.IsChecked(1));
  EXPECT_EQ(list.CellText(0, kAccountNotes), "n");
  EXPECT_EQ(AccountsFromList(list), accounts);
}

TEST(AccountList, AtMostOneRowStaysChecked) {
  ListModel list;
  AddAccountColumns(list);
  FillAccountList(list, {{"a"}, {"b"}, {"c"}, {"d"}});
  list.SetChecked(1, true);
  EXPECT_EQ(KeepOneDefault(list, 1), 1);
  list.SetChecked(3, true);  // checking a second row unchecks the first
  EXPECT_EQ(KeepOneDefault(list, 3), 3);
  EXPECT_FALSE(list.IsChecked(1));
  EXPECT_EQ(list.CheckedCount(), 1);

  // Rows above the default went away: the check of another row still wins.
  list.DeleteRow(0);  // "b", "c", "d"(checked, now row 2)
  list.SetChecked(1, true);
  EXPECT_EQ(KeepOneDefault(list, 1), 1);
  EXPECT_FALSE(list.IsChecked(2));

  list.SetChecked(1, false);  // unchecking the only checked row leaves no default
  EXPECT_EQ(KeepOneDefault(list, 1), -1);
  EXPECT_EQ(list.CheckedCount(), 0);
}

}  // namespace
}  // namespace veltrane
