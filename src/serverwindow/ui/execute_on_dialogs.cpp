/*
 * Two modal dialogs that turn check boxes into a search mask. Each constructor creates its boxes
 * from a layout of ids and keeps them in m_boxes. The window id of a box carries its meaning, so
 * the ids of the checked boxes are all that the mask computations receive. AskExecuteMask and
 * AskOperationMask run a dialog and return its mask, or no value when it was not closed through
 * Search.
 */
#include "serverwindow/ui/execute_on_dialogs.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

#include "common/ui/dialog_buttons.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

// An id missing from the table gives an empty caption, so its check box still appears, but without
// a label.
std::string_view CaptionOf(std::span<const ExecuteBox> boxes, int id) {
  const auto box = std::find_if(boxes.begin(), boxes.end(), [&](auto& b) { return b.id == id; });
  return box != boxes.end() ? box->caption : std::string_view();
}

// The parent window owns the box; the row only places it. The two are passed separately because a
// row may be a sizer nested inside the parent's own.
wxCheckBox* AddBox(wxWindow* parent, wxSizer* row, std::span<const ExecuteBox> boxes, int id) {
  auto* box = new wxCheckBox(parent, id, ToWx(std::string(CaptionOf(boxes, id))));
  row->Add(box, wxSizerFlags().Border(wxALL, parent->FromDIP(4)));
  return box;
}

// The ids come in creation order: with the first and third of three boxes checked, the result
// holds those two ids.
std::vector<int> CheckedIds(const std::vector<wxCheckBox*>& boxes) {
  std::vector<int> checked;
  for (const wxCheckBox* box : boxes) {
    if (box->IsChecked()) checked.push_back(box->GetId());
  }
  return checked;
}

// The hint, then "Search" (the default button) and "Cancel".
void AddHintAndButtons(wxDialog* dialog, wxSizer* sizer, std::string_view hint, int searchId) {
  const int gap = dialog->FromDIP(8);
  sizer->Add(new wxStaticText(dialog, wxID_ANY, ToWx(std::string(hint))),
             wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, gap));
  sizer->Add(CreateDialogButtons(new wxButton(dialog, searchId, "Search"),
                                 new wxButton(dialog, wxID_CANCEL, "Cancel")),
             wxSizerFlags().Expand().Border(wxALL, gap));
}

}  // namespace

ExecuteMask::ExecuteMask(wxWindow* parent)
    : wxDialog(parent, ids::kExecuteMaskDialog, "Execute On") {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // Each group becomes a static box, each row in it a line, and each id a check box on that line.
  // The boxes of all groups end up in one flat m_boxes, so the grouping has no effect on the mask.
  for (const auto& group : ExecuteMaskLayout()) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this);
    for (const auto& rowIds : group) {
      auto* row = new wxBoxSizer(wxHORIZONTAL);
      for (int id : rowIds) {
        m_boxes.push_back(AddBox(box->GetStaticBox(), row, ExecuteMaskBoxes(), id));
      }
      box->Add(row);
    }
    sizer->Add(box, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, FromDIP(8)));
  }
  AddHintAndButtons(this, sizer, kExecuteMaskHint, ids::kExecuteMaskSearch);
  SetSizerAndFit(sizer);
  CentreOnParent();
  Bind(wxEVT_BUTTON, &ExecuteMask::OnSearch, this, ids::kExecuteMaskSearch);
}

ExecuteMaskChoice ExecuteMask::Choice() const { return ComputeExecuteMask(CheckedIds(m_boxes)); }

// The results are stored before EndModal, so they are set by the time ShowModal returns to the
// caller.
void ExecuteMask::OnSearch(wxCommandEvent&) {
  const ExecuteMaskChoice choice = Choice();
  executeMask = choice.executeMask;
  controlFieldFlag = choice.controlFieldFlag;
  focusFieldFlag = choice.focusFieldFlag;
  // The Search button has an id of its own instead of wxID_OK, so the dialog has to be ended here
  // by hand.
  EndModal(wxID_OK);
}

Opset::Opset(wxWindow* parent) : wxDialog(parent, ids::kOpsetDialog, "Execute On") {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, "Execute On");
  // There is only one row, so the group's sizer serves as the row itself.
  for (int id : OpsetLayout()) {
    m_boxes.push_back(AddBox(group->GetStaticBox(), group, OpsetBoxes(), id));
  }
  sizer->Add(group, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, FromDIP(8)));
  AddHintAndButtons(this, sizer, kOpsetHint, ids::kOpsetSearch);
  SetSizerAndFit(sizer);
  CentreOnParent();
  Bind(wxEVT_BUTTON, &Opset::OnSearch, this, ids::kOpsetSearch);
}

std::int32_t Opset::OperationMask() const { return ComputeOperationMask(CheckedIds(m_boxes)); }

void Opset::OnSearch(wxCommandEvent&) {
  operationMask = OperationMask();
  EndModal(wxID_OK);
}

std::optional<ExecuteMaskChoice> AskExecuteMask(wxWindow* parent) {
  ExecuteMask dialog(parent);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  // Ending the modal loop only hides the dialog; its check boxes live until the local object is
  // destroyed, so they can still be read here.
  return dialog.Choice();
}

// No value means cancelled. A search with no box checked still returns a mask, so callers must
// test for a value and not for zero.
std::optional<std::int32_t> AskOperationMask(wxWindow* parent) {
  Opset dialog(parent);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.OperationMask();
}

}  // namespace veltrane
