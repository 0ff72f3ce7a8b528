/*
 * Answers the core's requests with toolkit windows, turning UTF-8 text into wxString on the way in
 * and chosen paths back on the way out. A dismissed question or picker comes back as Cancel, false
 * or no value. PickSaveFile is the one that loops: it adds the default extension after the chooser
 * has closed, so it may have to ask about replacing a file itself, through AskYesNo.
 */
#include "common/ui/wx_ui.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <filesystem>
#include <system_error>

#include "common/application_info.h"
#include "common/save_file_name.h"
#include "common/ui/folder_dialog.h"
#include "common/ui/progress_window.h"
#include "common/ui/status_list_dialog.h"
#include "common/ui/wx_string.h"

namespace veltrane {

wxWindow* WxUi::DialogParent() { return wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr; }

void WxUi::ShowMessage(const std::string& text, bool isError) {
  wxMessageBox(ToWx(text), kAppTitle, wxOK | (isError ? wxICON_ERROR : wxICON_WARNING),
               DialogParent());
}

void WxUi::ShowPlainMessage(const std::string& text) {
  wxMessageBox(ToWx(text), kAppTitle, wxOK | wxICON_NONE, DialogParent());
}

Answer WxUi::AskYesNoCancel(const std::string& text) {
  switch (
      wxMessageBox(ToWx(text), kAppTitle, wxYES_NO | wxCANCEL | wxICON_WARNING, DialogParent())) {
    case wxYES:
      return Answer::Yes;
    case wxNO:
      return Answer::No;
    // Whatever is neither Yes nor No, closing the box included, counts as Cancel.
    default:
      return Answer::Cancel;
  }
}

bool WxUi::AskYesNo(const std::string& text, bool defaultNo) {
  return wxMessageBox(ToWx(text), kAppTitle,
                      wxYES_NO | wxICON_QUESTION | (defaultNo ? wxNO_DEFAULT : 0),
                      DialogParent()) == wxYES;
}

void WxUi::ShowStatusList(const std::string& text) {
  StatusList dialog(DialogParent(), text);
  dialog.ShowModal();
}

std::optional<std::string> WxUi::PickFolder(const FolderRequest& request) {
  CFolderDialog dialog(request.title, request.prompt, request.initialFolder, nullptr);
  if (dialog.DoModal() != 1) return std::nullopt;
  return dialog.Path();
}

std::optional<std::string> WxUi::PickSaveFile(const SaveFileRequest& request) {
  // For example "csv files (*.csv)|*.csv||" becomes "csv files (*.csv)|*.csv".
  wxString filter = ToWx(request.filter);
  // The Windows filter form ends with "||"; the toolkit wants pairs without the empty tail.
  while (filter.EndsWith("|")) filter.RemoveLast();
  wxFileDialog dialog(
      DialogParent(),
      request.title.empty() ? wxString(wxFileSelectorPromptStr) : ToWx(request.title),
      ToWx(request.initialFolder), ToWx(request.defaultName), filter,
      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  while (true) {
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    // GTK's chooser may answer no path while its folder and name are known (a dialog answered
    // without being shown); a choice that names no file is no choice.
    wxString path = dialog.GetPath();
    if (path.empty() && !dialog.GetFilename().empty()) {
      path = wxFileName(dialog.GetDirectory(), dialog.GetFilename()).GetFullPath();
    }
    if (path.empty()) return std::nullopt;
    const std::string chosen = FromWx(path);
    const std::string file = AppendDefaultExtension(chosen, request.defaultExtension);
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // existing; the error code keeps a failed lookup from throwing.
    const bool exists = std::filesystem::exists(std::filesystem::symlink_status(file, error));
    // The chooser's own overwrite question was about the name as typed: "report" may be new while
    // "report.csv", the name to be written, exists.
    if (!AskBeforeReplacing(chosen, file, exists)) return file;
    if (AskYesNo(ReplaceQuestionText(file), true)) return file;
    // No: back to the chooser, with the name as typed, as after No to its own question.
    dialog.SetPath(path);
  }
}

void WxUi::SetBusy(bool busy) {
  // Calls are not counted: true begins a busy cursor only when none is on, and a single false ends
  // them all, even after several true.
  if (busy && !wxIsBusy()) {
    wxBeginBusyCursor();
  } else if (!busy) {
    while (wxIsBusy()) wxEndBusyCursor();
  }
}

std::unique_ptr<Progress> WxUi::BeginProgress(const std::string& title) {
  return MakeProgressWindow(DialogParent(), title);
}

}  // namespace veltrane
