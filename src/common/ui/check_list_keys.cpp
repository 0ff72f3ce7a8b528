/*
 * Binds a key handler to a check list so that a plain Space flips the mark of one row. A press
 * that is not a plain Space, or that finds no row, is skipped and goes on to the control's own
 * handling.
 */
#include "common/ui/check_list_keys.h"

#include <wx/checklst.h>
#include <wx/listctrl.h>

namespace veltrane {
namespace {

bool IsPlainSpace(const wxKeyEvent& event) {
  return (event.GetKeyCode() == WXK_SPACE || event.GetKeyCode() == WXK_NUMPAD_SPACE) &&
         !event.HasAnyModifiers();
}

}  // namespace

void ToggleChecksWithSpace(wxCheckListBox* box) {
  box->Bind(wxEVT_KEY_DOWN, [box](wxKeyEvent& event) {
    const int row = box->GetSelection();
    if (!IsPlainSpace(event) || row == wxNOT_FOUND) {
      event.Skip();
      return;
    }
    box->Check(static_cast<unsigned>(row), !box->IsChecked(static_cast<unsigned>(row)));
    // wxCheckListBox sends no event when Check is called from code, so the click's event is built
    // and sent by hand, after the mark has changed.
    wxCommandEvent toggled(wxEVT_CHECKLISTBOX, box->GetId());
    toggled.SetInt(row);
    toggled.SetEventObject(box);
    box->ProcessWindowEvent(toggled);
  });
}

void ToggleChecksWithSpace(wxListCtrl* list) {
  // The generic list hands its key presses to the control before it acts on them itself.
  list->Bind(wxEVT_KEY_DOWN, [list](wxKeyEvent& event) {
    long row = -1;
    if (IsPlainSpace(event) && list->HasCheckBoxes()) {
      row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
      if (row < 0) row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    }
    // The row is still -1 for another key, for a list without check boxes, and when no row has the
    // focus or the selection.
    if (row < 0 || row >= list->GetItemCount()) {
      event.Skip();
      return;
    }
    list->CheckItem(row, !list->IsItemChecked(row));
  });
}

}  // namespace veltrane
