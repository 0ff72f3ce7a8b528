#include "serverwindow/ui/search_bar.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "common/time_texts.h"
#include "common/ui/embedded_images.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/criteria_menus.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/veltrane_doc.h"

namespace veltrane {

VeltraneSearch::VeltraneSearch(wxWindow* parent, CVeltraneDoc* doc)
    : wxPanel(parent, ids::kSearchBar, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL),
      m_doc(doc) {
  CreateControls();
  BindEvents();
}

// The search text may lose the focus while the bar's children go one by one; by then the
// criterion box may be gone.
VeltraneSearch::~VeltraneSearch() {
  searchEdit->Unbind(wxEVT_KILL_FOCUS, &VeltraneSearch::OnKillFocusSearchText, this);
}

void VeltraneSearch::CreateControls() {
  const auto& controlInfo = SearchBarControls();
  auto place = [&](SearchControl control) {
    const DialogRect pixels = DialogToPixels(controlInfo[control].rect);
    return std::pair{FromDIP(wxPoint(pixels.x, pixels.y)),
                     FromDIP(wxSize(pixels.width, pixels.height))};
  };
  auto button = [&](SearchControl control) {
    const auto [position, size] = place(control);
    const SearchControlInfo& info = controlInfo[control];
    const long style = info.icon != 0 ? wxBU_EXACTFIT | wxBU_NOTEXT : wxBU_EXACTFIT;
    return new wxButton(this, info.id, info.caption, position, size, style);
  };
  auto edit = [&](SearchControl control, long style) {
    const auto [position, size] = place(control);
    return new wxTextCtrl(this, controlInfo[control].id, wxString(), position, size, style);
  };
  expandButton = button(kExpandControl);
  criterionEdit = edit(kCriterionControl, wxTE_READONLY);
  criteriaButton = button(kCriteriaControl);
  searchButton = button(kSearchControl);
  searchEdit = edit(kSearchTextControl, wxTE_PROCESS_ENTER);
  viewByButton = button(kViewByControl);
  sqlCommandsButton = button(kSqlCommandsControl);
  const auto [checkPosition, checkSize] = place(kViewByCheckControl);
  viewByCheck = new wxCheckBox(this, ids::kViewByCheck, controlInfo[kViewByCheckControl].caption,
                               checkPosition, wxSize(checkSize.x, -1));
  sqlEdit = edit(kSqlEditControl, wxTE_MULTILINE);
  runSqlButton = button(kRunSqlControl);

  const auto controls = Controls();
  for (int i = 0; i < kSearchControlCount; ++i) controls[i]->Show(controlInfo[i].visibleAtFirst);
  const DialogRect bar = DialogToPixels(kSearchBarRect);
  SetMinSize(FromDIP(wxSize(bar.width, bar.height)));
}

void VeltraneSearch::BindEvents() {
  Bind(wxEVT_BUTTON, &VeltraneSearch::OnCriteriaMenu, this, ids::kCriteriaButton);
  Bind(wxEVT_BUTTON, &VeltraneSearch::OnSearch, this, ids::kSearchButton);
  Bind(wxEVT_TEXT_ENTER, &VeltraneSearch::OnSearch, this, ids::kSearchEdit);
  Bind(wxEVT_BUTTON, &VeltraneSearch::OnRunSql, this, ids::kRunSqlButton);
  Bind(wxEVT_BUTTON, &VeltraneSearch::OnSqlCommands, this, ids::kSqlCommandsButton);
  Bind(wxEVT_BUTTON, &VeltraneSearch::OnViewBy, this, ids::kViewByButton);
  Bind(wxEVT_CHECKBOX, &VeltraneSearch::OnViewBySelectedForms, this, ids::kViewByCheck);
  Bind(wxEVT_BUTTON, &VeltraneSearch::OnExpandText, this, ids::kExpandButton);
  searchEdit->Bind(wxEVT_KILL_FOCUS, &VeltraneSearch::OnKillFocusSearchText, this);
  for (int command : AllCriterionCommands()) {
    Bind(wxEVT_MENU, &VeltraneSearch::OnCriterionCommand, this, command);
  }
}

std::array<wxWindow*, kSearchControlCount> VeltraneSearch::Controls() const {
  return {expandButton, criterionEdit,     criteriaButton, searchButton, searchEdit,
          viewByButton, sqlCommandsButton, viewByCheck,    sqlEdit,      runSqlButton};
}

CChildFrame* VeltraneSearch::Frame() const {
  return FindChildFrame(const_cast<VeltraneSearch*>(this));
}

void VeltraneSearch::OnInitialUpdate() {
  const auto now = static_cast<std::uint32_t>(std::time(nullptr));
  const std::string nowText = FormatTimestamp(false, now);
  for (ObjectType type : kCriteriaTypes) {
    m_criteria[type] = StartCriteria(type, now, nowText);
  }
  wxCommandEvent applyCheckBox;
  OnViewBySelectedForms(applyCheckBox);
  OnUpdate();
  SetButtonPictures();
}

void VeltraneSearch::SetButtonPictures() {
  const std::pair<wxButton*, int> pictures[] = {{criteriaButton, ids::kIconCriteria},
                                                {searchButton, ids::kIconSearch},
                                                {runSqlButton, ids::kIconSearch},
                                                {sqlCommandsButton, ids::kIconSqlCommands}};
  for (const auto& [target, icon] : pictures) {
    const wxBitmap picture = LoadEmbeddedBitmap("icon_" + std::to_string(icon) + ".png");
    if (!picture.IsOk()) continue;
    // The button keeps its place but grows to show the whole picture.
    const wxRect place = target->GetRect();
    target->SetBitmap(picture);
    const wxSize best = target->GetBestSize();
    const wxSize size(std::max(place.width, best.x), std::max(place.height, best.y));
    target->SetSize(place.x + (place.width - size.x) / 2, place.y + (place.height - size.y) / 2,
                    size.x, size.y);
  }
}

void VeltraneSearch::OnUpdate() {
  StoreSearchText();
  LayoutCurrentType();
}

void VeltraneSearch::LayoutCurrentType() {
  const ObjectType type = m_doc->currentType;
  const SearchCriteria* record = HasCriteria(type) ? &m_criteria[type] : nullptr;
  ApplyLayout(LayoutSearchBar(type, record, viewByCheck->GetValue()));
  m_shownType = type;
}

void VeltraneSearch::ApplyLayout(const SearchBarLayout& layout) {
  const auto controls = Controls();
  for (int i = 0; i < kSearchControlCount; ++i) {
    controls[i]->Show(layout.visible[i]);
    controls[i]->Enable(layout.enabled[i]);
  }
  if (layout.setsTexts) {
    criterionEdit->ChangeValue(ToWx(layout.criterionText));
    searchEdit->SetEditable(!layout.searchReadOnly);
    searchEdit->ChangeValue(ToWx(layout.searchText));
  }
  if (layout.focusSearchText) searchEdit->SetFocus();
}

void VeltraneSearch::StoreSearchText() {
  if (!HasCriteria(m_shownType)) return;
  SearchCriteria& record = m_criteria[m_shownType];
  record.criterion = FromWx(criterionEdit->GetValue());
  veltrane::StoreSearchText(record, m_shownType, FromWx(searchEdit->GetValue()));
}

}  // namespace veltrane
