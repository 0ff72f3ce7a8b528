#pragma once
// Base64 (RFC 4648, with padding), the way definition text carries pictures and attachments:
// libsodium's original variant.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arserver {

/// The bytes as base64 text.
std::string EncodeBase64(const std::vector<std::uint8_t>& bytes);

/// The bytes a base64 text stands for; none when it holds another character, its length is
/// not a multiple of four, its padding is misplaced, or the bits its padding leaves over are
/// not zero (so that each text stands for one row of bytes and back).
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace arserver
