#include "details/history_text.h"

#include "arapi/ar_operations.h"
#include "common/time_texts.h"

namespace veltrane {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string FormatHistory(const arapi::ARDiaryList& diary) {
  std::string text;
  for (const arapi::ARDiaryStruct& entry : diary.diaryList) {
    text += FormatTimestamp(false, entry.timeVal);
    text += std::string(11, ' ') + entry.user + "\r\n   ";
    text += ReplaceAll(entry.value.value_or(""), "\n", "\r\n   ");
    text += "\r\n\r\n";
  }
  return text;
}

std::string HelpTextForEdit(const std::string& helpText) {
  return ReplaceAll(helpText, "\n", "\r\n");
}

HistoryTexts HistoryTextsOf(arapi::ARControlStruct control, const ChangeRecord& record) {
  arapi::ARDiaryList diary;
  arapi::ARStatusList status;
  arapi::ARDecodeDiary(&control, record.diary, &diary, &status);
  arapi::FreeARStatusList(&status);
  HistoryTexts texts{record.owner, record.lastChanged, FormatTimestamp(false, record.timestamp),
                     FormatHistory(diary)};
  arapi::FreeARDiaryList(&diary);
  return texts;
}

}  // namespace veltrane
