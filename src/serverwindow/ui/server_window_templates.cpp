#include "serverwindow/ui/server_window_templates.h"

#include "common/ui/document_windows.h"
#include "serverwindow/ui/browse_data.h"
#include "serverwindow/ui/left_view.h"

namespace veltrane {
namespace {

constexpr const char* kServerWindowName = "Veltra";
constexpr const char* kBrowseDataName = "Browse Data";

}  // namespace

void RegisterBrowseDataTemplate(wxDocManager* manager) {
  AddDocTemplate(manager, kBrowseDataName, CLASSINFO(BrowseDataDoc), CLASSINFO(BrowseDataView));
}

void RegisterServerWindowTemplate(wxDocManager* manager) {
  AddDocTemplate(manager, kServerWindowName, CLASSINFO(CVeltraneDoc), CLASSINFO(CLeftView));
}

wxDocTemplate* ServerWindowTemplate() { return FindDocTemplate(kServerWindowName); }

wxDocTemplate* BrowseDataTemplate() { return FindDocTemplate(kBrowseDataName); }

CVeltraneDoc* OpenServerWindow(const LoginPrompt& prompt) {
  wxDocument* opened = OpenNewDocument(ServerWindowTemplate(), [&prompt](wxDocument& doc) {
    if (auto* server = dynamic_cast<CVeltraneDoc*>(&doc)) server->SetLoginPrompt(prompt);
  });
  return dynamic_cast<CVeltraneDoc*>(opened);
}

}  // namespace veltrane
