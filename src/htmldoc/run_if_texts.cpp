/*
 * Encodes a qualifier to a string and uses it, with the form name, as the key of the kept texts;
 * the lambda asks the server through the formatting command that m_kind selects.
 */
#include "htmldoc/run_if_texts.h"

#include "arapi/ar_operations.h"
#include "common/ar/ar_access.h"

namespace veltrane {

std::string RunIfTexts::Text(const std::string& formName,
                             const arapi::ARQualifierStruct& qualifier) {
  std::string encoded;
  arapi::ARStatusList status;
  arapi::AREncodeARQualifierStruct(&m_control, &qualifier, &encoded, &status);
  arapi::FreeARStatusList(&status);
  return std::string(m_texts.Get(formName, encoded, [&] {
    return m_kind == Kind::ActiveLink ? FormatQualification(m_control, formName, encoded)
                                      : FormatFilterQualification(m_control, formName, encoded);
  }));
}

}  // namespace veltrane
