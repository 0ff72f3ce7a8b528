#include "arvocab/ar_sql_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>

#include "arvocab/memory_chunk.h"

namespace arapi {
namespace {

bool HoldsContent(std::uint32_t dataType) {
  switch (dataType) {
    case AR_DATA_TYPE_CHAR:
    case AR_DATA_TYPE_DIARY:
    case AR_DATA_TYPE_DECIMAL:
    case AR_DATA_TYPE_CURRENCY:
    case AR_DATA_TYPE_BYTES:
    case AR_DATA_TYPE_ATTACH:
      return true;
    default:
      return false;
  }
}

bool HoldsBytes(std::uint32_t dataType) {
  return dataType == AR_DATA_TYPE_BYTES || dataType == AR_DATA_TYPE_ATTACH;
}

}  // namespace

struct ARSqlRows::Cell {
  std::uint32_t dataType;
  std::uint32_t length;  // of the content
  union {
    std::int64_t value;   // intVal, or realVal's bits
    const char* content;  // where HoldsContent(dataType)
  };
};

struct ARSqlRows::Storage {
  static constexpr std::size_t kChunkShift = 14;  // cells per chunk: 16384
  static constexpr std::size_t kChunkCells = std::size_t{1} << kChunkShift;
  static constexpr std::size_t kContentChunk = MemoryChunk::kCommonBytes;
  static_assert(kChunkCells * sizeof(Cell) == MemoryChunk::kCommonBytes);

  std::vector<MemoryChunk> cellChunks;
  std::vector<Cell*> cells;  // the cells of each chunk
  std::vector<MemoryChunk> contents;
  // The cell whose content went first into each content chunk: a chunk holds the contents of
  // the cells up to the next chunk's first.
  std::vector<std::size_t> contentFirstCells;
  char* free = nullptr;  // the room left in the last content chunk
  std::size_t room = 0;

  const char* Keep(std::string_view content, std::size_t cell) {
    if (content.empty()) return nullptr;
    if (content.size() > room) {
      room = std::max(kContentChunk, content.size());
      contents.emplace_back(room);
      contentFirstCells.push_back(cell);
      free = contents.back().Data();
    }
    std::memcpy(free, content.data(), content.size());
    const char* kept = free;
    free += content.size();
    room -= content.size();
    return kept;
  }
};

ARSqlRows::ARSqlRows() = default;
ARSqlRows::ARSqlRows(int columns) : m_columns(columns > 0 ? columns : 0) {}
ARSqlRows::~ARSqlRows() = default;
ARSqlRows::ARSqlRows(ARSqlRows&& other) noexcept
    : m_columns(other.m_columns),
      m_cells(std::exchange(other.m_cells, 0)),
      m_released(std::exchange(other.m_released, 0)),
      m_storage(std::move(other.m_storage)) {}
ARSqlRows& ARSqlRows::operator=(ARSqlRows&& other) noexcept {
  m_columns = other.m_columns;
  m_cells = std::exchange(other.m_cells, 0);
  m_released = std::exchange(other.m_released, 0);
  m_storage = std::move(other.m_storage);
  return *this;
}

std::size_t ARSqlRows::numItems() const {
  if (m_columns == 0) return 0;
  const auto columns = static_cast<std::size_t>(m_columns);
  return (m_cells + columns - 1) / columns;
}

const ARSqlRows::Cell* ARSqlRows::Find(std::size_t row, int column) const {
  if (column < 0 || column >= m_columns) return nullptr;
  const std::size_t index =
      row * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(column);
  if (index >= m_cells || index < m_released) return nullptr;
  return &m_storage->cells[index >> Storage::kChunkShift][index & (Storage::kChunkCells - 1)];
}

ARSqlRows::Cell& ARSqlRows::NewCell() {
  if (!m_storage) m_storage = std::make_unique<Storage>();
  const std::size_t index = m_cells++;
  if ((index & (Storage::kChunkCells - 1)) == 0) {
    char* room = m_storage->cellChunks.emplace_back(MemoryChunk::kCommonBytes).Data();
    m_storage->cells.push_back(reinterpret_cast<Cell*>(room));
  }
  return m_storage->cells.back()[index & (Storage::kChunkCells - 1)];
}

std::uint32_t ARSqlRows::DataType(std::size_t row, int column) const {
  const Cell* cell = Find(row, column);
  return cell != nullptr ? cell->dataType : AR_DATA_TYPE_NULL;
}

std::int64_t ARSqlRows::IntVal(std::size_t row, int column) const {
  const Cell* cell = Find(row, column);
  if (cell == nullptr || cell->dataType == AR_DATA_TYPE_REAL || HoldsContent(cell->dataType)) {
    return 0;
  }
  return cell->value;
}

double ARSqlRows::RealVal(std::size_t row, int column) const {
  const Cell* cell = Find(row, column);
  if (cell == nullptr || cell->dataType != AR_DATA_TYPE_REAL) return 0.0;
  return std::bit_cast<double>(cell->value);
}

std::string_view ARSqlRows::Content(std::size_t row, int column) const {
  const Cell* cell = Find(row, column);
  if (cell == nullptr || cell->length == 0 || !HoldsContent(cell->dataType)) return {};
  return {cell->content, cell->length};
}

ARValueStruct ARSqlRows::Value(std::size_t row, int column) const {
  ARValueStruct value;
  value.dataType = DataType(row, column);
  if (value.dataType == AR_DATA_TYPE_REAL) {
    value.realVal = RealVal(row, column);
  } else if (HoldsBytes(value.dataType)) {
    const std::string_view content = Content(row, column);
    value.bytes.assign(content.begin(), content.end());
  } else if (HoldsContent(value.dataType)) {
    value.charVal = std::string(Content(row, column));
  } else {
    value.intVal = IntVal(row, column);
  }
  return value;
}

ARValueListList ARSqlRows::ValueLists() const {
  ARValueListList lists;
  lists.valueListList.resize(numItems());
  for (std::size_t row = 0; row < lists.valueListList.size(); ++row) {
    auto& values = lists.valueListList[row].valueList;
    for (int column = 0; column < m_columns && Find(row, column) != nullptr; ++column) {
      values.push_back(Value(row, column));
    }
  }
  return lists;
}

void ARSqlRows::Add(const ARValueStruct& value) {
  if (value.dataType == AR_DATA_TYPE_REAL) {
    AddReal(value.realVal);
  } else if (HoldsBytes(value.dataType)) {
    AddContent(value.dataType, std::string_view(reinterpret_cast<const char*>(value.bytes.data()),
                                                value.bytes.size()));
  } else if (HoldsContent(value.dataType)) {
    AddContent(value.dataType, value.charVal);
  } else if (value.dataType == AR_DATA_TYPE_NULL) {
    AddNull();
  } else {
    AddNumber(value.dataType, value.intVal);
  }
}

void ARSqlRows::AddNull() { AddNumber(AR_DATA_TYPE_NULL, 0); }

void ARSqlRows::AddNumber(std::uint32_t dataType, std::int64_t value) {
  Cell& cell = NewCell();
  cell.dataType = dataType;
  cell.length = 0;
  cell.value = value;
}

void ARSqlRows::AddReal(double value) {
  AddNumber(AR_DATA_TYPE_REAL, std::bit_cast<std::int64_t>(value));
}

void ARSqlRows::AddContent(std::uint32_t dataType, std::string_view content) {
  Cell& cell = NewCell();
  cell.dataType = dataType;
  cell.length = static_cast<std::uint32_t>(content.size());
  cell.content = m_storage->Keep(content, m_cells - 1);
}

void ARSqlRows::ReleaseRowsBefore(std::size_t row) {
  if (!m_storage || m_columns == 0) return;
  const std::size_t cells = std::min(row * static_cast<std::size_t>(m_columns), m_cells);
  if (cells <= m_released) return;
  m_released = cells;
  Storage& storage = *m_storage;
  for (std::size_t chunk = 0; chunk < (cells >> Storage::kChunkShift); ++chunk) {
    storage.cellChunks[chunk] = MemoryChunk();
    storage.cells[chunk] = nullptr;
  }
  // The last content chunk may take more contents; the others end where the next begins.
  for (std::size_t chunk = 0; chunk + 1 < storage.contents.size(); ++chunk) {
    if (storage.contentFirstCells[chunk + 1] > cells) break;
    storage.contents[chunk] = MemoryChunk();
  }
}

void ARSqlRows::clear() {
  m_cells = 0;
  m_released = 0;
  m_storage.reset();
}

}  // namespace arapi
