#include "app/account_list.h"

#include <charconv>

#include "arvocab/ar_excerpt.h"
#include "common/list/in_place_edit.h"
#include "common/list/list_model.h"

namespace veltrane {

void AddAccountColumns(ListModel& list) {
  ListModel::Batch batch(list);
  for (const char* caption : {"", "Server", "TCP", "Default User", "Notes"}) {
    list.AddColumn(caption);
  }
}

void FillAccountList(ListModel& list, const std::vector<ServerAccount>& accounts) {
  ListModel::Batch batch(list);
  for (const ServerAccount& account : accounts) {
    const int row =
        list.AppendRow({std::string(), account.server, account.port, account.user, account.notes});
    list.SetChecked(row, account.isDefault);
  }
}

std::vector<ServerAccount> AccountsFromList(const ListModel& list) {
  std::vector<ServerAccount> accounts;
  for (int row = 0; row < list.RowCount(); ++row) {
    const auto cell = [&](int column) { return std::string(list.CellText(row, column)); };
    accounts.push_back({cell(kAccountServer), cell(kAccountPort), cell(kAccountUser),
                        cell(kAccountNotes), list.IsChecked(row)});
  }
  return accounts;
}

// The row checked before is found by its mark, not by a remembered index: an index goes stale
// when rows above it are deleted, and would then uncheck the row just checked.
int KeepOneDefault(ListModel& list, int changedRow) {
  ListModel::Batch batch(list);
  if (list.IsChecked(changedRow)) {
    for (int row = 0; row < list.RowCount(); ++row) {
      if (row != changedRow) list.SetChecked(row, false);
    }
    return changedRow;
  }
  int first = -1;
  for (int row = 0; row < list.RowCount(); ++row) {
    if (!list.IsChecked(row)) continue;
    if (first < 0) {
      first = row;
    } else {
      list.SetChecked(row, false);
    }
  }
  return first;
}

bool IsPortText(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return true;
  const std::size_t last = text.find_last_not_of(" \t");
  const char* end = text.data() + last + 1;
  unsigned port = 0;
  const auto [stop, error] = std::from_chars(text.data() + first, end, port);
  return error == std::errc() && stop == end && port <= 65535;
}

// The port goes into the login as a number: a word there would silently log in to the
// server's default port instead.
AccountEditEnd EndAccountEdit(ListModel& list, int row, int column,
                              const std::optional<std::string>& text) {
  AccountEditEnd end;
  if (column == kAccountPort && text && !IsPortText(*text)) {
    end.refusal = "\"" + arapi::Excerpt(*text) +
                  "\" is not a TCP port: a port is a number from 0 to 65535, or empty for the "
                  "server's default port.";
    EndCellEdit(list, row, column, std::nullopt);
  } else {
    EndCellEdit(list, row, column, text);
  }
  if (row < 0 || row >= list.RowCount() || !list.CellText(row, kAccountServer).empty()) {
    return end;
  }
  list.DeleteRow(row);
  end.removed = true;
  return end;
}

}  // namespace veltrane
