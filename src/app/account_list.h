#pragma once
// The list of the Accounts dialog: one row per server account, the default account's row
// checked, columns "" (the check box), "Server", "TCP", "Default User" and "Notes".

#include <optional>
#include <string>
#include <vector>

#include "app/servers_file.h"

namespace veltrane {

class ListModel;

/// The columns of a server account.
enum AccountColumn : int {
  kAccountCheck = 0,
  kAccountServer = 1,
  kAccountPort = 2,
  kAccountUser = 3,
  kAccountNotes = 4,
};

/// Adds the five columns.
void AddAccountColumns(ListModel& list);

/// Appends one row per account; the default account's row is checked.
void FillAccountList(ListModel& list, const std::vector<ServerAccount>& accounts);

/// The accounts the rows hold, in order; a checked row is the default.
std::vector<ServerAccount> AccountsFromList(const ListModel& list);

/// Keeps at most one row checked after the check mark of changedRow changed: a row that was
/// just checked becomes the only checked row. Returns the default row (the checked one), -1
/// when no row is checked.
int KeepOneDefault(ListModel& list, int changedRow);

/// Whether text may be an account's TCP port: empty (the server's default port) or a number
/// from 0 to 65535, blanks around it forgiven.
bool IsPortText(const std::string& text);

/// What the end of an edit of the account list did.
struct AccountEditEnd {
  bool removed = false;  ///< the row went: its Server cell was empty
  std::string refusal;   ///< why the typed text was refused and the cell kept; empty when not
};

/// Ends an edit of the account list: the text (none after Esc) goes into the cell, unless it is
/// a TCP port that IsPortText refuses; and then a row whose Server cell is empty is removed,
/// also after Esc.
AccountEditEnd EndAccountEdit(ListModel& list, int row, int column,
                              const std::optional<std::string>& text);

}  // namespace veltrane
