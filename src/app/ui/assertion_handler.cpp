#include "app/ui/assertion_handler.h"

#include <wx/debug.h>

#include <iostream>

#include "app/assertion_log.h"
#include "common/ui/wx_string.h"

namespace veltrane {

void LogAssertionOnce(const wxString& file, int line, const wxString& function,
                      const wxString& condition, const wxString& message) {
  // The toolkit's handler is a plain function: the log of what was written lives as long as
  // the program.
  static AssertionLog log(std::cerr);
  log.Report(FromWx(file), line, FromWx(function), FromWx(condition), FromWx(message));
}

void InstallAssertionLog() { wxSetAssertHandler(LogAssertionOnce); }

}  // namespace veltrane
