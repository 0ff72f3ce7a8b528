#pragma once
// The one boundary between the core's UTF-8 std::string and wxString.

#include <wx/string.h>

#include <string>
#include <string_view>

namespace veltrane {

inline wxString ToWx(std::string_view text) { return wxString::FromUTF8(text.data(), text.size()); }

inline std::string FromWx(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return std::string(utf8.data(), utf8.length());
}

}  // namespace veltrane
