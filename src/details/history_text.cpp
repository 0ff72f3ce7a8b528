/*
 * Prepares stored texts and change diaries for multi-line edit boxes. HistoryTextsOf decodes the
 * diary and passes it to FormatHistory, which unifies line breaks with HelpTextForEdit before it
 * indents with ReplaceAll.
 */
#include "details/history_text.h"

#include "arapi/ar_operations.h"
#include "common/texts/time_texts.h"

namespace veltrane {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  // An empty search text would match at every position, and the loop would not end.
  if (from.empty()) return text;
  // The search resumes behind the inserted text, so to may itself contain from, as when
  // FormatHistory adds blanks after "\n".
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string HelpTextForEdit(std::string_view text) {
  std::string lines;
  lines.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      lines += text[i];
    }
  }
  return lines;
}

// The edit boxes of the toolkit take "\n" for a line break on every platform; a CR handed to
// them is a break of its own on GTK.
std::string FormatHistory(const arapi::ARDiaryList& diary) {
  std::string text;
  for (const arapi::ARDiaryStruct& entry : diary.diaryList) {
    text += FormatTimestamp(false, entry.timeVal);
    text += std::string(11, ' ') + entry.user + "\n   ";
    text += ReplaceAll(HelpTextForEdit(entry.value.value_or("")), "\n", "\n   ");
    text += "\n\n";
  }
  return text;
}

HistoryTexts HistoryTextsOf(arapi::ARControlStruct control, const ChangeRecord& record) {
  arapi::ARDiaryList diary;
  arapi::ARStatusList status;
  // The result is not checked: a diary list left empty simply gives an empty text.
  arapi::ARDecodeDiary(&control, record.diary, &diary, &status);
  arapi::FreeARStatusList(&status);
  HistoryTexts texts{record.owner, record.lastChanged, ChangeTimeText(record.timestamp),
                     FormatHistory(diary)};
  arapi::FreeARDiaryList(&diary);
  return texts;
}

}  // namespace veltrane
