/*
 * Turns a count of seconds or the current time into local time text; localtime_r fills a local
 * record, so calls share no buffer.
 */
#include "app/timestamp_text.h"

#include <ctime>

namespace veltrane {

std::string FormatTimestamp(bool now, std::uint32_t value) {
  const std::time_t seconds = now ? std::time(nullptr) : static_cast<std::time_t>(value);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return {};
  char text[128];
  const std::size_t length = std::strftime(text, sizeof text, "%Y/%m/%d %I:%M:%S %p", &local);
  return std::string(text, length);
}

}  // namespace veltrane
