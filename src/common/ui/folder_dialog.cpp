#include "common/ui/folder_dialog.h"

#include <wx/app.h>
#include <wx/dirdlg.h>

#include "common/ui/wx_string.h"

namespace veltrane {

CFolderDialog::CFolderDialog(const std::string& title, const std::string& initialFolder,
                             wxWindow* owner)
    : m_title(title), m_initialFolder(initialFolder), m_owner(owner) {}

int CFolderDialog::DoModal() {
  wxWindow* owner = m_owner != nullptr ? m_owner : wxTheApp->GetTopWindow();
  wxDirDialog dialog(owner, ToWx(m_title), ToWx(m_initialFolder),
                     wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return -1;
  m_path = FromWx(dialog.GetPath());
  while (m_path.size() > 1 && m_path.back() == '/') m_path.pop_back();
  return 1;
}

}  // namespace veltrane
