/*
 * Lays out three labelled read-only fields above a diary box that takes the remaining height, and
 * fills all four from one HistoryTexts. The constructor creates every control, so ShowHistory can
 * run any number of times, each call replacing what the last one showed.
 */
#include "details/ui/pp_history.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/multi_line_text.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"

namespace veltrane {

PPHistory::PPHistory(wxWindow* parent) : wxPanel(parent) {
  const int gap = FromDIP(5);
  auto* fields = new wxFlexGridSizer(2, wxSize(gap, gap));
  fields->AddGrowableCol(1);
  // Each call adds a label and an edit, which is one full row of the two-column grid, so the order
  // of the calls below is the order of the rows.
  auto addField = [&](const char* label, int id) {
    fields->Add(new wxStaticText(this, wxID_ANY, label), wxSizerFlags().CentreVertical());
    auto* edit =
        new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    fields->Add(edit, wxSizerFlags().Expand());
    return edit;
  };
  m_owner = addField("Owner:", ids::kHistoryOwner);
  m_lastChangedBy = addField("Last Changed By:", ids::kHistoryLastChangedBy);
  m_lastChangedTime = addField("Last Changed Time:", ids::kHistoryLastChangedTime);
  m_diary = new wxTextCtrl(this, ids::kHistoryDiary, wxString(), wxDefaultPosition, wxDefaultSize,
                           wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(fields, wxSizerFlags().Expand().Border(wxALL, gap));
  sizer->Add(m_diary, wxSizerFlags(1).Expand().Border(wxALL, gap));
  SetSizer(sizer);
}

void PPHistory::ShowHistory(const HistoryTexts& texts) {
  ChangeMultiLineText(m_diary, texts.diary);
  // ChangeValue, unlike SetValue, sends no text event, so filling the page does not look like an
  // edit.
  m_owner->ChangeValue(ToWx(texts.owner));
  m_lastChangedTime->ChangeValue(ToWx(texts.lastChangedTime));
  m_lastChangedBy->ChangeValue(ToWx(texts.lastChangedBy));
}

}  // namespace veltrane
