#pragma once
// The texts of the Change History and Help Text pages, and what a get call gives for them.

#include <string>
#include <string_view>

#include "arvocab/ar_definitions.h"
#include "arvocab/ar_types.h"

namespace veltrane {

/// What the Change History page shows.
struct HistoryTexts {
  std::string owner;
  std::string lastChangedBy;
  std::string lastChangedTime;  ///< ChangeTimeText text: empty when the object has no time
  std::string diary;            ///< FormatHistory text
};

/// What a get call gives for the Change History and Help Text pages.
struct ChangeRecord {
  std::string help;
  arapi::ARTimestamp timestamp = 0;
  std::string owner;
  std::string lastChanged;
  std::string diary;  ///< the encoded change diary
};

/// The Change History texts of the record: the diary decoded by the server and laid out (empty
/// when it cannot be decoded), the owner, the last changer and the time of the last change
/// (empty when the record has none).
HistoryTexts HistoryTextsOf(arapi::ARControlStruct control, const ChangeRecord& record);

/// The change diary as the Change History page shows it: per entry, in diary order, the time
/// (FormatTimestamp), eleven blanks and the user, a line break, three blanks, the text with every
/// line break followed by three blanks, and an empty line. Line breaks are "\n", as the edit box
/// takes them; a CR LF or a lone CR of the text counts as one break.
std::string FormatHistory(const arapi::ARDiaryList& diary);

/// A stored text (help, description, message) for a multi-line edit box: each CR LF, lone CR
/// and LF becomes one "\n", so that text saved on Windows shows no empty line after each line.
std::string HelpTextForEdit(std::string_view text);

/// text with every occurrence of from replaced by to.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

}  // namespace veltrane
