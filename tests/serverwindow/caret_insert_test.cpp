#include "serverwindow/caret_insert.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(CaretInsert, BlanksAroundTheInsertedTextAsNeeded) {
  struct Case {
    const char* text;
    std::size_t start;
    std::size_t end;
    const char* insert;
    const char* result;
    std::size_t caret;
  };
  const Case cases[] = {
      // An empty edit: no blank before at position 0, one after at the end.
      {"", 0, 0, "AND", "AND ", 4},
      // Between two letters: a blank on each side.
      {"ab", 1, 1, "'F'", "a 'F' b", 6},
      // After a blank: none added before it.
      {"a ", 2, 2, "AND", "a AND ", 6},
      // Before a blank: none added after it.
      {"x y", 1, 1, "AND", "x AND y", 5},
      // A line break is no blank.
      {"a\n", 2, 2, "OR", "a\n OR ", 6},
      // A selection is replaced, in either order; past the end counts as the end.
      {"'A' = 1", 6, 7, "$NULL$", "'A' = $NULL$ ", 13},
      {"'A' = 1", 7, 6, "$NULL$", "'A' = $NULL$ ", 13},
      {"'A' = 1 AND", 0, 3, "'B'", "'B' = 1 AND", 3},
      {"ab", 5, 9, "AND", "ab AND ", 7},
      // Positions count characters, not bytes.
      {"\xC3\xA9t\xC3\xA9", 1, 1, "OR", "\xC3\xA9 OR t\xC3\xA9", 5},
      // The caret waits between the parentheses of EXTERNAL(), with or without a blank after.
      {"", 0, 0, "EXTERNAL()", "EXTERNAL() ", 9},
      {"'A' = ", 6, 6, "EXTERNAL()", "'A' = EXTERNAL() ", 15},
      {"= x", 1, 1, "EXTERNAL()", "= EXTERNAL() x", 11},
  };
  for (const Case& c : cases) {
    const CaretInsert result = InsertAtCaret(c.text, c.start, c.end, c.insert);
    EXPECT_EQ(result.text, c.result) << c.text << " + " << c.insert;
    EXPECT_EQ(result.caret, c.caret) << c.text << " + " << c.insert;
  }
}

TEST(CaretInsert, InsertionsFollowOneAnother) {
  CaretInsert edit{"", 0};
  for (const char* field : {"'Status'", "'Priority'"}) {
    edit = InsertAtCaret(edit.text, edit.caret, edit.caret, field);
  }
  EXPECT_EQ(edit.text, "'Status' 'Priority' ");
  edit = InsertAtCaret(edit.text, 8, 8, "=");
  EXPECT_EQ(edit.text, "'Status' = 'Priority' ");
  EXPECT_EQ(edit.caret, 10u);
}

TEST(CaretInsert, PieceBetweenNeighbours) {
  const InsertPiece piece = InsertionBetween("x", "", "LIKE");
  EXPECT_EQ(piece.text, " LIKE ");
  EXPECT_EQ(piece.caret, 6u);
  EXPECT_EQ(InsertionBetween(" ", " ", "OR").text, "OR");
  const InsertPiece letters = InsertionBetween("", "\xC3\xA9", "\xE6\x97\xA5");
  EXPECT_EQ(letters.length, 2u);  // the letter and a blank
  EXPECT_EQ(letters.caret, 2u);
}

}  // namespace
}  // namespace veltrane
