/*
 * Checks the rules for editing a list cell in place: which columns allow it, where the editor goes
 * and how far the list scrolls, how the editor widens with its text, and how the text is written
 * back.
 */
#include "common/list/in_place_edit.h"

#include <gtest/gtest.h>

#include "common/list/list_model.h"

namespace veltrane {
namespace {

TEST(InPlaceEdit, EditableColumns) {
  // The flags cover the leading columns; a column past the last flag is editable, and a negative
  // one is not.
  const EditableColumns accounts{{false}};
  EXPECT_FALSE(accounts.Editable(0));
  EXPECT_TRUE(accounts.Editable(1));
  EXPECT_TRUE(accounts.Editable(4));
  EXPECT_FALSE(accounts.Editable(-1));
  const EditableColumns sql{{true, false, true}};
  EXPECT_TRUE(sql.Editable(0));
  EXPECT_FALSE(sql.Editable(1));
  EXPECT_TRUE(sql.Editable(7));
}

TEST(InPlaceEdit, EditorCoversTheCellAndScrollsACellThatStartsOffScreen) {
  const int client = 400;
  const struct {
    EditRect cell;
    EditorPlacement expected;
  } cases[] = {
      {{50, 20, 100, 18}, {0, {50, 20, 100, 18}}},
      {{350, 20, 100, 18}, {0, {350, 20, 50, 18}}},   // cut at the right edge
      {{-30, 20, 100, 18}, {-30, {0, 20, 100, 18}}},  // left of 0: scrolled to x 0
      {{450, 0, 500, 18}, {450, {0, 0, 400, 18}}},    // past the right edge, wider than the list
      {{400, 0, 60, 18}, {0, {400, 0, 0, 18}}},
  };
  // The expected value is the scroll distance, then the editor's rectangle. A cell at 450 scrolls
  // by 450 to x 0 and is cut to the client's 400. One starting exactly at 400 does not scroll and
  // gets width 0.
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceEditor(c.cell, client), c.expected) << c.cell.x;
  }
}

TEST(InPlaceEdit, EditorWidensWithItsTextUpToTheRightEdge) {
  const EditRect editor{100, 0, 80, 18};
  EXPECT_EQ(WidenedEditorWidth(editor, 50, 400), 80);    // fits: stays
  EXPECT_EQ(WidenedEditorWidth(editor, 120, 400), 125);  // text and 5 pixels
  // From x 100 there are 400 - 100 = 300 pixels left, less than the 505 the text would take.
  EXPECT_EQ(WidenedEditorWidth(editor, 500, 400), 300);  // never past the right edge
}

TEST(InPlaceEdit, EndOfEditWritesTheTextEvenWhenEmpty) {
  ListModel sql;
  sql.AppendRow({"name", "SELECT 1"});
  // An empty text is a real edit: it clears the cell, and the row stays.
  EndCellEdit(sql, 0, 0, std::string());
  EXPECT_EQ(sql.RowCount(), 1);
  EXPECT_EQ(sql.CellText(0, 0), "");
}

}  // namespace
}  // namespace veltrane
