#pragma once
// The texts of the Change History and Help Text pages.

#include <string>

#include "arvocab/ar_types.h"

namespace veltrane {

/// What the Change History page shows.
struct HistoryTexts {
  std::string owner;
  std::string lastChangedBy;
  std::string lastChangedTime;  ///< FormatTimestamp text
  std::string diary;            ///< FormatHistory text
};

/// The change diary as the Change History page shows it: per entry, in diary order, the time
/// (FormatTimestamp), eleven blanks and the user, a line break, three blanks, the text with every
/// line feed turned into a line break and three blanks, and an empty line. Line breaks are
/// CR LF; a CR already in the text stays.
std::string FormatHistory(const arapi::ARDiaryList& diary);

/// A help text for a multi-line edit: every line feed turned into CR LF.
std::string HelpTextForEdit(const std::string& helpText);

/// text with every occurrence of from replaced by to.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

}  // namespace veltrane
