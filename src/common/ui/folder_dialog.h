#pragma once
// The folder picker of the exports that write into a folder.

#include <wx/window.h>

#include <string>

namespace veltrane {

class CFolderDialog {
 public:
  /// title is the dialog's caption; prompt (may be empty) is shown in the dialog, above its
  /// buttons; initialFolder (may be empty) is the folder it opens in.
  CFolderDialog(const std::string& title, const std::string& prompt,
                const std::string& initialFolder, wxWindow* owner);

  /// 1 when a folder was chosen (its path is then in Path()), -1 when cancelled.
  int DoModal();
  /// The chosen folder, without a trailing "/".
  const std::string& Path() const { return m_path; }

 private:
  std::string m_title;
  std::string m_prompt;
  std::string m_initialFolder;
  wxWindow* m_owner;
  std::string m_path;
};

}  // namespace veltrane
