#include "common/ui/folder_dialog.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "common/ui/wx_string.h"

namespace veltrane {
namespace {

// The toolkit's folder picker has no place for a message of its own; GTK's chooser takes one
// below its folder list.
void ShowPrompt([[maybe_unused]] wxDirDialog& dialog, const std::string& prompt) {
  if (prompt.empty()) return;
#ifdef __WXGTK__
  GtkWidget* chooser = dialog.GetHandle();
  if (chooser == nullptr || !GTK_IS_FILE_CHOOSER(chooser)) return;
  GtkWidget* label = gtk_label_new(prompt.c_str());
  gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
  gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
  gtk_widget_show(label);
  gtk_file_chooser_set_extra_widget(GTK_FILE_CHOOSER(chooser), label);
#endif
}

}  // namespace

CFolderDialog::CFolderDialog(const std::string& title, const std::string& prompt,
                             const std::string& initialFolder, wxWindow* owner)
    : m_title(title), m_prompt(prompt), m_initialFolder(initialFolder), m_owner(owner) {}

int CFolderDialog::DoModal() {
  wxWindow* owner = m_owner != nullptr ? m_owner : wxTheApp->GetTopWindow();
  // Opened on no folder, GTK's chooser shows its "Recent" list, where a typed path does
  // nothing; a real folder (the home folder at least) makes typing a path work.
  wxString start = ToWx(m_initialFolder);
  if (start.empty() || !wxDirExists(start)) start = wxGetHomeDir();
  wxDirDialog dialog(owner, ToWx(m_title), start, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  ShowPrompt(dialog, m_prompt);
  if (dialog.ShowModal() != wxID_OK) return -1;
  m_path = FromWx(dialog.GetPath());
  while (m_path.size() > 1 && m_path.back() == '/') m_path.pop_back();
  return 1;
}

}  // namespace veltrane
