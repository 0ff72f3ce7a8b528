#pragma once
// The "Status List" dialog: the messages a server sent about a failed operation.

#include <wx/dialog.h>

#include <string>

namespace veltrane {

class StatusList : public wxDialog {
 public:
  /// The dialog over parent (the main window when null) showing a ready text.
  StatusList(wxWindow* parent, const std::string& text);
};

}  // namespace veltrane
