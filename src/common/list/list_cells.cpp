#include "common/list/list_cells.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace veltrane {

char* ListCells::Allocate(std::size_t bytes, std::size_t alignment) {
  const std::size_t skip =
      (alignment - reinterpret_cast<std::uintptr_t>(m_free) % alignment) % alignment;
  if (m_free == nullptr || skip + bytes > m_room) {
    // A chunk is aligned for any cell, so a fresh one needs no skip.
    const std::size_t size = std::max(m_nextChunk, bytes);
    m_free = m_chunks.emplace_back(size).Data();
    m_room = size;
    m_nextChunk = std::min(m_nextChunk * 2, kLargestChunk);
  } else {
    m_free += skip;
    m_room -= skip;
  }
  char* given = m_free;
  m_free += bytes;
  m_room -= bytes;
  m_used += bytes;
  return given;
}

ListCells::Cell* ListCells::NewCells(std::size_t count) {
  if (count == 0) return nullptr;
  auto* cells = reinterpret_cast<Cell*>(Allocate(count * sizeof(Cell), alignof(Cell)));
  std::uninitialized_value_construct_n(cells, count);
  return cells;
}

void ListCells::SetText(Cell& cell, std::string_view text) {
  if (text.empty()) {
    cell = {};
    return;
  }
  // A cell keeps at most what its size can tell; no list shows a text of 4 GB.
  const std::size_t size =
      std::min<std::size_t>(text.size(), std::numeric_limits<std::uint32_t>::max());
  char* kept = Allocate(size, 1);
  std::memcpy(kept, text.data(), size);
  cell.text = kept;
  cell.size = static_cast<std::uint32_t>(size);
}

ListCells::Row ListCells::NewRow(const std::vector<std::string>& texts) {
  Row row{NewCells(texts.size()), static_cast<std::uint32_t>(texts.size())};
  for (std::size_t c = 0; c < texts.size(); ++c) SetText(row.cells[c], texts[c]);
  return row;
}

ListCells::Row ListCells::CopyRow(const Row& row) {
  Row copy{NewCells(row.cellCount), row.cellCount};
  for (std::size_t c = 0; c < row.cellCount; ++c) SetText(copy.cells[c], row.Text(c));
  return copy;
}

void ListCells::Clear() {
  m_chunks.clear();
  m_free = nullptr;
  m_room = 0;
  m_used = 0;
  m_nextChunk = kFirstChunk;
}

}  // namespace veltrane
