#pragma once
// The rules of lists whose cells the person edits in place: which columns may be edited,
// where the editor goes, how far it grows while the person types, and what the end of an edit
// does to the list.

#include <optional>
#include <string>
#include <vector>

#include "common/pixel_rect.h"

namespace veltrane {

class ListModel;

/// A rectangle in the coordinates of the list's rows.
using EditRect = PixelRect;

/// Which columns may be edited: each of the first columns by its flag, every later column
/// always.
struct EditableColumns {
  std::vector<bool> leading;
  bool Editable(int column) const {
    return column >= 0 && (static_cast<std::size_t>(column) >= leading.size() ||
                           leading[static_cast<std::size_t>(column)]);
  }
};

/// Where an edit of a cell puts its editor.
struct EditorPlacement {
  int scrollBy = 0;  ///< pixels to scroll the list to the left first (0: none)
  EditRect editor;   ///< the editor, after that scroll
  bool operator==(const EditorPlacement&) const = default;
};

/// A cell that starts left of the list's area or past its right edge is first scrolled to
/// x 0; the editor then covers the cell, as wide as its column but not past the right edge.
EditorPlacement PlaceEditor(const EditRect& cell, int clientWidth);

/// The editor's width once its text is textWidth wide: the text and 5 pixels, never narrower
/// than now and never past the list's right edge.
int WidenedEditorWidth(const EditRect& editor, int textWidth, int clientWidth);

/// Ends an edit of an ordinary list: the text (none after Esc) goes into the cell.
void EndCellEdit(ListModel& list, int row, int column, const std::optional<std::string>& text);

}  // namespace veltrane
