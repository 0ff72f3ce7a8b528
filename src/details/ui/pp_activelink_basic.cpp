/*
 * Builds a scrolling page of disabled controls and copies one ActiveLinkGeneral into them. Each
 * execute-on box is entered in a map under its control id, and the values arrive as pairs of id
 * and state, so the layout can change without touching the code that fills it. ShowGeneral sets
 * the whole page and leaves the execute-on part to ShowExecuteOn, which can also be called alone.
 */
#include "details/ui/pp_activelink_basic.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/model_list_ctrl.h"
#include "common/ui/multi_line_text.h"
#include "common/ui/wx_string.h"
#include "details/ui/workflow_page_parts.h"
#include "resources/ids.h"

namespace veltrane {

PPActivelinkBasic::PPActivelinkBasic(wxWindow* parent) : wxScrolled<wxPanel>(parent) {
  const int gap = FromDIP(5);
  // Two groups are read from this layout, one above the focus field and one above the control
  // field, so it must hold at least two.
  const auto layout = ActiveLinkExecuteLayout();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(BuildEnableOrderRow(
                 this, {ids::kActiveLinkEnable, ids::kActiveLinkOrder, ids::kActiveLinkForms},
                 m_enable, m_order, m_forms),
             wxSizerFlags().Expand().Border(wxALL, gap));
  sizer->Add(BuildGroup(layout[0]), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, gap));
  sizer->Add(BuildCombo("Field:", m_focusField, ids::kActiveLinkFocusField, 0),
             wxSizerFlags().Expand().Border(wxALL, gap));
  sizer->Add(BuildGroup(layout[1]), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, gap));
  sizer->Add(BuildCombo("Button/Menu Field:", m_controlField, ids::kActiveLinkControlField, 0),
             wxSizerFlags().Expand().Border(wxALL, gap));
  sizer->Add(BuildCombo("Interval:", m_interval, ids::kActiveLinkInterval, wxCB_READONLY),
             wxSizerFlags().Border(wxLEFT | wxRIGHT, gap));
  // The entries go in unsorted, in the order of IntervalChoices, because ShowExecuteOn uses the
  // interval's numeric value as the index into this list.
  for (const IntervalChoice& choice : IntervalChoices()) {
    m_interval->Append(ToWx(std::string(choice.text)));
  }
  m_interval->SetSelection(0);

  // Kept with their values, never shown.
  for (int id : {ids::kAlButtonMenuItem, ids::kAlInterval}) {
    // Being in the map, these boxes take their values in ShowExecuteOn like the visible ones, and
    // Box finds them. They are in no sizer, so they take up no room.
    m_boxes[id] = new wxCheckBox(this, id, ToWx(std::string(ActiveLinkBoxCaption(id))));
    m_boxes[id]->Disable();
    m_boxes[id]->Hide();
  }

  m_runIf = AddRunIfGroup(this, sizer);
  SetSizer(sizer);
  // A scrolled window shows no scrollbars until it has a scroll rate.
  SetScrollRate(FromDIP(8), FromDIP(8));
}

wxSizer* PPActivelinkBasic::BuildGroup(const std::vector<std::vector<int>>& rows) {
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this);
  // The first row sets the number of columns, so rows must not be empty and no later row should be
  // longer: ids beyond that width get no box.
  auto* grid = new wxFlexGridSizer(static_cast<int>(rows.front().size()), wxSize(FromDIP(6), 0));
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < rows.front().size(); ++i) {
      if (i >= row.size()) {
        // The grid fills its cells strictly in order, so a short row is padded. With three columns
        // and a row of one id, two spacers follow; without them the next row would start in column
        // 1.
        grid->AddSpacer(0);
        continue;
      }
      auto* box = new wxCheckBox(group->GetStaticBox(), row[i],
                                 ToWx(std::string(ActiveLinkBoxCaption(row[i]))));
      box->Disable();
      m_boxes[row[i]] = box;
      grid->Add(box, wxSizerFlags().Border(wxTOP | wxBOTTOM, FromDIP(2)));
    }
  }
  group->Add(grid, wxSizerFlags().Expand().Border(wxALL, FromDIP(3)));
  return group;
}

// Stores the new combo through the reference, so the caller's member is set when this returns. The
// row sizer it returns must still be added to the page. Style 0 leaves the text free, which lets
// the field combos show a name although they have no entries.
wxSizer* PPActivelinkBasic::BuildCombo(const char* label, wxComboBox*& combo, int id, long style) {
  combo = new wxComboBox(this, id, wxString(), wxDefaultPosition, FromDIP(wxSize(220, -1)), 0,
                         nullptr, style);
  combo->Disable();
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, label),
           wxSizerFlags().CentreVertical().Border(wxRIGHT, FromDIP(5)));
  row->Add(combo);
  return row;
}

void PPActivelinkBasic::ShowGeneral(const ActiveLinkGeneral& general) {
  m_enable->SetValue(general.enabled);
  m_order->ChangeValue(ToWx(general.order));
  ShowForms(m_forms, general.forms);
  ShowExecuteOn(general);
  ChangeMultiLineText(m_runIf, general.runIf);
}

void PPActivelinkBasic::ShowExecuteOn(const ActiveLinkGeneral& general) {
  for (auto [id, checked] : general.boxes) {
    // An id that has no box on this page is passed over.
    if (wxCheckBox* box = Box(id)) box->SetValue(checked);
  }
  m_focusField->SetValue(ToWx(general.focusField));
  m_controlField->SetValue(ToWx(general.controlField));
  m_interval->SetSelection(static_cast<int>(general.interval));
}

wxCheckBox* PPActivelinkBasic::Box(int id) const {
  const auto found = m_boxes.find(id);
  return found != m_boxes.end() ? found->second : nullptr;
}

}  // namespace veltrane
