#include "loaders/field_numbers.h"

namespace veltrane {

// Both ids are the server's 32-bit numbers; the sign of each is flipped so that keys sort as
// the ids do.
std::uint64_t FieldNumbers::KeyOf(std::int64_t schemaId, std::int64_t fieldId) {
  const auto high = static_cast<std::uint32_t>(static_cast<std::int32_t>(schemaId)) ^ 0x80000000u;
  const auto low = static_cast<std::uint32_t>(static_cast<std::int32_t>(fieldId)) ^ 0x80000000u;
  return static_cast<std::uint64_t>(high) << 32 | low;
}

}  // namespace veltrane
