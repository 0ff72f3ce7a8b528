/*
 * Builds three read-only pages from one shared two-column grid of captions and controls. Each
 * derived constructor adds its rows from top to bottom and keeps the pointers it needs, and its
 * Show method later writes the definition into them. The order of the Add calls is therefore the
 * order on the page.
 */
#include "details/ui/pp_form_definitions.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/multi_line_text.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {

DefinitionPage::DefinitionPage(wxWindow* parent) : wxPanel(parent) {
  const int gap = FromDIP(5);
  m_fields = new wxFlexGridSizer(2, wxSize(gap, gap));
  // Column 1 holds the controls and takes the spare width, so the captions in column 0 stay as
  // narrow as their text.
  m_fields->AddGrowableCol(1);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_fields, wxSizerFlags(1).Expand().Border(wxALL, gap));
  SetSizer(sizer);
}

wxTextCtrl* DefinitionPage::AddEdit(const char* label, int id, bool multiLine) {
  m_fields->Add(new wxStaticText(this, wxID_ANY, label),
                multiLine ? wxSizerFlags() : wxSizerFlags().CentreVertical());
  auto* edit = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxTE_READONLY | (multiLine ? wxTE_MULTILINE : 0));
  m_fields->Add(edit, wxSizerFlags().Expand());
  // The row index is taken after both cells are added. For the join criteria, the fourth pair,
  // eight items in two columns make 4 rows, so row 3 is the one that grows; taken any earlier, the
  // count could name the wrong row.
  if (multiLine) m_fields->AddGrowableRow(m_fields->GetEffectiveRowsCount() - 1);
  return edit;
}

wxChoice* DefinitionPage::AddChoice(const char* label, int id,
                                    const std::vector<std::string>& choices) {
  m_fields->Add(new wxStaticText(this, wxID_ANY, label), wxSizerFlags().CentreVertical());
  auto* choice = new wxChoice(this, id);
  for (const std::string& text : choices) choice->Append(ToWx(text));
  // A disabled choice can still be set from code, which is how ShowJoin selects the join type.
  choice->Disable();
  m_fields->Add(choice, wxSizerFlags());
  return choice;
}

PPJoin::PPJoin(wxWindow* parent) : DefinitionPage(parent) {
  m_primary = AddEdit("Primary Form:", ids::kJoinPrimaryForm);
  m_secondary = AddEdit("Secondary Form:", ids::kJoinSecondaryForm);
  m_joinType = AddChoice("Join Type:", ids::kJoinType, JoinTypeChoices());
  m_criteria = AddEdit("Join Criteria:", ids::kJoinCriteria, true);
}

void PPJoin::ShowJoin(const JoinInformation& join) {
  m_primary->ChangeValue(ToWx(join.primaryForm));
  m_secondary->ChangeValue(ToWx(join.secondaryForm));
  // The join type's numeric value serves as the index, so JoinTypeChoices must list its texts in
  // the order of those values.
  m_joinType->SetSelection(static_cast<int>(join.joinType));
  ChangeMultiLineText(m_criteria, join.criteria);
}

PPView::PPView(wxWindow* parent) : DefinitionPage(parent) {
  m_tableName = AddEdit("Table Name:", ids::kViewTableName);
  m_keyField = AddEdit("Key Field Name:", ids::kViewKeyField);
}

void PPView::ShowView(const arapi::ARViewSchema& view) {
  m_tableName->ChangeValue(ToWx(view.tableName));
  m_keyField->ChangeValue(ToWx(view.keyField));
}

PPVendor::PPVendor(wxWindow* parent) : DefinitionPage(parent) {
  m_vendorName = AddEdit("Vendor Name:", ids::kVendorName);
  m_tableName = AddEdit("Table Name:", ids::kVendorTableName);
  // The pointer is dropped because nothing writes to this edit; the page, as its parent window,
  // still owns and destroys it.
  AddEdit("Maximum Vendor Temp Tables:", ids::kVendorMaxTempTables);
}

void PPVendor::ShowVendor(const arapi::ARVendorSchema& vendor) {
  m_vendorName->ChangeValue(ToWx(vendor.vendorName));
  m_tableName->ChangeValue(ToWx(vendor.tableName));
}

}  // namespace veltrane
