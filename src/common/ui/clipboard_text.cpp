/*
 * Opens the clipboard for the length of one call and replaces its content.
 */
#include "common/ui/clipboard_text.h"

#include <wx/clipbrd.h>

#include "common/ui/wx_string.h"

namespace veltrane {

bool PutTextOnClipboard(const std::string& text) {
  wxClipboardLocker clipboard;
  if (!clipboard) return false;
  // The clipboard takes ownership of the data object.
  return wxTheClipboard->SetData(new wxTextDataObject(ToWx(text)));
}

}  // namespace veltrane
