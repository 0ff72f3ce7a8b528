/*
 * Turns strings and integers into archive bytes and back. ArchiveWriter appends each value to one
 * growing byte string; ArchiveReader walks a view of such bytes with a position that a successful
 * read moves past its value. Both sides rely on the length escapes below, so a change to the one
 * must be matched in the other. Nothing in the bytes tells a string from an integer, so values
 * must be read in the order and with the types they were written in.
 */
#include "common/settings/archive_codec.h"

#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>

namespace veltrane {
namespace {

constexpr std::uint64_t kByteEscape = 0xFF;
constexpr std::uint64_t kWideMarker = 0xFFFE;
constexpr std::uint64_t kWordEscape = 0xFFFF;
constexpr std::uint64_t kDwordEscape = 0xFFFFFFFF;

// UTF-16LE code units to UTF-8; a lone surrogate becomes U+FFFD. ICU takes lengths of up to
// INT_MAX, so a long text goes in pieces, none of which ends inside a surrogate pair.
std::string Utf16ToUtf8(std::string_view bytes) {
  const std::size_t count = bytes.size() / 2;
  std::u16string units(count, u'\0');
  for (std::size_t i = 0; i < count; ++i) {
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  }
  constexpr std::size_t kLargestPiece = std::size_t{1} << 28;
  std::string out;
  for (std::size_t from = 0; from < count;) {
    std::size_t end = std::min(count, from + kLargestPiece);
    // A lead surrogate at the cut goes to the next piece to stay with its trail; one at the very
    // end of the text has no partner and stays.
    if (end < count && U16_IS_LEAD(units[end - 1])) --end;
    const auto length = static_cast<std::int32_t>(end - from);
    // Each unit becomes at most three bytes (a pair four).
    const std::size_t start = out.size();
    out.resize(start + 3 * static_cast<std::size_t>(length));
    std::int32_t written = 0;
    UErrorCode error = U_ZERO_ERROR;
    u_strToUTF8WithSub(out.data() + start, 3 * length, &written, units.data() + from, length,
                       0xFFFD, nullptr, &error);
    // Text of three-byte letters alone fills the room exactly; ICU then gives a warning, which
    // U_SUCCESS accepts.
    out.resize(start + (U_SUCCESS(error) ? static_cast<std::size_t>(written) : 0));
    from = end;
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
    // A length of 65534 (0xFFFE) already comes here and goes out as FF, FF FF, FE FF 00 00,
    // because a 16-bit 0xFFFE would read back as the wide marker.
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
  // The position never passes the end, so the subtraction cannot wrap.
  if (m_bytes.size() - m_position < static_cast<std::size_t>(size)) return std::nullopt;
  std::uint64_t value = 0;
  for (int i = 0; i < size; ++i) {
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(m_bytes[m_position + i]))
             << (8 * i);
  }
  m_position += size;
  return value;
}

// After the wide marker the length starts again from its one-byte form and counts UTF-16 units,
// not bytes. A failure part way leaves the position behind the prefix bytes already taken;
// ReadString puts it back.
std::optional<std::uint64_t> ArchiveReader::ReadLength(bool& wide) {
  wide = false;
  auto length = ReadUnsigned(1);
  if (!length || *length < kByteEscape) return length;
  length = ReadUnsigned(2);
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
  const std::size_t start = m_position;
  bool wide = false;
  const auto length = ReadLength(wide);
  const std::size_t remaining = m_bytes.size() - m_position;
  const std::uint64_t byteCount = length ? *length * (wide ? 2 : 1) : 0;
  // The length is tested as well as byteCount because doubling can wrap: a wide length of 2^63
  // gives a byteCount of 0.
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
