#pragma once
// The byte format of the framework archive files ("VLTColumns.ini", "htmloptions.dat"):
// length-prefixed strings and little-endian integers, no header, no count, no version.
//
// A string's length takes one byte when it is below 255; otherwise the byte 0xFF and a 16-bit
// length when it is below 0xFFFE; otherwise 0xFF, the 16-bit value 0xFFFF and a 32-bit length.
// The writer never writes the wide-string marker (0xFF 0xFFFE); the reader accepts it and turns
// the UTF-16 characters that follow into UTF-8.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veltrane {

/// Appends archive values to a byte string.
class ArchiveWriter {
 public:
  /// A string with its length prefix; the bytes go out as they are.
  void WriteString(std::string_view text);
  /// A 32-bit integer, little-endian.
  void WriteInt32(std::int32_t value);

  const std::string& Bytes() const { return m_bytes; }

 private:
  void WriteUnsigned(std::uint64_t value, int size);

  std::string m_bytes;
};

/// Reads archive values from a byte string, front to back. A read that runs past the end or
/// meets a length the rest of the bytes cannot hold gives no value and leaves the position
/// where the value began.
class ArchiveReader {
 public:
  explicit ArchiveReader(std::string_view bytes) : m_bytes(bytes) {}

  std::optional<std::string> ReadString();
  std::optional<std::int32_t> ReadInt32();

  /// True when every byte was read.
  bool AtEnd() const { return m_position == m_bytes.size(); }
  std::size_t Position() const { return m_position; }

 private:
  std::optional<std::uint64_t> ReadUnsigned(int size);
  std::optional<std::uint64_t> ReadLength(bool& wide);

  std::string_view m_bytes;
  std::size_t m_position = 0;
};

}  // namespace veltrane
