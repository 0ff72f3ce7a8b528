#include "app/account_list.h"

#include <gtest/gtest.h>

#include "common/list/list_model.h"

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

TEST(AccountList, EndOfEditWritesTheTextAndDropsAnAccountWithoutServer) {
  ListModel list;
  AddAccountColumns(list);
  FillAccountList(list, {{"a", "1"}, {"", ""}, {"c"}});
  EXPECT_FALSE(EndAccountEdit(list, 0, kAccountPort, std::string("2020")));
  EXPECT_EQ(list.CellText(0, kAccountPort), "2020");
  EXPECT_FALSE(EndAccountEdit(list, 0, kAccountPort, std::nullopt));  // Esc writes nothing
  EXPECT_EQ(list.CellText(0, kAccountPort), "2020");
  EXPECT_TRUE(EndAccountEdit(list, 1, kAccountUser, std::nullopt));  // empty server, after Esc
  EXPECT_EQ(list.RowCount(), 2);
  EXPECT_TRUE(EndAccountEdit(list, 1, kAccountServer, std::string()));  // server emptied
  EXPECT_EQ(list.RowCount(), 1);
  EXPECT_FALSE(EndAccountEdit(list, 5, kAccountServer, std::string("x")));
}

}  // namespace
}  // namespace veltrane
