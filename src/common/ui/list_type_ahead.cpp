#include "common/ui/list_type_ahead.h"

#include <wx/listctrl.h>

#include <chrono>
#include <memory>

#include "common/list/type_ahead.h"
#include "common/ui/wx_string.h"

namespace veltrane {
namespace {

// Letters typed further apart than this start a new prefix.
constexpr std::chrono::milliseconds kTypingPause{1000};

struct TypingState {
  TypeAhead search;
  std::chrono::steady_clock::time_point last;
};

void SelectOnly(wxListCtrl* list, long row) {
  for (long selected = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
       selected != -1;
       selected = list->GetNextItem(selected, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) {
    if (selected != row) list->SetItemState(selected, 0, wxLIST_STATE_SELECTED);
  }
  list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  list->EnsureVisible(row);
}

}  // namespace

void EnableTypeAhead(wxListCtrl* list) {
  auto state = std::make_shared<TypingState>();
  // The generic list hands each typed character to the control before it acts on it itself.
  list->Bind(wxEVT_CHAR, [list, state](wxKeyEvent& event) {
    const wxChar letter = event.GetUnicodeKey();
    const auto now = std::chrono::steady_clock::now();
    if (now - state->last > kTypingPause) state->search.Reset();
    // A blank continues a name; alone it is left to the list (it toggles a check box).
    const bool typing = letter != WXK_NONE && letter >= 32 && letter != 127 &&
                        !event.ControlDown() && !event.AltDown() &&
                        (letter != ' ' || !state->search.Prefix().empty());
    if (!typing) {
      state->search.Reset();
      event.Skip();
      return;
    }
    state->last = now;
    long current = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    if (current < 0) current = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    const int row = state->search.Type(FromWx(wxString(letter)), static_cast<int>(current),
                                       list->GetItemCount(),
                                       [list](int r) { return FromWx(list->GetItemText(r, 0)); });
    if (row >= 0) SelectOnly(list, row);
  });
}

}  // namespace veltrane
