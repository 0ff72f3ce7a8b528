#pragma once
// Space in a check list ticks or clears the row that has the keyboard focus, as a click on its
// box does. GTK's list widgets leave Space to the selection, so without this a person at the
// keyboard could not change a mark at all.

class wxCheckListBox;
class wxListCtrl;

namespace veltrane {

/// Space toggles the mark of the selected row of box, and tells the box's handlers as a click
/// does (wxEVT_CHECKLISTBOX).
void ToggleChecksWithSpace(wxCheckListBox* box);

/// Space toggles the mark of the focused row of a list with check boxes (the selected row when
/// none has the focus); the list tells of it as of a click (wxEVT_LIST_ITEM_CHECKED or
/// UNCHECKED).
void ToggleChecksWithSpace(wxListCtrl* list);

}  // namespace veltrane
