/*
 * Holds the criteria controls above the result lists and swaps them when the document's current
 * type changes. Each type with criteria has its own record in m_criteria, while all of them share
 * the same edits. An update therefore first saves the edits into the record of the type still
 * shown, then lays the bar out from the record of the current type. Controls() gives the widgets
 * in the order of the control table, which the loops over visible and enabled flags rely on.
 * OnInitialUpdate has to fill the records before the first layout.
 */
#include "serverwindow/ui/search_bar.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "common/texts/time_texts.h"
#include "common/ui/embedded_images.h"
#include "common/ui/focus_later.h"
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
  auto button = [&](SearchControl control) {
    const SearchControlInfo& info = controlInfo[control];
    // A button with a picture hides its caption; the others show it.
    const long style = info.icon != 0 ? wxBU_EXACTFIT | wxBU_NOTEXT : wxBU_EXACTFIT;
    return new wxButton(this, info.id, info.caption, wxDefaultPosition, wxDefaultSize, style);
  };
  auto edit = [&](SearchControl control, long style) {
    return new wxTextCtrl(this, controlInfo[control].id, wxString(), wxDefaultPosition,
                          wxDefaultSize, style);
  };
  expandButton = button(kExpandControl);
  criterionEdit = edit(kCriterionControl, wxTE_READONLY);
  criteriaButton = button(kCriteriaControl);
  searchButton = button(kSearchControl);
  // Without wxTE_PROCESS_ENTER the edit would send no wxEVT_TEXT_ENTER, and Enter would not start
  // the search.
  searchEdit = edit(kSearchTextControl, wxTE_PROCESS_ENTER);
  viewByButton = button(kViewByControl);
  sqlCommandsButton = button(kSqlCommandsControl);
  viewByCheck = new wxCheckBox(this, ids::kViewByCheck, controlInfo[kViewByCheckControl].caption);
  sqlEdit = edit(kSqlEditControl, wxTE_MULTILINE);
  runSqlButton = button(kRunSqlControl);
  // The pictures are set before the sizers are built, so that the button sizes already include
  // them.
  SetButtonPictures();

  // The criterion box is as wide as the resource made it, or as its longest criterion.
  const DialogRect criterion = DialogToPixels(controlInfo[kCriterionControl].rect);
  const wxSize longest = criterionEdit->GetTextExtent(ToWx(LongestCriterionName()));
  // GetSizeFromTextSize adds the control's own borders to the text. If the resource gives 120
  // pixels and the longest criterion needs 140, the box becomes 140 wide.
  const int criterionWidth =
      std::max(FromDIP(criterion.width), criterionEdit->GetSizeFromTextSize(longest).x);
  // A height of -1 leaves the height to the control's best size.
  criterionEdit->SetMinSize(wxSize(criterionWidth, -1));
  searchEdit->SetMinSize(wxSize(FromDIP(120), -1));
  sqlEdit->SetMinSize(wxSize(FromDIP(120), -1));
  SetSizer(BuildSizers());
  // Tab goes through the controls as they stand: the View By line, then the criterion line;
  // the statement, then its buttons.
  const std::array<wxWindow*, kSearchControlCount> tabOrder = {
      viewByButton, viewByCheck, criterionEdit,     criteriaButton, searchEdit,
      searchButton, sqlEdit,     sqlCommandsButton, expandButton,   runSqlButton};
  // Tab order starts out as creation order, which differs from the order wanted. Each control is
  // moved behind its predecessor, so the chain has to be worked from the front: the check box
  // behind the View By button, then the criterion box behind the check box.
  for (std::size_t i = 1; i < tabOrder.size(); ++i) {
    tabOrder[i]->MoveAfterInTabOrder(tabOrder[i - 1]);
  }

  const auto controls = Controls();
  for (int i = 0; i < kSearchControlCount; ++i) controls[i]->Show(controlInfo[i].visibleAtFirst);
  Layout();
}

// The criteria in two lines (the View By controls above the criterion, its menu button, the
// search text and the search button); in their place for SQL Results the statement with its
// three buttons beside it. The layouts show one set, and hidden controls take no room.
wxSizer* VeltraneSearch::BuildSizers() {
  const int gap = FromDIP(4);
  const wxSizerFlags centred = wxSizerFlags().CentreVertical();
  auto* viewByLine = new wxBoxSizer(wxHORIZONTAL);
  viewByLine->Add(viewByButton, centred);
  viewByLine->Add(viewByCheck, wxSizerFlags(centred).Border(wxLEFT, 2 * gap));
  auto* criterionLine = new wxBoxSizer(wxHORIZONTAL);
  criterionLine->Add(criterionEdit, centred);
  criterionLine->Add(criteriaButton, wxSizerFlags(centred).Border(wxLEFT, gap / 2));
  // The search text is the only control here with a proportion, so it takes the width the line has
  // left over.
  criterionLine->Add(searchEdit, wxSizerFlags(1).CentreVertical().Border(wxLEFT, gap));
  criterionLine->Add(searchButton, wxSizerFlags(centred).Border(wxLEFT, gap));

  auto* sqlButtons = new wxBoxSizer(wxVERTICAL);
  for (wxButton* sqlButton : {expandButton, sqlCommandsButton, runSqlButton}) {
    sqlButtons->Add(sqlButton, wxSizerFlags().Expand());
  }
  auto* sqlLine = new wxBoxSizer(wxHORIZONTAL);
  sqlLine->Add(sqlEdit, wxSizerFlags(1).Expand());
  sqlLine->Add(sqlButtons, wxSizerFlags().Border(wxLEFT, gap));

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(viewByLine, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 2 * gap));
  sizer->Add(criterionLine, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 2 * gap));
  // Only this line has a proportion: extra height goes to the statement, while the two criteria
  // lines keep their own height.
  sizer->Add(sqlLine, wxSizerFlags(1).Expand().Border(wxALL, 2 * gap));
  return sizer;
}

// Finds the height that fits either set of controls, so the bar need not change its height when
// the type changes. It shows each set in turn, measures the sizer and keeps the larger result: 60
// and 110 give 110. Only visibility is touched, not texts or enabled states, and it is put back at
// the end.
int VeltraneSearch::RequiredHeight() {
  const auto controls = Controls();
  std::array<bool, kSearchControlCount> shown{};
  // The present visibility is saved first, because measuring overwrites it.
  for (int i = 0; i < kSearchControlCount; ++i) shown[i] = controls[i]->IsShown();
  int height = 0;
  for (ObjectType type : {ObjectType::ActiveLinks, ObjectType::SqlResults}) {
    const SearchCriteria* record = HasCriteria(type) ? &m_criteria[type] : nullptr;
    const SearchBarLayout layout = LayoutSearchBar(type, record, false);
    for (int i = 0; i < kSearchControlCount; ++i) controls[i]->Show(layout.visible[i]);
    // CalcMin leaves hidden controls out, so the flags must be set before it is called.
    height = std::max(height, GetSizer()->CalcMin().y);
  }
  for (int i = 0; i < kSearchControlCount; ++i) controls[i]->Show(shown[i]);
  return height;
}

void VeltraneSearch::BindEvents() {
  // Button, check box and Enter events travel up from the controls to this panel, so they are
  // bound here by id.
  Bind(wxEVT_BUTTON, &VeltraneSearch::OnCriteriaMenu, this, ids::kCriteriaButton);
  Bind(wxEVT_BUTTON, &VeltraneSearch::OnSearch, this, ids::kSearchButton);
  Bind(wxEVT_TEXT_ENTER, &VeltraneSearch::OnSearch, this, ids::kSearchEdit);
  Bind(wxEVT_BUTTON, &VeltraneSearch::OnRunSql, this, ids::kRunSqlButton);
  Bind(wxEVT_BUTTON, &VeltraneSearch::OnSqlCommands, this, ids::kSqlCommandsButton);
  Bind(wxEVT_BUTTON, &VeltraneSearch::OnViewBy, this, ids::kViewByButton);
  Bind(wxEVT_CHECKBOX, &VeltraneSearch::OnViewBySelectedForms, this, ids::kViewByCheck);
  Bind(wxEVT_BUTTON, &VeltraneSearch::OnExpandText, this, ids::kExpandButton);
  // Focus events do not travel up, so this handler sits on the edit itself, and the destructor has
  // to unbind it there.
  searchEdit->Bind(wxEVT_KILL_FOCUS, &VeltraneSearch::OnKillFocusSearchText, this);
  // All criterion commands share one handler.
  for (int command : AllCriterionCommands()) {
    Bind(wxEVT_MENU, &VeltraneSearch::OnCriterionCommand, this, command);
  }
}

// The order must match the SearchControl values, because the same index is used for this array,
// the control table and the layout's flags. A control out of place would be shown or hidden in
// another's stead.
std::array<wxWindow*, kSearchControlCount> VeltraneSearch::Controls() const {
  return {expandButton, criterionEdit,     criteriaButton, searchButton, searchEdit,
          viewByButton, sqlCommandsButton, viewByCheck,    sqlEdit,      runSqlButton};
}

CChildFrame* VeltraneSearch::Frame() const {
  return FindChildFrame(const_cast<VeltraneSearch*>(this));
}

void VeltraneSearch::OnInitialUpdate() {
  // One reading of the clock serves all types, so their starting criteria carry the same moment.
  const auto now = static_cast<std::uint32_t>(std::time(nullptr));
  const std::string nowText = FormatTimestamp(false, now);
  for (ObjectType type : kCriteriaTypes) {
    m_criteria[type] = StartCriteria(type, now, nowText);
  }
  // An empty event stands in for a click, so that the handler runs once with the check box as it
  // stands.
  wxCommandEvent applyCheckBox;
  OnViewBySelectedForms(applyCheckBox);
  OnUpdate();
}

void VeltraneSearch::SetButtonPictures() {
  const std::pair<wxButton*, int> pictures[] = {{criteriaButton, ids::kIconCriteria},
                                                {searchButton, ids::kIconSearch},
                                                {runSqlButton, ids::kIconSearch},
                                                {sqlCommandsButton, ids::kIconSqlCommands}};
  for (const auto& [target, icon] : pictures) {
    const wxBitmap picture = LoadEmbeddedBitmap("icon_" + std::to_string(icon) + ".png");
    // A picture that does not load leaves the button as it was created.
    if (picture.IsOk()) target->SetBitmap(picture);
  }
}

void VeltraneSearch::OnUpdate() {
  // Saving must come first: the layout overwrites the edits and moves m_shownType on. When the
  // user goes from Forms to Filters, the edits still hold the Forms text at this point.
  StoreSearchText();
  LayoutCurrentType();
}

void VeltraneSearch::LayoutCurrentType() {
  const ObjectType type = m_doc->currentType;
  // A type without criteria has no record, and the layout gets null for it.
  const SearchCriteria* record = HasCriteria(type) ? &m_criteria[type] : nullptr;
  ApplyLayout(LayoutSearchBar(type, record, viewByCheck->GetValue()));
  // From here on the edits belong to this type, and the next StoreSearchText saves them under it.
  m_shownType = type;
}

void VeltraneSearch::ApplyLayout(const SearchBarLayout& layout) {
  const auto controls = Controls();
  for (int i = 0; i < kSearchControlCount; ++i) {
    controls[i]->Show(layout.visible[i]);
    controls[i]->Enable(layout.enabled[i]);
  }
  // Without this flag both edits keep their text. ChangeValue sends no text event, so filling the
  // edits does not look like typing.
  if (layout.setsTexts) {
    criterionEdit->ChangeValue(ToWx(layout.criterionText));
    searchEdit->SetEditable(!layout.searchReadOnly);
    searchEdit->ChangeValue(ToWx(layout.searchText));
  }
  Layout();
  if (layout.focusSearchText) FocusLater(searchEdit);
}

void VeltraneSearch::StoreSearchText() {
  // For a shown type without criteria there is no record to save into.
  if (!HasCriteria(m_shownType)) return;
  SearchCriteria& record = m_criteria[m_shownType];
  record.criterion = FromWx(criterionEdit->GetValue());
  // The qualified name picks the namespace function; StoreSearchText alone would mean this method,
  // which takes no arguments.
  veltrane::StoreSearchText(record, m_shownType, FromWx(searchEdit->GetValue()));
}

}  // namespace veltrane
