#include "htmldoc/run_if_texts.h"

#include "arapi/ar_operations.h"
#include "common/ar_access.h"

namespace veltrane {

const std::string& RunIfTexts::Text(const std::string& formName,
                                    const arapi::ARQualifierStruct& qualifier) {
  std::string encoded;
  arapi::ARStatusList status;
  arapi::AREncodeARQualifierStruct(&m_control, &qualifier, &encoded, &status);
  arapi::FreeARStatusList(&status);
  std::string key = formName;
  key += '\0';
  key += encoded;
  auto found = m_texts.find(key);
  if (found == m_texts.end()) {
    std::string text = m_kind == Kind::ActiveLink
                           ? FormatQualification(m_control, formName, encoded)
                           : FormatFilterQualification(m_control, formName, encoded);
    found = m_texts.emplace(std::move(key), std::move(text)).first;
  }
  return found->second;
}

}  // namespace veltrane
