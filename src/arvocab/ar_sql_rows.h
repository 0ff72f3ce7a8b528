#pragma once
// The rows of an SQL result held compactly, for callers that read many rows once (the object
// list searches): each row one packed run of its cells (a tag byte of type and kind, then a
// varint number, a real's 8 bytes or a varint length and the text), the runs side by side in
// chunks that start small and grow, so that a result of many thousand rows costs a few
// allocations and little more than its texts. A cell means what the value struct of the same
// cell of an ARValueListList means.
//
// Reading a row finds where its cells start once and keeps that while the rows read after it
// are fewer than a block of the row loop, so that a row's cells are read in any order without
// walking the row again. The rows are therefore read from one thread at a time, even through
// const calls.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arvocab/ar_types.h"

namespace arapi {

/// One cell of ARSqlRows as read: the fields of its value struct that a compact cell holds.
struct ARSqlCell {
  std::uint32_t dataType = AR_DATA_TYPE_NULL;
  std::int64_t intVal = 0;   ///< 0 for a cell that holds no number
  double realVal = 0.0;      ///< 0 for a cell that is no real
  std::string_view content;  ///< a character cell's text or a bytes cell's bytes; else empty
};

class ARSqlRows {
 public:
  ARSqlRows();
  /// An empty result whose rows have columns cells.
  explicit ARSqlRows(int columns);
  ~ARSqlRows();
  ARSqlRows(ARSqlRows&& other) noexcept;
  ARSqlRows& operator=(ARSqlRows&& other) noexcept;
  ARSqlRows(const ARSqlRows&) = delete;
  ARSqlRows& operator=(const ARSqlRows&) = delete;

  /// The cells of each row.
  int Columns() const { return m_columns; }
  /// The rows held (a row being added counts once its first cell is there).
  std::size_t numItems() const;

  /// The cell, read once; a null cell for a cell the result does not have. Its content is
  /// valid as long as the rows are held.
  ARSqlCell Cell(std::size_t row, int column) const;
  /// The cell's data type (AR_DATA_TYPE_*); null for a cell the result does not have.
  std::uint32_t DataType(std::size_t row, int column) const { return Cell(row, column).dataType; }
  /// The cell's intVal; 0 for a cell that holds no number.
  std::int64_t IntVal(std::size_t row, int column) const { return Cell(row, column).intVal; }
  /// The cell's realVal; 0 for a cell that is no real.
  double RealVal(std::size_t row, int column) const { return Cell(row, column).realVal; }
  /// A character cell's text or a bytes cell's bytes; empty for the other cells. Valid as long
  /// as the rows are held.
  std::string_view Content(std::size_t row, int column) const { return Cell(row, column).content; }
  /// The cell as a value struct.
  ARValueStruct Value(std::size_t row, int column) const;
  /// Every row as value structs.
  ARValueListList ValueLists() const;

  /// Adds the next cell: the rows fill in order, a row's columns one after the other.
  void Add(const ARValueStruct& value);
  void AddNull();
  /// A cell whose value is intVal (integer, unsigned, enum, time, ...).
  void AddNumber(std::uint32_t dataType, std::int64_t value);
  void AddReal(double value);
  /// A cell whose value is text (character, diary, ...) or bytes (bytes, attachment).
  void AddContent(std::uint32_t dataType, std::string_view content);

  /// Lets go of the rows before row, for a reader done with them: their cells read as null from
  /// then on, and each chunk that held only their cells is let go. The rows are still counted.
  void ReleaseRowsBefore(std::size_t row);

  /// Gives back the unused room of the last chunk, once the last row is whole: for a result
  /// read to its end. Rows added after it take a chunk of their own.
  void ShrinkToFit();

  /// Removes every row and lets its memory go; the columns stay.
  void clear();

 private:
  struct Storage;
  // Where the cell's run starts; null for a cell the result does not have.
  const unsigned char* Find(std::size_t row, int column) const;
  // Room for a cell of at most bytes at the end of the current row, which starts a new row
  // when the row before is full.
  unsigned char* Room(std::size_t bytes);

  int m_columns = 0;
  std::size_t m_cells = 0;
  std::unique_ptr<Storage> m_storage;
};

/// Empties the rows.
inline void FreeARSqlRows(ARSqlRows* rows, bool = false) {
  if (rows != nullptr) rows->clear();
}

}  // namespace arapi
