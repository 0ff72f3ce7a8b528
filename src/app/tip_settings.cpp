/*
 * Reads the tip settings from a small tagged file and writes them back with the tip number moved
 * on by one. In memory the number is the tip on show, in the file it is the next one, so a load
 * followed by a save steps through the tips.
 */
#include "app/tip_settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

#include "app/tip_texts.h"
#include "common/list/list_sorting.h"
#include "common/settings/app_folders.h"
#include "common/settings/settings_file.h"
#include "exports/file_replace.h"

namespace veltrane {
namespace {

constexpr std::string_view kShowTag = "[TIPOFTHEDAY]";
constexpr std::string_view kNumberTag = "[TIPNUMBER]";

// The views point into bytes, so the file's content must outlive the returned lines.
std::vector<std::string_view> Lines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // Without this break, npos + 1 would wrap to 0, nothing would be removed and the loop would
    // not end.
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// The number as the C library's atoi reads it, held at the ends of int instead of overflowing.
int TipNumberOf(std::string_view text) {
  // The clamp comes before the cast: 3000000000 becomes INT_MAX, which WrapTipNumber later turns
  // into tip 1.
  return static_cast<int>(std::clamp<std::int64_t>(LeadingInteger(text), INT_MIN, INT_MAX));
}

bool StartsWith(std::string_view line, std::string_view tag) {
  return line.substr(0, tag.size()) == tag;
}

}  // namespace

std::string TipSettingsPath() { return UserDataFolder() + kTipSettingsFileName; }

bool ReadTipOfTheDay(const std::string& path) {
  const SettingsFileRead file = ReadSettingsFile(path);
  bool show = true;
  if (file.state != SettingsFileState::Read) return show;
  for (std::string_view line : Lines(file.bytes)) {
    if (StartsWith(line, kShowTag)) show = line.substr(kShowTag.size()) == "YES";
  }
  return show;
}

TipSettings LoadTipSettings(const std::string& path) {
  const SettingsFileRead file = ReadSettingsFile(path);
  TipSettings settings;
  if (file.state != SettingsFileState::Read) {
    // Saving stores the number after the given one, so 0 puts 1 in the file; the caller then gets
    // 1 as well.
    settings.tipNumber = 0;
    SaveTipSettings(path, settings);
    settings.tipNumber = 1;
    return settings;
  }
  for (std::string_view line : Lines(file.bytes)) {
    if (StartsWith(line, kShowTag)) {
      settings.showAtStartup = line.substr(kShowTag.size()) == "YES";
    } else if (StartsWith(line, kNumberTag)) {
      settings.tipNumber = TipNumberOf(line.substr(kNumberTag.size()));
    }
  }
  settings.tipNumber = WrapTipNumber(settings.tipNumber);
  return settings;
}

std::string TipSettingsText(const TipSettings& settings) {
  // The comparison comes first so that the addition cannot overflow, even for INT_MAX.
  const int next = settings.tipNumber >= kTipCount ? 1 : WrapTipNumber(settings.tipNumber + 1);
  return fmt::format("{}{}\r\n{}{}", kShowTag, settings.showAtStartup ? "YES" : "NO", kNumberTag,
                     next);
}

bool SaveTipSettings(const std::string& path, const TipSettings& settings) {
  return ReplaceFile(path, TipSettingsText(settings));
}

}  // namespace veltrane
