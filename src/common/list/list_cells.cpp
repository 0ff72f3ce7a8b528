#include "common/list/list_cells.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

namespace veltrane {
namespace {

constexpr std::size_t kCountBytes = sizeof(std::uint32_t);
// Blocks start at multiples of this, which leaves a row's marks the low bits of its address.
constexpr std::size_t kBlockAlign = 8;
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
  const std::uint32_t* block = Block();
  if (block == nullptr) return 0;
  const std::size_t count = CellCount();
  return kCountBytes + count * Width(block) + (count > 0 ? End(block, count - 1) : 0);
}

// Every block takes a whole number of alignment units, so that the next block is aligned too.
char* ListCells::Allocate(std::size_t bytes) {
  static_assert(alignof(std::max_align_t) % kBlockAlign == 0);
  static_assert((std::size_t{1} << Row::kMarks) <= kBlockAlign);
  bytes = (bytes + kBlockAlign - 1) / kBlockAlign * kBlockAlign;
  if (m_free == nullptr || bytes > m_room) {
    // A chunk is aligned for any value.
    // A chunk grows with the store by an eighth, so that the last chunk's unused room stays
    // below a ninth of it.
    const std::size_t size = std::max(std::clamp(m_held / 8, kFirstChunk, kLargestChunk), bytes);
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
  row.SetBlock(header);
  return row;
}

ListCells::Row ListCells::NewRow(const std::vector<std::string>& texts) {
  return MakeRow(texts.size(), [&](std::size_t c) { return std::string_view(texts[c]); });
}

ListCells::Row ListCells::CopyRow(const Row& row) {
  Row copy = row;
  if (row.Block() == nullptr) return copy;
  const std::size_t bytes = row.Bytes();
  char* block = Allocate(bytes);
  std::memcpy(block, row.Block(), bytes);
  copy.SetBlock(reinterpret_cast<const std::uint32_t*>(block));
  return copy;
}

ListCells::Row ListCells::WithText(const Row& row, std::size_t column, std::string_view text) {
  Row changed = MakeRow(std::max(row.CellCount(), column + 1),
                        [&](std::size_t c) { return c == column ? text : row.Text(c); });
  changed.m_bits |= row.m_bits & Row::kMarkBits;
  return changed;
}

void ListCells::Clear() {
  m_chunks.clear();
  m_free = nullptr;
  m_room = 0;
  m_used = 0;
  m_held = 0;
}

}  // namespace veltrane
