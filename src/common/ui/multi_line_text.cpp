#include "common/ui/multi_line_text.h"

#include <wx/textctrl.h>
#include <wx/wupdlock.h>

#include "common/ui/wx_string.h"

namespace veltrane {

void ChangeMultiLineText(wxTextCtrl* edit, std::string_view text) {
  // A frozen GTK edit keeps its text apart from its view, which takes the text back on the
  // thaw and lays it out when it draws.
  const wxWindowUpdateLocker frozen(edit);
  edit->ChangeValue(ToWx(text));
}

}  // namespace veltrane
