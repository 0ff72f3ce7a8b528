#include "arvocab/ar_sql_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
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

// A cell's run: a tag byte of its data type (above its two low bits) and of what follows it
// (the two low bits), then that. A data type past the tag's room follows it as a varint.
enum Follows : unsigned char {
  kNothing = 0,  // a number 0 (a null cell among them), a real 0.0 or an empty text
  kNumber = 1,   // a zigzag varint
  kReal = 2,     // the real's 8 bytes
  kContent = 3,  // a varint length and the bytes
};
constexpr std::uint32_t kTypeInTag = 63;
// The longest run before its content: the tag, a data type and a number or length as varints.
constexpr std::size_t kLongestHead = 1 + 5 + 10;

unsigned char* PutVarint(unsigned char* out, std::uint64_t value) {
  while (value >= 0x80) {
    *out++ = static_cast<unsigned char>(value | 0x80);
    value >>= 7;
  }
  *out++ = static_cast<unsigned char>(value);
  return out;
}

const unsigned char* GetVarint(const unsigned char* in, std::uint64_t& value) {
  value = 0;
  for (unsigned shift = 0;; shift += 7) {
    const unsigned char byte = *in++;
    value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
    if ((byte & 0x80) == 0) return in;
  }
}

unsigned char* PutTag(unsigned char* out, std::uint32_t dataType, Follows follows) {
  if (dataType < kTypeInTag) {
    *out++ = static_cast<unsigned char>(dataType << 2 | follows);
    return out;
  }
  *out++ = static_cast<unsigned char>(kTypeInTag << 2 | follows);
  return PutVarint(out, dataType);
}

// Where the run that starts at in ends.
const unsigned char* SkipCell(const unsigned char* in) {
  const unsigned char tag = *in++;
  if ((tag >> 2) == kTypeInTag) {
    while ((*in++ & 0x80) != 0) {
    }
  }
  switch (static_cast<Follows>(tag & 3)) {
    case kNothing:
      return in;
    case kNumber:
      while ((*in++ & 0x80) != 0) {
      }
      return in;
    case kReal:
      return in + sizeof(double);
    case kContent: {
      std::uint64_t length = 0;
      in = GetVarint(in, length);
      return in + length;
    }
  }
  return in;
}

// The cell whose run starts at in.
ARSqlCell ReadCell(const unsigned char* in) {
  ARSqlCell cell;
  const unsigned char tag = *in++;
  cell.dataType = tag >> 2;
  if (cell.dataType == kTypeInTag) {
    std::uint64_t type = 0;
    in = GetVarint(in, type);
    cell.dataType = static_cast<std::uint32_t>(type);
  }
  switch (static_cast<Follows>(tag & 3)) {
    case kNothing:
      break;
    case kNumber: {
      std::uint64_t zigzag = 0;
      GetVarint(in, zigzag);
      cell.intVal = static_cast<std::int64_t>(zigzag >> 1) ^ -static_cast<std::int64_t>(zigzag & 1);
      break;
    }
    case kReal: {
      std::uint64_t bits = 0;
      std::memcpy(&bits, in, sizeof bits);
      cell.realVal = std::bit_cast<double>(bits);
      break;
    }
    case kContent: {
      std::uint64_t length = 0;
      in = GetVarint(in, length);
      cell.content = {reinterpret_cast<const char*>(in), static_cast<std::size_t>(length)};
      break;
    }
  }
  return cell;
}

}  // namespace

// The rows' runs lie in chunks that grow from a small first one up to the common size, so
// that a result of a few rows costs a few kilobytes and a long one chunks the heap hands out
// again. A row's runs lie together in one chunk. Where each row starts is kept in pages of
// 32-bit places: the chunk's number above the start's offset in it.
struct ARSqlRows::Storage {
  static constexpr std::size_t kFirstChunk = 4 * 1024;
  static constexpr std::size_t kCommonChunk = MemoryChunk::kCommonBytes;
  static constexpr unsigned kOffsetBits = 18;
  static_assert(kCommonChunk == std::size_t{1} << kOffsetBits);
  static constexpr std::size_t kMostChunks = std::size_t{1} << (32 - kOffsetBits);
  static constexpr unsigned kPageShift = 10;  // row starts per page: 1024 (4 KB)
  static constexpr std::size_t kPageStarts = std::size_t{1} << kPageShift;

  std::vector<MemoryChunk> chunks;
  std::vector<std::size_t> chunkFirstRows;  // the first row that starts in each chunk
  std::vector<std::unique_ptr<std::uint32_t[]>> rowStarts;  // pages
  std::size_t rows = 0;
  std::size_t released = 0;  // the rows before it were let go
  std::size_t firstHeldChunk = 0;  // the chunks before it were let go
  unsigned char* free = nullptr;  // the room left in the last chunk
  std::size_t room = 0;
  std::size_t held = 0;  // the bytes of the chunks made so far
  std::size_t cellsLeft = 0;  // of the row being added

  // The rows read lately, each in the slot of its number's low bits (so that a block of rows
  // read one after the other, and again, is walked once), with where each of its cells starts
  // after the row's own start. A slot holds no row let go, nor the row being added.
  static constexpr std::size_t kReadSlots = 256;
  static constexpr std::size_t kNoRow = std::numeric_limits<std::size_t>::max();
  struct ReadRow {
    std::size_t row = kNoRow;
    const unsigned char* start = nullptr;
  };
  std::vector<ReadRow> readRows;
  std::size_t readMask = 0;
  std::vector<std::uint32_t> readOffsets;  // columns per slot

  std::uint32_t& Start(std::size_t row) { return rowStarts[row >> kPageShift][row % kPageStarts]; }

  unsigned char* At(std::uint32_t place) const {
    return reinterpret_cast<unsigned char*>(chunks[place >> kOffsetBits].Data()) +
           (place & (kCommonChunk - 1));
  }

  // A place for a row starting at free, which must be within the first kCommonChunk bytes of
  // the last chunk.
  std::uint32_t PlaceOfFree() const {
    const auto offset = static_cast<std::size_t>(
        free - reinterpret_cast<unsigned char*>(chunks.back().Data()));
    return static_cast<std::uint32_t>((chunks.size() - 1) << kOffsetBits | offset);
  }

  bool FreeIsPlaceable() const {
    return free != nullptr &&
           free - reinterpret_cast<unsigned char*>(chunks.back().Data()) <
               static_cast<std::ptrdiff_t>(kCommonChunk);
  }

  // A chunk grows with what the rows took so far, by an eighth: the last chunk's unused room
  // stays below a ninth of the whole, which for a result of a few hundred kilobytes is what
  // counts, and the row loop lets go of the rows read in steps that small.
  std::size_t NextChunk() const { return std::clamp(held / 8, kFirstChunk, kCommonChunk); }

  // A new last chunk of at least bytes, holding the first rows from row on.
  void NewChunk(std::size_t bytes, std::size_t row) {
    if (chunks.size() >= kMostChunks) throw std::length_error("an SQL result too large to hold");
    const std::size_t size = std::max(NextChunk(), bytes);
    free = reinterpret_cast<unsigned char*>(chunks.emplace_back(size).Data());
    chunkFirstRows.push_back(row);
    room = size;
    held += size;
  }

  void StartRow(std::size_t bytes) {
    if (bytes > room || !FreeIsPlaceable()) NewChunk(bytes, rows);
    if ((rows & (kPageStarts - 1)) == 0) {
      rowStarts.push_back(std::make_unique<std::uint32_t[]>(kPageStarts));
    }
    Start(rows) = PlaceOfFree();
    ++rows;
  }

  // The row being added has no room for bytes more: it moves to a new chunk, which takes the
  // place of the last one when that held this row alone. A long row moves to twice its room,
  // so that a row of many large cells is copied a few times only.
  void MoveRow(std::size_t bytes) {
    const std::size_t row = rows - 1;
    const unsigned char* begin = At(Start(row));
    const auto carried = static_cast<std::size_t>(free - begin);
    const std::size_t needed = carried + bytes;
    MemoryChunk moved(std::max(NextChunk(), needed > kCommonChunk ? 2 * needed : needed));
    held += moved.Size();
    std::memcpy(moved.Data(), begin, carried);
    if (chunkFirstRows.back() == row) {
      chunks.back() = std::move(moved);
    } else {
      if (chunks.size() >= kMostChunks) throw std::length_error("an SQL result too large to hold");
      chunks.push_back(std::move(moved));
      chunkFirstRows.push_back(row);
    }
    free = reinterpret_cast<unsigned char*>(chunks.back().Data());
    room = chunks.back().Size();
    Start(row) = static_cast<std::uint32_t>((chunks.size() - 1) << kOffsetBits);
    free += carried;
    room -= carried;
  }
};

ARSqlRows::ARSqlRows() = default;
ARSqlRows::ARSqlRows(int columns) : m_columns(columns > 0 ? columns : 0) {}
ARSqlRows::~ARSqlRows() = default;
ARSqlRows::ARSqlRows(ARSqlRows&& other) noexcept
    : m_columns(other.m_columns),
      m_cells(std::exchange(other.m_cells, 0)),
      m_storage(std::move(other.m_storage)) {}
ARSqlRows& ARSqlRows::operator=(ARSqlRows&& other) noexcept {
  m_columns = other.m_columns;
  m_cells = std::exchange(other.m_cells, 0);
  m_storage = std::move(other.m_storage);
  return *this;
}

std::size_t ARSqlRows::numItems() const { return m_storage ? m_storage->rows : 0; }

// A row is walked when first read, and where its cells start kept for the reads after: the row
// loop reads a block's rows to choose them, to prepare their look-ups and to complete them.
const unsigned char* ARSqlRows::Find(std::size_t row, int column) const {
  if (!m_storage) return nullptr;
  Storage& storage = *m_storage;
  const auto columns = static_cast<std::size_t>(m_columns);
  const auto at = static_cast<std::size_t>(static_cast<unsigned>(column));
  if (!storage.readRows.empty()) {
    const std::size_t slot = row & storage.readMask;
    const Storage::ReadRow& read = storage.readRows[slot];
    if (read.row == row) {
      return at < columns ? read.start + storage.readOffsets[slot * columns + at] : nullptr;
    }
  }
  if (column < 0 || at >= columns || row >= storage.rows || row < storage.released) {
    return nullptr;
  }
  if (storage.readRows.empty()) {
    storage.readRows.resize(std::bit_ceil(std::min(storage.rows, Storage::kReadSlots)));
    storage.readMask = storage.readRows.size() - 1;
    storage.readOffsets.resize(storage.readRows.size() * columns);
  }
  const unsigned char* cell = storage.At(storage.Start(row));
  // The row being added grows yet: it is walked as far as the cell, and not kept.
  const std::size_t cells = std::min(columns, m_cells - row * columns);
  if (cells < columns) {
    if (at >= cells) return nullptr;
    for (std::size_t c = 0; c < at; ++c) cell = SkipCell(cell);
    return cell;
  }
  const std::size_t slot = row & storage.readMask;
  std::uint32_t* offsets = storage.readOffsets.data() + slot * columns;
  const unsigned char* start = cell;
  for (std::size_t c = 0; c < cells; ++c) {
    offsets[c] = static_cast<std::uint32_t>(cell - start);
    cell = SkipCell(cell);
  }
  storage.readRows[slot] = {row, start};
  return start + offsets[at];
}

unsigned char* ARSqlRows::Room(std::size_t bytes) {
  if (!m_storage) m_storage = std::make_unique<Storage>();
  Storage& storage = *m_storage;
  if (storage.cellsLeft == 0) {
    storage.StartRow(bytes);
    storage.cellsLeft = static_cast<std::size_t>(m_columns);
  } else if (bytes > storage.room) {
    storage.MoveRow(bytes);
  }
  --storage.cellsLeft;
  ++m_cells;
  return storage.free;
}

ARSqlCell ARSqlRows::Cell(std::size_t row, int column) const {
  const unsigned char* run = Find(row, column);
  return run != nullptr ? ReadCell(run) : ARSqlCell{};
}

ARValueStruct ARSqlRows::Value(std::size_t row, int column) const {
  const ARSqlCell cell = Cell(row, column);
  ARValueStruct value;
  value.dataType = cell.dataType;
  if (value.dataType == AR_DATA_TYPE_REAL) {
    value.realVal = cell.realVal;
  } else if (HoldsBytes(value.dataType)) {
    value.bytes.assign(cell.content.begin(), cell.content.end());
  } else if (HoldsContent(value.dataType)) {
    value.charVal = std::string(cell.content);
  } else {
    value.intVal = cell.intVal;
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

// A number given to a cell of text or bytes means nothing there, as in its value struct; a
// real's number is its bits.
void ARSqlRows::AddNumber(std::uint32_t dataType, std::int64_t value) {
  if (m_columns == 0) return;
  if (dataType == AR_DATA_TYPE_REAL) {
    AddReal(std::bit_cast<double>(value));
    return;
  }
  if (HoldsContent(dataType)) value = 0;
  unsigned char* out = Room(kLongestHead);
  out = PutTag(out, dataType, value == 0 ? kNothing : kNumber);
  if (value != 0) {
    const auto bits = static_cast<std::uint64_t>(value);
    out = PutVarint(out, bits << 1 ^ (value < 0 ? ~std::uint64_t{0} : 0));
  }
  const auto used = static_cast<std::size_t>(out - m_storage->free);
  m_storage->free = out;
  m_storage->room -= used;
}

void ARSqlRows::AddReal(double value) {
  if (m_columns == 0) return;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  unsigned char* out = Room(kLongestHead);
  out = PutTag(out, AR_DATA_TYPE_REAL, bits == 0 ? kNothing : kReal);
  if (bits != 0) {
    std::memcpy(out, &bits, sizeof bits);
    out += sizeof bits;
  }
  const auto used = static_cast<std::size_t>(out - m_storage->free);
  m_storage->free = out;
  m_storage->room -= used;
}

void ARSqlRows::AddContent(std::uint32_t dataType, std::string_view content) {
  if (m_columns == 0) return;
  unsigned char* out = Room(kLongestHead + content.size());
  out = PutTag(out, dataType, content.empty() ? kNothing : kContent);
  if (!content.empty()) {
    out = PutVarint(out, content.size());
    std::memcpy(out, content.data(), content.size());
    out += content.size();
  }
  const auto used = static_cast<std::size_t>(out - m_storage->free);
  m_storage->free = out;
  m_storage->room -= used;
}

// The last chunk may take more rows; the others end where the next begins. Only what lies past
// the rows let go before is looked at, so that a reader may let go of its rows one by one.
void ARSqlRows::ReleaseRowsBefore(std::size_t row) {
  if (!m_storage) return;
  Storage& storage = *m_storage;
  row = std::min(row, storage.rows);
  const std::size_t before = storage.released;
  if (row <= before) return;
  storage.released = row;
  if (row - before >= storage.readRows.size()) {
    for (Storage::ReadRow& read : storage.readRows) {
      if (read.row < row) read.row = Storage::kNoRow;
    }
  } else {
    for (std::size_t released = before; released < row; ++released) {
      Storage::ReadRow& read = storage.readRows[released & storage.readMask];
      if (read.row == released) read.row = Storage::kNoRow;
    }
  }
  for (std::size_t& chunk = storage.firstHeldChunk; chunk + 1 < storage.chunks.size(); ++chunk) {
    if (storage.chunkFirstRows[chunk + 1] > row) break;
    storage.chunks[chunk] = MemoryChunk();
  }
  // The page of the row being added stays, even when that row is let go.
  for (std::size_t page = before / Storage::kPageStarts;
       (page + 1) * Storage::kPageStarts <= row &&
       (page + 1) * Storage::kPageStarts < storage.rows;
       ++page) {
    storage.rowStarts[page].reset();
  }
}

// The rows read so far are walked again after it: the chunk may have moved.
void ARSqlRows::ShrinkToFit() {
  if (!m_storage) return;
  Storage& storage = *m_storage;
  if (storage.cellsLeft != 0 || storage.chunks.empty() || storage.free == nullptr) return;
  MemoryChunk& last = storage.chunks.back();
  if (last.Data() == nullptr) return;
  const auto used = static_cast<std::size_t>(
      storage.free - reinterpret_cast<unsigned char*>(last.Data()));
  last.ShrinkTo(used);
  storage.held -= storage.room;
  storage.free = nullptr;
  storage.room = 0;
  for (Storage::ReadRow& read : storage.readRows) read.row = Storage::kNoRow;
}

void ARSqlRows::clear() {
  m_cells = 0;
  m_storage.reset();
}

}  // namespace arapi
