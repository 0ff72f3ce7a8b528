#include "serverwindow/ui/veltrane_doc.h"

#include <wx/app.h>
#include <wx/docmdi.h>

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(CVeltraneDoc, wxDocument);

bool CVeltraneDoc::OnNewDocument() {
  if (!wxDocument::OnNewDocument()) return false;
  SetTitle("Veltrane Search");
  return true;
}

CVeltraneDoc* CVeltraneDoc::GetActiveSearchDoc() {
  auto* parent =
      wxDynamicCast(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, wxMDIParentFrame);
  if (parent == nullptr) return nullptr;
  auto* child = dynamic_cast<wxDocMDIChildFrame*>(parent->GetActiveChild());
  if (child == nullptr) return nullptr;
  return dynamic_cast<CVeltraneDoc*>(child->GetDocument());
}

}  // namespace veltrane
