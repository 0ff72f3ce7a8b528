/*
 * Aborts the process with a reason on stderr when a fuzz target's promise is broken, and judges
 * whether a message is short and free of control bytes.
 */
#include "fuzz_check.h"

#include <cstdio>
#include <cstdlib>

namespace veltrane::fuzz {

void Check(bool ok, std::string_view promise, std::string_view seen) {
  if (ok) return;
  std::fprintf(stderr, "broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
  if (!seen.empty()) {
    std::fprintf(stderr, "seen: ");
    // At most 2000 bytes are shown, while the size printed after them is that of the whole text.
    for (const char c : seen.substr(0, 2000)) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7f) {
        std::fprintf(stderr, "\\x%02x", byte);
      } else {
        std::fputc(c, stderr);
      }
    }
    std::fprintf(stderr, " (%zu bytes)\n", seen.size());
  }
  std::abort();
}

bool IsReadableMessage(std::string_view message, std::size_t maxBytes) {
  if (message.size() > maxBytes) return false;
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

}  // namespace veltrane::fuzz
