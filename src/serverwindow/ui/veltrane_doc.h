#pragma once
// The document of one server window: one login to one server.

#include <wx/docview.h>

namespace veltrane {

class CVeltraneDoc : public wxDocument {
 public:
  CVeltraneDoc() = default;
  bool OnNewDocument() override;

  /// The server window document of the main window's active child, or null when the active
  /// child is another kind of window or there is none.
  static CVeltraneDoc* GetActiveSearchDoc();

 private:
  wxDECLARE_DYNAMIC_CLASS(CVeltraneDoc);
};

/// Free-function spelling used throughout the program.
inline CVeltraneDoc* GetActiveSearchDoc() { return CVeltraneDoc::GetActiveSearchDoc(); }

}  // namespace veltrane
