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
  EXPECT_FALSE(EndAccountEdit(list, 0, kAccountPort, std::string("2020")).removed);
  EXPECT_EQ(list.CellText(0, kAccountPort), "2020");
  EXPECT_FALSE(EndAccountEdit(list, 0, kAccountPort, std::nullopt).removed);  // Esc writes nothing
  EXPECT_EQ(list.CellText(0, kAccountPort), "2020");
  // empty server, after Esc
  EXPECT_TRUE(EndAccountEdit(list, 1, kAccountUser, std::nullopt).removed);
  EXPECT_EQ(list.RowCount(), 2);
  EXPECT_TRUE(EndAccountEdit(list, 1, kAccountServer, std::string()).removed);  // server emptied
  EXPECT_EQ(list.RowCount(), 1);
  EXPECT_FALSE(EndAccountEdit(list, 5, kAccountServer, std::string("x")).removed);
}

// A port is a number from 0 to 65535, or nothing for the server's own: anything else is refused
// with a message and the cell keeps what it held. Other columns take any text.
TEST(AccountList, APortThatIsNoPortIsRefused) {
  const struct {
    const char* typed;
    bool taken;
  } cases[] = {{"2020", true},     {"0", true},
               {"65535", true},    {" 80 ", true},
               {"", true},         {"   ", true},
               {"Demo", false},    {"65536", false},
               {"-1", false},      {"+80", false},
               {"80 81", false},   {"8o", false},
               {"2.5", false},     {"99999999999999999999", false},
               {"\xD9\xA3", false}};
  for (const auto& c : cases) {
    ListModel list;
    AddAccountColumns(list);
    FillAccountList(list, {{"a", "1"}});
    const AccountEditEnd end = EndAccountEdit(list, 0, kAccountPort, std::string(c.typed));
    EXPECT_FALSE(end.removed) << c.typed;
    EXPECT_EQ(list.CellText(0, kAccountPort), c.taken ? c.typed : "1") << c.typed;
    EXPECT_EQ(end.refusal.empty(), c.taken) << c.typed;
    EXPECT_EQ(IsPortText(c.typed), c.taken) << c.typed;
  }
  ListModel list;
  AddAccountColumns(list);
  FillAccountList(list, {{"a", "1"}});
  EXPECT_EQ(EndAccountEdit(list, 0, kAccountPort, std::string("Demo")).refusal,
            "\"Demo\" is not a TCP port: a port is a number from 0 to 65535, or empty for the "
            "server's default port.");
  EXPECT_TRUE(EndAccountEdit(list, 0, kAccountNotes, std::string("Demo")).refusal.empty());
  EXPECT_EQ(list.CellText(0, kAccountNotes), "Demo");
}

}  // namespace
}  // namespace veltrane
