// The BMP, PNG and GIF files of a picture (picture_jpeg.cpp writes JPEG).

#include "arserver/picture_files.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

namespace arserver {
namespace {

using Bytes = std::vector<std::uint8_t>;

void PutLe16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutLe32(Bytes& out, std::uint32_t v) {
  PutLe16(out, v & 0xFFFF);
  PutLe16(out, v >> 16);
}
void PutBe32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}
// Byte by byte: GCC 12 at -O3 takes a range insert into a vector just made for an overflow.
void PutText(Bytes& out, std::string_view text) {
  for (const char c : text) out.push_back(static_cast<std::uint8_t>(c));
}

const std::uint8_t* Pixel(const Picture& p, int x, int y) {
  return &p.rgb[(static_cast<std::size_t>(y) * p.width + x) * 3];
}

// ---------------------------------------------------------------------------------------------
// PNG

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
  static const auto kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = kTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t Adler32(const Bytes& data) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  PutBe32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  PutText(out, type);
  out.insert(out.end(), data.begin(), data.end());
  PutBe32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored (uncompressed) deflate blocks: every decoder reads them, and the
// pictures are small.
Bytes StoredZlib(const Bytes& data) {
  Bytes out = {0x78, 0x01};
  std::size_t at = 0;
  do {
    const std::size_t length = std::min<std::size_t>(65535, data.size() - at);
    const bool last = at + length == data.size();
    out.push_back(last ? 1 : 0);
    PutLe16(out, static_cast<std::uint32_t>(length));
    PutLe16(out, static_cast<std::uint32_t>(~length & 0xFFFF));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < data.size());
  PutBe32(out, Adler32(data));
  return out;
}

// ---------------------------------------------------------------------------------------------
// GIF

// The palette: a 6x6x6 colour cube (indices 0 to 215) and 40 greys (216 to 255).
std::uint8_t CubeLevel(int i) { return static_cast<std::uint8_t>(i * 51); }
std::uint8_t GreyLevel(int i) { return static_cast<std::uint8_t>(i * 255 / 39); }

std::uint8_t PaletteIndex(const std::uint8_t* rgb) {
  const auto nearest = [](int v) { return (v + 25) / 51; };
  const int r = nearest(rgb[0]);
  const int g = nearest(rgb[1]);
  const int b = nearest(rgb[2]);
  const auto distance = [&](int pr, int pg, int pb) {
    return (pr - rgb[0]) * (pr - rgb[0]) + (pg - rgb[1]) * (pg - rgb[1]) +
           (pb - rgb[2]) * (pb - rgb[2]);
  };
  const int grey = ((rgb[0] + rgb[1] + rgb[2]) / 3 * 39 + 127) / 255;
  const int cubeDistance = distance(CubeLevel(r), CubeLevel(g), CubeLevel(b));
  const int greyDistance = distance(GreyLevel(grey), GreyLevel(grey), GreyLevel(grey));
  if (greyDistance < cubeDistance) return static_cast<std::uint8_t>(216 + grey);
  return static_cast<std::uint8_t>(r * 36 + g * 6 + b);
}

// Codes of growing width, least significant bit first, in sub-blocks of up to 255 bytes.
class LzwBits {
 public:
  void Put(std::uint32_t code, int width) {
    m_buffer |= code << m_count;
    m_count += width;
    while (m_count >= 8) {
      m_bytes.push_back(static_cast<std::uint8_t>(m_buffer));
      m_buffer >>= 8;
      m_count -= 8;
    }
  }
  void Finish(Bytes& out) {
    if (m_count > 0) m_bytes.push_back(static_cast<std::uint8_t>(m_buffer));
    for (std::size_t at = 0; at < m_bytes.size(); at += 255) {
      const std::size_t length = std::min<std::size_t>(255, m_bytes.size() - at);
      out.push_back(static_cast<std::uint8_t>(length));
      out.insert(out.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(at),
                 m_bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    out.push_back(0);
  }

 private:
  std::uint32_t m_buffer = 0;
  int m_count = 0;
  Bytes m_bytes;
};

void PutLzw(Bytes& out, const Bytes& indices) {
  constexpr std::uint32_t kClear = 256;
  constexpr std::uint32_t kEnd = 257;
  constexpr std::uint32_t kFirst = 258;
  constexpr std::uint32_t kLimit = 4096;
  out.push_back(8);  // the minimum code size
  LzwBits bits;
  std::unordered_map<std::uint32_t, std::uint32_t> table;
  std::uint32_t next = kFirst;
  int width = 9;
  // The decoder adds its table entries one code later than the encoder, so a code is written
  // with the width the decoder has reached by then.
  const auto emit = [&](std::uint32_t code) {
    if (next - 1 == (1u << width) && width < 12) ++width;
    bits.Put(code, width);
  };
  emit(kClear);
  std::uint32_t prefix = indices.front();
  for (std::size_t i = 1; i < indices.size(); ++i) {
    const std::uint32_t key = (prefix << 8) | indices[i];
    if (const auto found = table.find(key); found != table.end()) {
      prefix = found->second;
      continue;
    }
    emit(prefix);
    if (next < kLimit) {
      table.emplace(key, next++);
    } else {
      emit(kClear);
      table.clear();
      next = kFirst;
      width = 9;
    }
    prefix = indices[i];
  }
  emit(prefix);
  emit(kEnd);
  bits.Finish(out);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Picture& picture) {
  const std::uint32_t rowSize = (static_cast<std::uint32_t>(picture.width) * 3 + 3) & ~3u;
  const std::uint32_t imageSize = rowSize * static_cast<std::uint32_t>(picture.height);
  Bytes out;
  PutText(out, "BM");
  PutLe32(out, 54 + imageSize);
  PutLe32(out, 0);
  PutLe32(out, 54);
  PutLe32(out, 40);
  PutLe32(out, static_cast<std::uint32_t>(picture.width));
  PutLe32(out, static_cast<std::uint32_t>(picture.height));  // rows bottom up
  PutLe16(out, 1);
  PutLe16(out, 24);
  PutLe32(out, 0);
  PutLe32(out, imageSize);
  PutLe32(out, 2835);  // 72 dots per inch
  PutLe32(out, 2835);
  PutLe32(out, 0);
  PutLe32(out, 0);
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const auto* p = Pixel(picture, x, y);
      out.insert(out.end(), {p[2], p[1], p[0]});
    }
    out.resize(out.size() + (rowSize - static_cast<std::uint32_t>(picture.width) * 3), 0);
  }
  return out;
}

std::vector<std::uint8_t> EncodePng(const Picture& picture) {
  Bytes out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  Bytes header;
  PutBe32(header, static_cast<std::uint32_t>(picture.width));
  PutBe32(header, static_cast<std::uint32_t>(picture.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  PutChunk(out, "IHDR", header);
  Bytes rows;
  for (int y = 0; y < picture.height; ++y) {
    rows.push_back(0);  // filter: none
    const auto* row = Pixel(picture, 0, y);
    rows.insert(rows.end(), row, row + static_cast<std::ptrdiff_t>(picture.width) * 3);
  }
  PutChunk(out, "IDAT", StoredZlib(rows));
  PutChunk(out, "IEND", {});
  return out;
}

std::vector<std::uint8_t> EncodeGif(const Picture& picture) {
  Bytes out;
  PutText(out, "GIF89a");
  PutLe16(out, static_cast<std::uint32_t>(picture.width));
  PutLe16(out, static_cast<std::uint32_t>(picture.height));
  out.insert(out.end(), {0xF7, 0, 0});  // a global table of 256 colours
  for (int r = 0; r < 6; ++r) {
    for (int g = 0; g < 6; ++g) {
      for (int b = 0; b < 6; ++b) out.insert(out.end(), {CubeLevel(r), CubeLevel(g), CubeLevel(b)});
    }
  }
  for (int i = 0; i < 40; ++i) out.insert(out.end(), {GreyLevel(i), GreyLevel(i), GreyLevel(i)});
  out.push_back(0x2C);
  PutLe16(out, 0);
  PutLe16(out, 0);
  PutLe16(out, static_cast<std::uint32_t>(picture.width));
  PutLe16(out, static_cast<std::uint32_t>(picture.height));
  out.push_back(0);
  Bytes indices;
  indices.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) indices.push_back(PaletteIndex(Pixel(picture, x, y)));
  }
  PutLzw(out, indices);
  out.push_back(0x3B);
  return out;
}

std::optional<std::vector<std::uint8_t>> EncodePicture(const Picture& picture,
                                                       std::string_view imageType) {
  if (imageType == "bmp") return EncodeBmp(picture);
  if (imageType == "png") return EncodePng(picture);
  if (imageType == "gif") return EncodeGif(picture);
  if (imageType == "jpg" || imageType == "jpeg") return EncodeJpeg(picture);
  return std::nullopt;
}

}  // namespace arserver
