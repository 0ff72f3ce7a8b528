/*
 * Converts single values between typed members and the strings of the definition text. The reader
 * and the writer choose a Text and Parse pair by the type of the member, with integers handled by
 * templates in the header. ValueText and ParseValueText put the data type in front of a value and
 * use it to select the member that holds the content, so their two switches have to stay in step.
 */
#include "arserver/definition_text_values.h"

#include "arvocab/ar_excerpt.h"

namespace arserver::deftext {

std::string Text(const std::string& v) { return v; }
std::string Text(bool v) { return v ? "1" : "0"; }
std::string Text(double v) {
  char buffer[64];
  // Without a precision to_chars gives the shortest digits that read back as the same double, so
  // repeated export and import does not drift.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  return std::string(buffer, end);
}
std::string Text(const std::vector<std::uint8_t>& v) {
  static const char* hex = "0123456789abcdef";
  std::string text;
  for (const auto b : v) {
    text += hex[b >> 4];
    text += hex[b & 15];
  }
  return text;
}

bool Parse(const std::string& text, std::string& v) {
  v = text;
  return true;
}
bool Parse(const std::string& text, bool& v) {
  if (text == "1" || text == "true" || text == "yes")
    v = true;
  else if (text == "0" || text == "false" || text == "no")
    v = false;
  else
    return false;
  return true;
}
bool Parse(const std::string& text, double& v) {
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}
bool Parse(const std::string& text, std::vector<std::uint8_t>& v) {
  if (text.size() % 2 != 0) return false;
  v.clear();
  for (std::size_t i = 0; i < text.size(); i += 2) {
    std::uint8_t byte = 0;
    // For "1g" from_chars would succeed after one digit, so the end pointer has to show that both
    // characters were used. A failure can leave the bytes before it in v.
    const auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
    if (ec != std::errc() || ptr != text.data() + i + 2) return false;
    v.push_back(byte);
  }
  return true;
}

const char* Expected(const std::string&) { return "a text"; }
const char* Expected(bool) { return "1 or 0"; }

std::string ValueText(const arapi::ARValueStruct& v) {
  std::string content;
  switch (v.dataType) {
    case arapi::AR_DATA_TYPE_NULL:
      break;
    case arapi::AR_DATA_TYPE_REAL:
      content = Text(v.realVal);
      break;
    case arapi::AR_DATA_TYPE_CHAR:
    case arapi::AR_DATA_TYPE_DIARY:
    case arapi::AR_DATA_TYPE_DECIMAL:
    case arapi::AR_DATA_TYPE_CURRENCY:
      content = v.charVal;
      break;
    case arapi::AR_DATA_TYPE_BYTES:
    case arapi::AR_DATA_TYPE_ATTACH:
      content = Text(v.bytes);
      break;
    // Types not listed are kept as a whole number, here and in ParseValueText.
    default:
      content = Text(v.intVal);
      break;
  }
  return Text(v.dataType) + ":" + content;
}

bool ParseValueText(const std::string& text, arapi::ARValueStruct& v) {
  const auto colon = text.find(':');
  // Reset first, so that no member of an earlier type remains.
  v = arapi::ARValueStruct{};
  if (colon == std::string::npos || !Parse(text.substr(0, colon), v.dataType)) return false;
  // Only the first colon divides: "4:a:b" gives type 4 and the text "a:b".
  const std::string content = text.substr(colon + 1);
  switch (v.dataType) {
    case arapi::AR_DATA_TYPE_NULL:
      return content.empty();
    case arapi::AR_DATA_TYPE_REAL:
      return Parse(content, v.realVal);
    case arapi::AR_DATA_TYPE_CHAR:
    case arapi::AR_DATA_TYPE_DIARY:
    case arapi::AR_DATA_TYPE_DECIMAL:
    case arapi::AR_DATA_TYPE_CURRENCY:
      v.charVal = content;
      return true;
    case arapi::AR_DATA_TYPE_BYTES:
    case arapi::AR_DATA_TYPE_ATTACH:
      return Parse(content, v.bytes);
    default:
      return Parse(content, v.intVal);
  }
}

std::string Quoted(std::string_view key, std::string_view rest) {
  std::string text;
  text += '"';
  text += arapi::Excerpt(key);
  text += '"';
  text += rest;
  return text;
}

}  // namespace arserver::deftext
