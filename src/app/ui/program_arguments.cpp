#include "app/ui/program_arguments.h"

#include <wx/cmdline.h>
#include <wx/msgout.h>

#include "common/ui/wx_string.h"

namespace veltrane {
namespace {

// What the parser says of a refused command line, kept for the answer instead of printed.
class KeptMessages : public wxMessageOutput {
 public:
  const wxString& Text() const { return m_text; }

 protected:
  void Output(const wxString& text) override { m_text += text; }

 private:
  wxString m_text;
};

// The toolkit's own options, which GTK takes off the command line when it starts: accepted
// here so that they are not refused.
const wxCmdLineEntryDesc kEntries[] = {
    {wxCMD_LINE_SWITCH, "h", "help", "print the usage and end", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_SWITCH, "V", "version", "print the version and end", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_OPTION, nullptr, "display", "the X display", wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_OPTION, nullptr, "name", "the program name for the window manager",
     wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_OPTION, nullptr, "class", "the program class for the window manager",
     wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_OPTION, nullptr, "gtk-module", "GTK modules to load", wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_SWITCH, nullptr, "g-fatal-warnings", "make warnings fatal", wxCMD_LINE_VAL_NONE, 0},
    {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
};

}  // namespace

std::optional<CommandLineAnswer> ReadProgramArguments(int argc, char** argv) {
  KeptMessages messages;
  wxMessageOutput* previous = wxMessageOutput::Set(&messages);
  wxCmdLineParser parser(kEntries, argc, argv);
  parser.SetSwitchChars("-");
  const int result = parser.Parse(false);
  wxMessageOutput::Set(previous);
  if (result != 0) return RefusedAnswer(FromWx(messages.Text()));
  if (parser.Found("h")) return HelpAnswer();
  if (parser.Found("V")) return VersionAnswer();
  return std::nullopt;
}

}  // namespace veltrane
