/*
 * Computes an in-place editor's position and width, and stores the finished text in the list.
 */
#include "common/list/in_place_edit.h"

#include <algorithm>

#include "common/list/list_model.h"

namespace veltrane {

EditorPlacement PlaceEditor(const EditRect& cell, int clientWidth) {
  EditorPlacement placement;
  EditRect editor = cell;
  if (cell.x < 0 || cell.x > clientWidth) {
    placement.scrollBy = cell.x;
    editor.x = 0;
  }
  // A cell at 80 in a 100-pixel area gets at most 20 pixels; the outer max prevents a negative
  // width.
  editor.width = std::max(0, std::min(cell.width, clientWidth - editor.x));
  placement.editor = editor;
  return placement;
}

int WidenedEditorWidth(const EditRect& editor, int textWidth, int clientWidth) {
  const int wanted = std::min(textWidth + 5, clientWidth - editor.x);
  return std::max(editor.width, wanted);
}

void EndCellEdit(ListModel& list, int row, int column, const std::optional<std::string>& text) {
  // A row outside the list is ignored.
  if (text && row >= 0 && row < list.RowCount()) list.SetCellText(row, column, *text);
}

}  // namespace veltrane
