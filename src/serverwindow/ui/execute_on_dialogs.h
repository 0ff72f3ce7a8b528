#pragma once
// The two "Execute On" search dialogs: which execute-on conditions an active link search looks
// for (ExecuteMask) and which operations a filter search looks for (Opset). Neither talks to
// the server; every box starts unchecked.

#include <wx/dialog.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "serverwindow/execute_on_choices.h"

class wxCheckBox;

namespace veltrane {

class ExecuteMask : public wxDialog {
 public:
  explicit ExecuteMask(wxWindow* parent);

  /// What the checked boxes give now.
  ExecuteMaskChoice Choice() const;

  // Set by "Search" as the dialog closes with OK.
  std::int32_t executeMask = 0;
  std::int32_t controlFieldFlag = 0;
  std::int32_t focusFieldFlag = 0;

 private:
  void OnSearch(wxCommandEvent& event);

  std::vector<wxCheckBox*> m_boxes;
};

class Opset : public wxDialog {
 public:
  explicit Opset(wxWindow* parent);

  /// The operation mask the checked boxes give now.
  std::int32_t OperationMask() const;

  /// Set by "Search" as the dialog closes with OK.
  std::int32_t operationMask = 0;

 private:
  void OnSearch(wxCommandEvent& event);

  std::vector<wxCheckBox*> m_boxes;
};

/// Runs the active link dialog; the values of the checked boxes after "Search", nothing after
/// Cancel.
std::optional<ExecuteMaskChoice> AskExecuteMask(wxWindow* parent);

/// Runs the filter dialog; the operation mask after "Search", nothing after Cancel.
std::optional<std::int32_t> AskOperationMask(wxWindow* parent);

}  // namespace veltrane
