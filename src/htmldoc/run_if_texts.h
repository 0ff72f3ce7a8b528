#pragma once
// The readable Run If texts of an export's pages. Many active links and filters of one form
// share their qualification, and the server's text of it stays the same for the whole export,
// so each form's qualification is formatted by the server once and kept.

#include <string>

#include "arvocab/ar_qualifier.h"
#include "arvocab/ar_types.h"
#include "loaders/qualification_texts.h"

namespace veltrane {

class RunIfTexts {
 public:
  /// Which of the server's formatting commands the texts come from.
  enum class Kind { ActiveLink, Filter };

  RunIfTexts(const arapi::ARControlStruct& control, Kind kind) : m_control(control), m_kind(kind) {}

  /// The qualification as a person reads it with the field names of form (formName may be
  /// empty): the text of FormatQualification (active links) or FormatFilterQualification
  /// (filters and escalations) of its encoded form; empty when the server could not format it.
  std::string Text(const std::string& formName, const arapi::ARQualifierStruct& qualifier);

 private:
  arapi::ARControlStruct m_control;
  Kind m_kind;
  QualificationTexts m_texts;
};

}  // namespace veltrane
