#include "common/ui/document_windows.h"

#include <wx/app.h>
#include <wx/cmdproc.h>

#include <algorithm>
#include <vector>

#include "common/ui/focus_later.h"
#include "common/ui/vlt_child_frame.h"
#include "common/ui/wx_string.h"

namespace veltrane {

wxDocMDIChildFrame* VltView::ChildFrame() const {
  return dynamic_cast<wxDocMDIChildFrame*>(GetFrame());
}

wxDocMDIChildFrame* VltView::CreateChildFrame(wxDocument* doc) {
  return new VltChildFrame(doc, this);
}

bool VltView::OnClose(bool deleteWindow) {
  if (!wxView::OnClose(deleteWindow)) return false;
  Activate(false);
  if (deleteWindow && GetFrame() != nullptr) {
    GetFrame()->Destroy();
    SetFrame(nullptr);
  }
  return true;
}

void VltView::OnChangeFilename() {
  if (GetFrame() != nullptr && GetDocument() != nullptr) {
    GetFrame()->SetLabel(GetDocument()->GetUserReadableName());
  }
}

wxDocTemplate* AddDocTemplate(wxDocManager* manager, const char* name, wxClassInfo* docClass,
                              wxClassInfo* viewClass) {
  return new wxDocTemplate(manager, name, wxString(), wxString(), wxString(), name, name, docClass,
                           viewClass, wxTEMPLATE_INVISIBLE);
}

wxDocTemplate* FindDocTemplate(std::string_view name) {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (manager == nullptr) return nullptr;
  const wxString wanted = ToWx(std::string(name));
  for (wxDocTemplate* docTemplate : manager->GetTemplatesVector()) {
    if (docTemplate->GetDocumentName() == wanted) return docTemplate;
  }
  return nullptr;
}

namespace {

// Shows the frame of the document's first view that has one, in front, and makes that view
// the active one; returns it (null when no view has a frame).
wxView* BringForward(wxDocument& doc) {
  for (wxView* view : doc.GetViewsVector()) {
    if (wxWindow* frame = view->GetFrame()) {
      frame->Show();
      if (auto* child = dynamic_cast<wxMDIChildFrame*>(frame)) child->Activate();
      view->Activate(true);
      return view;
    }
  }
  return nullptr;
}

}  // namespace

wxDocument* OpenNewDocument(wxDocTemplate* docTemplate,
                            const std::function<void(wxDocument&)>& prepare) {
  if (docTemplate == nullptr) return nullptr;
  wxDocManager* manager = docTemplate->GetDocumentManager();
  auto* doc = wxDynamicCast(docTemplate->GetDocClassInfo()->CreateObject(), wxDocument);
  if (doc == nullptr) return nullptr;
  doc->SetDocumentTemplate(docTemplate);
  doc->SetDocumentName(docTemplate->GetDocumentName());
  manager->AddDocument(doc);
  doc->SetCommandProcessor(doc->OnCreateCommandProcessor());
  if (prepare) prepare(*doc);
  if (!doc->OnNewDocument() || !doc->OnCreate(wxString(), wxDOC_NEW)) {
    // Deletes the document: with its last view, or at once when it has none (a refused login).
    doc->DeleteAllViews();
    return nullptr;
  }
  // GTK's MDI parent finishes inserting a new child at its next idle time: it brings the last
  // tab forward and attaches the menu bar of the child then in front. A hidden child's tab
  // cannot come forward, so if that time comes while the new child is still hidden (a message
  // box, the Status List or a progress window of its initial update lets the program idle), the
  // menu bar of the window in front is attached a second time. So the window is in front
  // before its view reads what it shows. Nothing is drawn before the update ends unless it
  // asks the user something or shows its progress, and then its window shows behind.
  BringForward(*doc);
  // OnInitialUpdate may close the document (a missing object): keep the views in a copy.
  const wxViewVector views = doc->GetViewsVector();
  for (wxView* view : views) {
    if (auto* vltView = dynamic_cast<VltView*>(view)) vltView->OnInitialUpdate();
  }
  const wxDocVector open = manager->GetDocumentsVector();
  if (std::find(open.begin(), open.end(), doc) == open.end()) {
    return nullptr;  // closed during its own initial update
  }
  if (wxView* view = BringForward(*doc)) {
    if (auto* vltView = dynamic_cast<VltView*>(view)) FocusLater(vltView->InitialFocus());
  }
  return doc;
}

bool ActivateOpenDocument(const std::string& title) {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (manager == nullptr) return false;
  const wxString wanted = ToWx(title);
  for (wxDocTemplate* docTemplate : manager->GetTemplatesVector()) {
    for (wxDocument* doc : manager->GetDocumentsVector()) {
      if (doc->GetDocumentTemplate() != docTemplate || doc->GetTitle() != wanted) continue;
      if (doc->GetFirstView() == nullptr) continue;
      if (auto* frame = dynamic_cast<wxMDIChildFrame*>(doc->GetFirstView()->GetFrame())) {
        // Asked for again from another window, it goes back there when it closes.
        wxMDIParentFrame* parent = frame->GetMDIParent();
        auto* child = dynamic_cast<VltChildFrame*>(frame);
        if (child != nullptr && parent != nullptr && parent->GetActiveChild() != frame) {
          child->SetOpener(parent->GetActiveChild());
        }
        frame->Show();
        frame->Activate();
      }
      return true;
    }
  }
  return false;
}

void CloseDocumentsOf(wxDocTemplate* docTemplate) {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  if (manager == nullptr) return;
  std::vector<wxDocument*> docs;
  for (wxDocument* doc : manager->GetDocumentsVector()) {
    if (doc->GetDocumentTemplate() == docTemplate) docs.push_back(doc);
  }
  for (wxDocument* doc : docs) {
    if (doc->Close()) doc->DeleteAllViews();
  }
}

namespace {

// The MDI parent on GTK finishes inserting a new child (and attaches the active child's menu
// bar) at its next idle time. Closing that child before then leaves the parent attaching a menu
// bar that is attached already, so the close waits for the parent's idle processing, which
// runs before the idle event of its own handlers.
struct IdleClose {
  wxDocTemplate* docTemplate;
  wxWindow* top;

  void OnIdle(wxIdleEvent& event) {
    event.Skip();
    top->Unbind(wxEVT_IDLE, &IdleClose::OnIdle, this);
    wxTheApp->CallAfter([docTemplate = docTemplate] { CloseDocumentsOf(docTemplate); });
    delete this;
  }
};

}  // namespace

void CloseDocumentsOfLater(wxDocTemplate* docTemplate) {
  wxWindow* top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
  if (top == nullptr) {
    CloseDocumentsOf(docTemplate);
    return;
  }
  auto* close = new IdleClose{docTemplate, top};
  top->Bind(wxEVT_IDLE, &IdleClose::OnIdle, close);
}

}  // namespace veltrane
