#include "common/list/list_cells.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace veltrane {
namespace {

constexpr std::size_t kCountBytes = sizeof(std::uint32_t);
// Where a row's texts may end at the most: its ends are 32-bit at the widest.
constexpr std::size_t kLongestRow = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t kMostCells = 0xffffff;

// The narrowest ends that hold where the texts end.
std::size_t EndWidth(std::size_t total) {
  if (total <= std::numeric_limits<std::uint8_t>::max()) return 1;
  if (total <= std::numeric_limits<std::uint16_t>::max()) return 2;
  return 4;
}

void PutEnd(unsigned char* ends, std::size_t width, std::size_t column, std::size_t end) {
  if (width == 1) {
    ends[column] = static_cast<unsigned char>(end);
  } else if (width == 2) {
    const auto narrow = static_cast<std::uint16_t>(end);
    std::memcpy(ends + 2 * column, &narrow, sizeof narrow);
  } else {
    const auto wide = static_cast<std::uint32_t>(end);
    std::memcpy(ends + 4 * column, &wide, sizeof wide);
  }
}

}  // namespace

std::size_t ListCells::Row::Bytes() const {
  if (m_block == nullptr) return 0;
  const std::size_t count = CellCount();
  return kCountBytes + count * Width() + (count > 0 ? End(count - 1) : 0);
}

// Every block takes a whole number of ends' room, so that the next block is aligned for its own.
char* ListCells::Allocate(std::size_t bytes) {
  bytes = (bytes + kCountBytes - 1) / kCountBytes * kCountBytes;
  if (m_free == nullptr || bytes > m_room) {
    // A chunk is aligned for any value.
    // A chunk grows with the store by a quarter, so that the last chunk's unused room stays
    // below a fifth of it.
    const std::size_t size = std::max(std::clamp(m_held / 4, kFirstChunk, kLargestChunk), bytes);
    m_free = m_chunks.emplace_back(size).Data();
    m_room = size;
    m_held += size;
  }
  char* given = m_free;
  m_free += bytes;
  m_room -= bytes;
  m_used += bytes;
  return given;
}

template <typename TextOf>
ListCells::Row ListCells::MakeRow(std::size_t count, TextOf text) {
  Row row;
  count = std::min(count, kMostCells);
  if (count == 0) return row;
  std::size_t total = 0;
  for (std::size_t c = 0; c < count; ++c) total += text(c).size();
  total = std::min(total, kLongestRow);
  const std::size_t width = EndWidth(total);
  char* block = Allocate(kCountBytes + count * width + total);
  auto* header = reinterpret_cast<std::uint32_t*>(block);
  header[0] = static_cast<std::uint32_t>(width << 24 | count);
  auto* ends = reinterpret_cast<unsigned char*>(block + kCountBytes);
  char* texts = block + kCountBytes + count * width;
  std::size_t end = 0;
  for (std::size_t c = 0; c < count; ++c) {
    const std::string_view given = text(c);
    const std::size_t size = std::min(given.size(), total - end);
    if (size > 0) std::memcpy(texts + end, given.data(), size);
    end += size;
    PutEnd(ends, width, c, end);
  }
  row.m_block = header;
  return row;
}

ListCells::Row ListCells::NewRow(const std::vector<std::string>& texts) {
  return MakeRow(texts.size(), [&](std::size_t c) { return std::string_view(texts[c]); });
}

ListCells::Row ListCells::CopyRow(const Row& row) {
  Row copy;
  if (row.m_block == nullptr) return copy;
  const std::size_t bytes = row.Bytes();
  char* block = Allocate(bytes);
  std::memcpy(block, row.m_block, bytes);
  copy.m_block = reinterpret_cast<const std::uint32_t*>(block);
  return copy;
}

ListCells::Row ListCells::WithText(const Row& row, std::size_t column, std::string_view text) {
  return MakeRow(std::max(row.CellCount(), column + 1),
                 [&](std::size_t c) { return c == column ? text : row.Text(c); });
}

void ListCells::Clear() {
  m_chunks.clear();
  m_free = nullptr;
  m_room = 0;
  m_used = 0;
  m_held = 0;
}

}  // namespace veltrane
