/*
 * Finds an embedded file by an exact, case-sensitive name match, scanning the table from its
 * start.
 */
#include "resources/embedded.h"

namespace veltrane::resources {

std::span<const unsigned char> Find(std::string_view name) {
  for (const Entry* entry = Entries(); entry->name != nullptr; ++entry) {
    if (name == entry->name) return {entry->data, entry->size};
  }
  return {};
}

}  // namespace veltrane::resources
