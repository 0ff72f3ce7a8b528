// Baseline JPEG: YCbCr without subsampling, the example quantisation and Huffman tables of
// the JPEG standard (ITU T.81, annex K), one scan.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "arserver/picture_files.h"

namespace arserver {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<int, 64> kZigzag = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

constexpr std::array<int, 64> kLuminanceQuant = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};

constexpr std::array<int, 64> kChrominanceQuant = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

struct HuffmanSpec {
  std::array<std::uint8_t, 16> counts;  // codes of each length 1 to 16
  std::vector<std::uint8_t> symbols;
};

const HuffmanSpec kDcLuminance = {{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
                                  {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
const HuffmanSpec kDcChrominance = {{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0},
                                    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
const HuffmanSpec kAcLuminance = {
    {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d},
    {0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61,
     0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52,
     0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25,
     0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45,
     0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64,
     0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
     0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99,
     0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6,
     0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3,
     0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8,
     0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};
const HuffmanSpec kAcChrominance = {
    {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77},
    {0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61,
     0x71, 0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33,
     0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18,
     0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44,
     0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63,
     0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
     0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97,
     0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4,
     0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca,
     0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7,
     0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa}};

// The code and its length of each symbol.
struct HuffmanCodes {
  std::array<std::uint16_t, 256> code{};
  std::array<std::uint8_t, 256> length{};
};

HuffmanCodes MakeCodes(const HuffmanSpec& spec) {
  HuffmanCodes codes;
  std::uint32_t code = 0;
  std::size_t k = 0;
  for (int length = 1; length <= 16; ++length) {
    for (int i = 0; i < spec.counts[static_cast<std::size_t>(length - 1)]; ++i) {
      codes.code[spec.symbols[k]] = static_cast<std::uint16_t>(code++);
      codes.length[spec.symbols[k]] = static_cast<std::uint8_t>(length);
      ++k;
    }
    code <<= 1;
  }
  return codes;
}

std::array<int, 64> ScaledQuant(const std::array<int, 64>& base, int quality) {
  quality = std::clamp(quality, 1, 100);
  const int scale = quality < 50 ? 5000 / quality : 200 - quality * 2;
  std::array<int, 64> table{};
  for (std::size_t i = 0; i < 64; ++i) table[i] = std::clamp((base[i] * scale + 50) / 100, 1, 255);
  return table;
}

// Entropy-coded bits, most significant first; a 0xFF byte is followed by a stuffed 0x00.
class BitWriter {
 public:
  explicit BitWriter(Bytes& out) : m_out(out) {}
  void Put(std::uint32_t bits, int count) {
    for (int i = count - 1; i >= 0; --i) {
      m_byte = static_cast<std::uint8_t>((m_byte << 1) | ((bits >> i) & 1));
      if (++m_count == 8) Flush();
    }
  }
  void Finish() {
    while (m_count != 0) Put(1, 1);
  }

 private:
  void Flush() {
    m_out.push_back(m_byte);
    if (m_byte == 0xFF) m_out.push_back(0);
    m_byte = 0;
    m_count = 0;
  }
  Bytes& m_out;
  std::uint8_t m_byte = 0;
  int m_count = 0;
};

int Category(int value) {
  int magnitude = value < 0 ? -value : value;
  int bits = 0;
  while (magnitude > 0) {
    ++bits;
    magnitude >>= 1;
  }
  return bits;
}

void PutCoefficient(BitWriter& bits, int value, int category) {
  if (category == 0) return;
  const int raw = value < 0 ? value + (1 << category) - 1 : value;
  bits.Put(static_cast<std::uint32_t>(raw), category);
}

struct Component {
  std::array<int, 64> quant;
  HuffmanCodes dc;
  HuffmanCodes ac;
  int previousDc = 0;
};

constexpr double kInverseSqrt2 = 1 / std::numbers::sqrt2;

void EncodeBlock(BitWriter& bits, Component& c, const std::array<double, 64>& samples) {
  static const auto kCosines = [] {
    std::array<double, 64> table{};
    for (int x = 0; x < 8; ++x) {
      for (int u = 0; u < 8; ++u)
        table[x * 8 + u] = std::cos((2 * x + 1) * u * std::numbers::pi / 16);
    }
    return table;
  }();
  // The two-dimensional DCT, one dimension after the other.
  std::array<double, 64> rows{};
  for (int y = 0; y < 8; ++y) {
    for (int u = 0; u < 8; ++u) {
      double sum = 0;
      for (int x = 0; x < 8; ++x) sum += samples[y * 8 + x] * kCosines[x * 8 + u];
      rows[y * 8 + u] = sum * (u == 0 ? kInverseSqrt2 : 1.0) / 2;
    }
  }
  std::array<int, 64> quantised{};
  for (int u = 0; u < 8; ++u) {
    for (int v = 0; v < 8; ++v) {
      double sum = 0;
      for (int y = 0; y < 8; ++y) sum += rows[y * 8 + u] * kCosines[y * 8 + v];
      const double coefficient = sum * (v == 0 ? kInverseSqrt2 : 1.0) / 2;
      const int index = v * 8 + u;
      quantised[static_cast<std::size_t>(index)] =
          static_cast<int>(std::lround(coefficient / c.quant[static_cast<std::size_t>(index)]));
    }
  }
  const int dc = quantised[0];
  const int difference = dc - c.previousDc;
  c.previousDc = dc;
  const int dcCategory = Category(difference);
  bits.Put(c.dc.code[static_cast<std::size_t>(dcCategory)],
           c.dc.length[static_cast<std::size_t>(dcCategory)]);
  PutCoefficient(bits, difference, dcCategory);
  int zeros = 0;
  for (std::size_t k = 1; k < 64; ++k) {
    const int value = quantised[static_cast<std::size_t>(kZigzag[k])];
    if (value == 0) {
      ++zeros;
      continue;
    }
    while (zeros >= 16) {
      bits.Put(c.ac.code[0xF0], c.ac.length[0xF0]);
      zeros -= 16;
    }
    const int category = Category(value);
    const std::size_t symbol = static_cast<std::size_t>((zeros << 4) | category);
    bits.Put(c.ac.code[symbol], c.ac.length[symbol]);
    PutCoefficient(bits, value, category);
    zeros = 0;
  }
  if (zeros > 0) bits.Put(c.ac.code[0], c.ac.length[0]);
}

void PutMarker(Bytes& out, std::uint8_t marker, const Bytes& body) {
  out.insert(out.end(), {0xFF, marker});
  const std::size_t length = body.size() + 2;
  out.push_back(static_cast<std::uint8_t>(length >> 8));
  out.push_back(static_cast<std::uint8_t>(length));
  out.insert(out.end(), body.begin(), body.end());
}

void PutHuffmanTable(Bytes& body, std::uint8_t classAndId, const HuffmanSpec& spec) {
  body.push_back(classAndId);
  body.insert(body.end(), spec.counts.begin(), spec.counts.end());
  body.insert(body.end(), spec.symbols.begin(), spec.symbols.end());
}

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const Picture& picture, int quality) {
  std::array<Component, 3> components = {
      Component{ScaledQuant(kLuminanceQuant, quality), MakeCodes(kDcLuminance),
                MakeCodes(kAcLuminance)},
      Component{ScaledQuant(kChrominanceQuant, quality), MakeCodes(kDcChrominance),
                MakeCodes(kAcChrominance)},
      Component{ScaledQuant(kChrominanceQuant, quality), MakeCodes(kDcChrominance),
                MakeCodes(kAcChrominance)}};
  Bytes out = {0xFF, 0xD8};
  PutMarker(out, 0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
  for (std::uint8_t table = 0; table < 2; ++table) {
    Bytes body = {table};
    for (const int k : kZigzag) {
      body.push_back(
          static_cast<std::uint8_t>(components[table].quant[static_cast<std::size_t>(k)]));
    }
    PutMarker(out, 0xDB, body);
  }
  const auto w = static_cast<std::uint32_t>(picture.width);
  const auto h = static_cast<std::uint32_t>(picture.height);
  PutMarker(out, 0xC0,
            {8, static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h),
             static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w), 3, 1, 0x11, 0, 2,
             0x11, 1, 3, 0x11, 1});
  Bytes tables;
  PutHuffmanTable(tables, 0x00, kDcLuminance);
  PutHuffmanTable(tables, 0x10, kAcLuminance);
  PutHuffmanTable(tables, 0x01, kDcChrominance);
  PutHuffmanTable(tables, 0x11, kAcChrominance);
  PutMarker(out, 0xC4, tables);
  PutMarker(out, 0xDA, {3, 1, 0x00, 2, 0x11, 3, 0x11, 0, 63, 0});
  BitWriter bits(out);
  for (int by = 0; by < picture.height; by += 8) {
    for (int bx = 0; bx < picture.width; bx += 8) {
      std::array<std::array<double, 64>, 3> blocks{};
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          // Edge blocks repeat the last row and column.
          const int px = std::min(bx + x, picture.width - 1);
          const int py = std::min(by + y, picture.height - 1);
          const auto* p = &picture.rgb[(static_cast<std::size_t>(py) * picture.width + px) * 3];
          const double r = p[0];
          const double g = p[1];
          const double b = p[2];
          const std::size_t i = static_cast<std::size_t>(y * 8 + x);
          blocks[0][i] = 0.299 * r + 0.587 * g + 0.114 * b - 128;
          blocks[1][i] = -0.168736 * r - 0.331264 * g + 0.5 * b;
          blocks[2][i] = 0.5 * r - 0.418688 * g - 0.081312 * b;
        }
      }
      for (std::size_t c = 0; c < 3; ++c) EncodeBlock(bits, components[c], blocks[c]);
    }
  }
  bits.Finish();
  out.insert(out.end(), {0xFF, 0xD9});
  return out;
}

}  // namespace arserver
