#pragma once
// Opening, finding and closing the program's MDI windows through the document manager.
//
// Unlike the framework's own new-document path, OpenNewDocument runs the document's
// OnNewDocument before any view or frame exists, so a document that asks for a login (or reads
// a request) first leaves no window behind when it refuses. The frame then shows, in front,
// and the views get OnInitialUpdate, where each window reads its request and fills itself.

#include <wx/docmdi.h>
#include <wx/docview.h>

#include <functional>
#include <string>
#include <string_view>

namespace veltrane {

/// The base of the program's views: a view builds its MDI child frame in OnCreate and fills it
/// in OnInitialUpdate.
class VltView : public wxView {
 public:
  /// Called once, after the document accepted the new-document step and every view exists.
  virtual void OnInitialUpdate() {}

  /// The child frame of this view (null before OnCreate built it).
  wxDocMDIChildFrame* ChildFrame() const;

  /// The control that gets the keyboard focus once the new window shows; null for the
  /// toolkit's choice.
  virtual wxWindow* InitialFocus() const { return nullptr; }

  /// The control that gets the keyboard focus when the window comes forward again (another one
  /// closed, or it was chosen from the Window menu); by default the initial one.
  virtual wxWindow* ReturnFocus() const { return InitialFocus(); }

 protected:
  /// Builds a hidden child frame (VltChildFrame) for this view in the main frame, titled with
  /// the document's title. Call from OnCreate.
  wxDocMDIChildFrame* CreateChildFrame(wxDocument* doc);

  /// A view whose frame is closed deletes itself; the frame goes with it.
  bool OnClose(bool deleteWindow) override;

  /// The frame's caption follows the document's title.
  void OnChangeFilename() override;
};

/// Registers an invisible template (no file type: every window opens from a command, never from
/// a file) whose document name is name.
wxDocTemplate* AddDocTemplate(wxDocManager* manager, const char* name, wxClassInfo* docClass,
                              wxClassInfo* viewClass);

/// The registered template of that document name; null when there is none.
wxDocTemplate* FindDocTemplate(std::string_view name);

/// Opens a new document of the template: prepare hands the new document what it opens for (a
/// request, a login prompt), then the document's OnNewDocument runs (a refusal leaves no
/// window), then its views and frame, then the frame shows and becomes active, then
/// OnInitialUpdate of each view, then the initial focus goes to the view's control. Returns the
/// document, or null when it was refused or closed during its initial update.
wxDocument* OpenNewDocument(wxDocTemplate* docTemplate,
                            const std::function<void(wxDocument&)>& prepare = {});

/// Brings forward the window of the first open document, walking the templates in their order
/// of registration and the documents of each in their order, whose title equals title exactly.
/// Returns true when one was found.
bool ActivateOpenDocument(const std::string& title);

/// Closes every open document of the template with its windows.
void CloseDocumentsOf(wxDocTemplate* docTemplate);

/// Closes them once the program is idle again, so that a window closing itself (or one still
/// being built) is not destroyed under its own handlers.
void CloseDocumentsOfLater(wxDocTemplate* docTemplate);

}  // namespace veltrane
