#include "details/shared_code_texts.h"

#include <ctime>

namespace veltrane {

std::string FormatTimestamp(bool now, std::uint32_t timeValue) {
  const std::time_t time = now ? std::time(nullptr) : static_cast<std::time_t>(timeValue);
  std::tm local{};
  if (localtime_r(&time, &local) == nullptr) return {};
  char text[64];
  const std::size_t length = std::strftime(text, sizeof text, "%Y/%m/%d %I:%M:%S %p", &local);
  return std::string(text, length);
}

std::string GroupTypeText(std::uint32_t groupType) {
  switch (groupType) {
    case 0:
      return "None";
    case 1:
      return "View";
    default:
      return "Change";
  }
}

}  // namespace veltrane
