/*
 * Writes a property list as one backslash-delimited string in list order; an empty list gives a
 * single backslash.
 */
#include "arserver/display_properties.h"

namespace arserver {

std::string EncodeDisplayProperties(const arapi::ARPropList& props) {
  std::string text = "\\";
  for (const auto& prop : props.props) {
    const auto& value = prop.value;
    std::string content;
    switch (value.dataType) {
      case arapi::AR_DATA_TYPE_NULL:
        break;
      case arapi::AR_DATA_TYPE_REAL:
        content = std::to_string(value.realVal);
        break;
      case arapi::AR_DATA_TYPE_CHAR:
      case arapi::AR_DATA_TYPE_DIARY:
      case arapi::AR_DATA_TYPE_DECIMAL:
      case arapi::AR_DATA_TYPE_CURRENCY:
        content = value.charVal;
        break;
      default:
        content = std::to_string(value.intVal);
        break;
    }
    // The content is not escaped, so its byte length is what tells a reader where content holding
    // backslashes ends: "a\b" is written with length 3.
    text += std::to_string(prop.prop) + "\\" + std::to_string(value.dataType) + "\\" +
            std::to_string(content.size()) + "\\" + content + "\\";
  }
  return text;
}

}  // namespace arserver
