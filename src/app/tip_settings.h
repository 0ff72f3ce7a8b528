#pragma once
// "Veltrane.ini" in the data folder: whether the tips show at start-up and which tip to show
// next. Two lines, "[TIPOFTHEDAY]YES" (or "NO") and "[TIPNUMBER]<n>", the first ended by CR LF.
// Readers take the lines in any order, tolerate LF or CR LF ends and ignore other lines; a line
// counts when it begins with its tag exactly (case matters).

#include <string>

namespace veltrane {

/// The settings file's name in the data folder.
inline constexpr const char* kTipSettingsFileName = "Veltrane.ini";

/// What the tips dialog keeps between openings.
struct TipSettings {
  bool showAtStartup = true;
  int tipNumber = 1;  ///< the tip to show, 1 to kTipCount
};

/// The file's path: UserDataFolder() + "Veltrane.ini".
std::string TipSettingsPath();

/// Whether the tips show at start-up: the last "[TIPOFTHEDAY]" line of the file at path, "YES"
/// exactly for yes. A missing or unreadable file (or one without the line) says yes.
bool ReadTipOfTheDay(const std::string& path);

/// The settings as the dialog opens. A file that cannot be read gives a ticked box and tip 1,
/// and that state is written at once (SaveTipSettings with the number before tip 1), so a first
/// run leaves "YES" and 1 in the file. A "[TIPNUMBER]" outside 1 to kTipCount is wrapped into
/// range (WrapTipNumber); one without a number reads as 0, which wraps to the last tip.
TipSettings LoadTipSettings(const std::string& path);

/// The file's bytes for settings whose shown tip is settings.tipNumber: the next tip is stored.
std::string TipSettingsText(const TipSettings& settings);

/// Writes the settings as the dialog closes: the number stored is the one after
/// settings.tipNumber, so the next opening shows the next tip. A file that cannot be written is
/// left as it was, silently (returns false).
bool SaveTipSettings(const std::string& path, const TipSettings& settings);

}  // namespace veltrane
