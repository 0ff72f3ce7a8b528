#pragma once
// The cells of a list's rows and their texts, kept in a few large chunks instead of a string
// per cell and a vector per row: a list of many thousand rows is filled and let go with a few
// allocations, and its texts lie close together.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arvocab/memory_chunk.h"

namespace veltrane {

class ListCells {
 public:
  /// One cell: where its text lies in the store and how long it is.
  struct Cell {
    const char* text = nullptr;
    std::uint32_t size = 0;
    std::string_view View() const { return {text, size}; }
  };

  /// A row's cells, side by side in the store.
  struct Row {
    Cell* cells = nullptr;
    std::uint32_t cellCount = 0;
    /// The column's text; empty for a column the row does not have.
    std::string_view Text(std::size_t column) const {
      return column < cellCount ? cells[column].View() : std::string_view();
    }
  };

  ListCells() = default;
  ListCells(ListCells&&) noexcept = default;
  ListCells& operator=(ListCells&&) noexcept = default;
  ListCells(const ListCells&) = delete;
  ListCells& operator=(const ListCells&) = delete;

  /// Room for count empty cells, side by side. Cells and texts stay where they are until Clear
  /// (or the store's end): a store only grows.
  Cell* NewCells(std::size_t count);
  /// Copies text into the store and makes the cell show it.
  void SetText(Cell& cell, std::string_view text);
  /// A row of cells holding copies of the texts.
  Row NewRow(const std::vector<std::string>& texts);
  /// A row of cells holding copies of the row's texts (which may lie in another store).
  Row CopyRow(const Row& row);
  /// Lets every cell and text go.
  void Clear();
  /// The bytes handed out for cells and texts since the last Clear.
  std::size_t UsedBytes() const { return m_used; }

 private:
  char* Allocate(std::size_t bytes, std::size_t alignment);

  std::vector<arapi::MemoryChunk> m_chunks;
  char* m_free = nullptr;  // the room left in the last chunk
  std::size_t m_room = 0;
  std::size_t m_used = 0;
  std::size_t m_nextChunk = kFirstChunk;

  // A small list costs a small chunk; a long one grows to chunks the heap hands out again.
  static constexpr std::size_t kFirstChunk = 2 * 1024;
  static constexpr std::size_t kLargestChunk = arapi::MemoryChunk::kCommonBytes;
};

}  // namespace veltrane
