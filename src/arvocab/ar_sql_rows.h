#pragma once
// The rows of an SQL result held compactly, for callers that read many rows once (the object
// list searches): one small typed cell per column and the texts in shared chunks, so that a
// result of many thousand rows costs a few allocations instead of several per row. A cell means
// what the value struct of the same cell of an ARValueListList means.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arvocab/ar_types.h"

namespace arapi {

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

  /// The cell's data type (AR_DATA_TYPE_*); null for a cell the result does not have.
  std::uint32_t DataType(std::size_t row, int column) const;
  /// The cell's intVal; 0 for a cell that holds no number.
  std::int64_t IntVal(std::size_t row, int column) const;
  /// The cell's realVal; 0 for a cell that is no real.
  double RealVal(std::size_t row, int column) const;
  /// A character cell's text or a bytes cell's bytes; empty for the other cells. Valid as long
  /// as the rows are held.
  std::string_view Content(std::size_t row, int column) const;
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
  /// then on, and each chunk that held only their cells or contents is let go. The rows are
  /// still counted.
  void ReleaseRowsBefore(std::size_t row);

  /// Removes every row and lets its memory go; the columns stay.
  void clear();

 private:
  // The cells and their contents, kept in chunks of fixed size: a growing result is never
  // moved, and its memory comes in pieces the heap hands out again.
  struct Storage;
  struct Cell;
  const Cell* Find(std::size_t row, int column) const;
  Cell& NewCell();

  int m_columns = 0;
  std::size_t m_cells = 0;
  std::size_t m_released = 0;  // the cells before it were let go
  std::unique_ptr<Storage> m_storage;
};

/// Empties the rows.
inline void FreeARSqlRows(ARSqlRows* rows, bool = false) {
  if (rows != nullptr) rows->clear();
}

}  // namespace arapi
