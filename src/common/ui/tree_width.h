#pragma once
// The width of a tree of labels (the server window's object types, a details window's
// categories): wide enough for its widest label in the font the toolkit gives it, never
// narrower than it already is.

class wxTreeCtrl;

namespace veltrane {

/// Makes the tree's best size that of its widest label rather than a guess from its last items.
void MeasureEveryTreeLabel(wxTreeCtrl* tree);

/// The larger of width and the width the tree's labels need, measured anew.
int TreeWidthToFit(wxTreeCtrl* tree, int width);

}  // namespace veltrane
