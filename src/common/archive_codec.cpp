/*
 * Turns numbers and strings into an archive byte stream and back. The writer appends to m_bytes
 * and the reader moves m_position through its bytes; both handle every number through one
 * little-endian routine. A string is its length, in the narrowest form that holds it, followed by
 * its bytes, and the reader also accepts strings of UTF-16 units, which it converts to UTF-8.
 * Values carry no type tag, so they must be read in the order they were written.
 */
#include "common/archive_codec.h"

#include "common/unicode_case.h"

namespace veltrane {
namespace {

constexpr std::uint64_t kByteEscape = 0xFF;
constexpr std::uint64_t kWideMarker = 0xFFFE;
constexpr std::uint64_t kWordEscape = 0xFFFF;
constexpr std::uint64_t kDwordEscape = 0xFFFFFFFF;

// UTF-16LE code units to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view units) {
  std::string out;
  auto unit = [&](std::size_t i) {
    // The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
    // other bits.
    return static_cast<std::uint32_t>(static_cast<unsigned char>(units[2 * i])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(units[2 * i + 1])) << 8;
  };
  const std::size_t count = units.size() / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t first = unit(i);
    if (first >= 0xD800 && first < 0xDC00 && i + 1 < count && unit(i + 1) >= 0xDC00 &&
        unit(i + 1) < 0xE000) {
      // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      AppendUtf8(out, 0x10000 + ((first - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else if (first >= 0xD800 && first < 0xE000) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, first);
    }
  }
  return out;
}

}  // namespace

void ArchiveWriter::WriteUnsigned(std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) m_bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void ArchiveWriter::WriteString(std::string_view text) {
  const std::uint64_t length = text.size();
  if (length < kByteEscape) {
    WriteUnsigned(length, 1);
  } else if (length < kWideMarker) {
    WriteUnsigned(kByteEscape, 1);
    WriteUnsigned(length, 2);
  } else if (length < kDwordEscape) {
    WriteUnsigned(kByteEscape, 1);
    WriteUnsigned(kWordEscape, 2);
    WriteUnsigned(length, 4);
  } else {
    WriteUnsigned(kByteEscape, 1);
    WriteUnsigned(kWordEscape, 2);
    WriteUnsigned(kDwordEscape, 4);
    WriteUnsigned(length, 8);
  }
  m_bytes.append(text);
}

void ArchiveWriter::WriteInt32(std::int32_t value) {
  WriteUnsigned(static_cast<std::uint32_t>(value), 4);
}

std::optional<std::uint64_t> ArchiveReader::ReadUnsigned(int size) {
  // A short read leaves m_position alone, and the position moves only after this check, so the
  // subtraction does not wrap.
  if (m_bytes.size() - m_position < static_cast<std::size_t>(size)) return std::nullopt;
  std::uint64_t value = 0;
  for (int i = 0; i < size; ++i) {
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_bytes[m_position + i]))
             << (8 * i);
  }
  m_position += size;
  return value;
}

std::optional<std::uint64_t> ArchiveReader::ReadLength(bool& wide) {
  wide = false;
  auto length = ReadUnsigned(1);
  if (!length || *length < kByteEscape) return length;
  length = ReadUnsigned(2);
  // After the marker the length starts over from its one-byte form and counts 16-bit units instead
  // of bytes.
  if (length && *length == kWideMarker) {
    wide = true;
    length = ReadUnsigned(1);
    if (!length || *length < kByteEscape) return length;
    length = ReadUnsigned(2);
  }
  if (!length || *length < kWordEscape) return length;
  length = ReadUnsigned(4);
  if (!length || *length < kDwordEscape) return length;
  return ReadUnsigned(8);
}

std::optional<std::string> ArchiveReader::ReadString() {
  // ReadLength may fail after consuming an escape, so the start is kept for putting the position
  // back.
  const std::size_t start = m_position;
  bool wide = false;
  const auto length = ReadLength(wide);
  const std::size_t remaining = m_bytes.size() - m_position;
  const std::uint64_t byteCount = length ? *length * (wide ? 2 : 1) : 0;
  // The length is tested before its doubled value because the doubling can wrap: 2^63 units would
  // give a byteCount of 0.
  if (!length || *length > remaining || byteCount > remaining) {
    m_position = start;
    return std::nullopt;
  }
  const std::string_view raw = m_bytes.substr(m_position, byteCount);
  m_position += byteCount;
  return wide ? Utf16ToUtf8(raw) : std::string(raw);
}

std::optional<std::int32_t> ArchiveReader::ReadInt32() {
  const auto value = ReadUnsigned(4);
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
}

}  // namespace veltrane
