#pragma once
// How a build for users meets a failed toolkit assertion: it is logged, never shown.

#include <wx/string.h>

namespace veltrane {

/// The assertion handler of a build for users: writes a failed assertion to standard error the
/// first time one fails at its file and line (AssertionLog), and the program goes on.
void LogAssertionOnce(const wxString& file, int line, const wxString& function,
                      const wxString& condition, const wxString& message);

/// Makes LogAssertionOnce the toolkit's assertion handler in place of its box whose Stop ends
/// the program.
void InstallAssertionLog();

}  // namespace veltrane
