/*
 * Tests the Base64 codec with known pairs, with a round trip over all byte values, and with
 * malformed texts that the decoder must refuse by returning an empty optional.
 */
#include "arserver/base64_codec.h"

#include <gtest/gtest.h>

namespace {

using arserver::DecodeBase64;
using arserver::EncodeBase64;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64Test, EncodesAndDecodesWithPadding) {
  // The plain side is a std::string with an explicit length because the last sample contains a
  // zero byte, which would end a C string after two bytes. Its bytes FF FE 00 split into the
  // six-bit values 63, 63, 56 and 0, hence "//4A".
  const std::pair<std::string, const char*> cases[] = {{"", ""},
                                                       {"f", "Zg=="},
                                                       {"fo", "Zm8="},
                                                       {"foo", "Zm9v"},
                                                       {"foob", "Zm9vYg=="},
                                                       {"fooba", "Zm9vYmE="},
                                                       {"foobar", "Zm9vYmFy"},
                                                       {std::string("\xff\xfe\x00", 3), "//4A"}};
  for (const auto& [plain, encoded] : cases) {
    const auto bytes = Bytes(plain);
    EXPECT_EQ(EncodeBase64(bytes), encoded) << encoded;
    EXPECT_EQ(DecodeBase64(encoded), bytes) << encoded;
  }
}

TEST(Base64Test, EveryByteComesBack) {
  std::vector<std::uint8_t> bytes;
  // 256 bytes are 85 groups of three plus one, so this run also ends in padding.
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<std::uint8_t>(255 - i));
  EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes);
}

// Decoding is strict, so each byte sequence has exactly one accepted text. In "Zh==" the first
// eight bits give "f", but the four left over are 0001 instead of zero.
TEST(Base64Test, TextThatIsNoBase64IsRefused) {
  // The last two leave bits over that are not zero ("Zg==" and "Zm8=" are the texts of their
  // bytes); the three before them belong to base64url or a broken line.
  for (const char* text : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v!A==", "Zm 9v", "=Zm9", "Zm=v",
                           "Zm9-", "Zm9_", "Zm9v\n", "Zh==", "Zm9="}) {
    EXPECT_FALSE(DecodeBase64(text).has_value()) << text;
  }
}

}  // namespace
