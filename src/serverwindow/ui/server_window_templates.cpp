/*
 * Registers the document templates of the server window and the data browser, and opens server
 * windows. Registration has to come first: the templates are looked up by name, and a new window
 * takes its result-list commands from the registered one. A callback puts the prompt and the
 * commands into the document, because wxWidgets creates it from its class information.
 */
#include "serverwindow/ui/server_window_templates.h"

#include "common/ui/document_windows.h"
#include "serverwindow/ui/browse_data.h"
#include "serverwindow/ui/left_view.h"

namespace veltrane {
namespace {

constexpr const char* kServerWindowName = "Veltra";
constexpr const char* kBrowseDataName = "Browse Data";

// The server window's template keeps the commands every window of it gets.
class ServerWindowDocTemplate : public wxDocTemplate {
 public:
  // One name serves as description, document type and view type; the invisible flag keeps the
  // template out of the choices wxWidgets offers the user.
  ServerWindowDocTemplate(wxDocManager* manager, ResultCommandHandlers commands)
      : wxDocTemplate(manager, kServerWindowName, wxString(), wxString(), wxString(),
                      kServerWindowName, kServerWindowName, CLASSINFO(CVeltraneDoc),
                      CLASSINFO(CLeftView), wxTEMPLATE_INVISIBLE),
        m_commands(std::move(commands)) {}

  const ResultCommandHandlers& Commands() const { return m_commands; }

 private:
  ResultCommandHandlers m_commands;
};

}  // namespace

void RegisterBrowseDataTemplate(wxDocManager* manager) {
  AddDocTemplate(manager, kBrowseDataName, CLASSINFO(BrowseDataDoc), CLASSINFO(BrowseDataView));
}

void RegisterServerWindowTemplate(wxDocManager* manager, ResultCommandHandlers commands) {
  // The wxDocTemplate constructor adds the template to the manager, which deletes it later, so no
  // pointer is kept here.
  new ServerWindowDocTemplate(manager, std::move(commands));
}

wxDocTemplate* ServerWindowTemplate() { return FindDocTemplate(kServerWindowName); }

wxDocTemplate* BrowseDataTemplate() { return FindDocTemplate(kBrowseDataName); }

CVeltraneDoc* OpenServerWindow(const LoginPrompt& prompt) {
  auto* docTemplate = dynamic_cast<ServerWindowDocTemplate*>(ServerWindowTemplate());
  wxDocument* opened = OpenNewDocument(docTemplate, [&prompt, docTemplate](wxDocument& doc) {
    auto* server = dynamic_cast<CVeltraneDoc*>(&doc);
    if (server == nullptr) return;
    // CVeltraneDoc::OnNewDocument fails without a prompt, so it has to be set before that step.
    server->SetLoginPrompt(prompt);
    server->commands = docTemplate->Commands();
  });
  return dynamic_cast<CVeltraneDoc*>(opened);
}

}  // namespace veltrane
