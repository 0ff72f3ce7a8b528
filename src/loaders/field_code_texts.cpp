/*
 * Turns the numeric codes of a field into words for the Fields list, and an empty maximum length
 * into "n/a".
 */
#include "loaders/field_code_texts.h"

namespace veltrane {

std::string EntryModeText(int entryMode) {
  switch (entryMode) {
    case 1:
      return "Required";
    case 2:
      return "Optional";
    case 3:
      return "System";
    case 4:
      return "Display";
    default:
      return "Unknown";
  }
}

// FieldCompletion::FillCharDetails passes 0 when it finds no details for a character field, so 0
// must stay without a case of its own.
std::string QbeMatchText(int qbeMatch) {
  switch (qbeMatch) {
    case 1:
      return "Anywhere";
    case 2:
      return "Leading";
    case 3:
      return "Equal";
    default:
      return "Unknown";
  }
}

std::string MaxLengthText(const std::string& maxLength) {
  return maxLength.empty() ? "n/a" : maxLength;
}

}  // namespace veltrane
