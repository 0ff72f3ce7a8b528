#pragma once
// The search bar of a server window: for the object type chosen in the tree one criterion at a
// time (its name, the criteria menu, the search text, the search button and the View By
// controls); for SQL Results the SQL statement and its buttons.

#include <wx/panel.h>

#include <array>

#include "serverwindow/object_types.h"
#include "serverwindow/search_criteria.h"
#include "serverwindow/search_layout.h"
#include "serverwindow/search_routes.h"

class wxButton;
class wxCheckBox;
class wxSizer;
class wxTextCtrl;

namespace veltrane {

class CChildFrame;
class CVeltraneDoc;

class VeltraneSearch : public wxPanel {
 public:
  VeltraneSearch(wxWindow* parent, CVeltraneDoc* doc);
  ~VeltraneSearch() override;

  /// The start records (criterion "All", Modified Since now), the View By check box applied,
  /// the layout of the current type.
  void OnInitialUpdate();
  /// Lays the bar out for the document's current type.
  void OnUpdate();
  /// The height the bar needs for its tallest layout.
  int RequiredHeight();

  /// The criteria record of a type 0 to 13.
  SearchCriteria& Criteria(ObjectType objectType) { return m_criteria[objectType]; }

  // The controls, in binding order.
  wxButton* expandButton = nullptr;
  wxTextCtrl* criterionEdit = nullptr;
  wxButton* criteriaButton = nullptr;
  wxButton* searchButton = nullptr;
  wxTextCtrl* searchEdit = nullptr;
  wxButton* viewByButton = nullptr;
  wxButton* sqlCommandsButton = nullptr;
  wxCheckBox* viewByCheck = nullptr;
  wxTextCtrl* sqlEdit = nullptr;
  wxButton* runSqlButton = nullptr;

  // Commands (search_bar_commands.cpp).
  void OnSearch(wxCommandEvent& event);
  void OnRunSql(wxCommandEvent& event);
  void OnSqlCommands(wxCommandEvent& event);
  void OnViewBy(wxCommandEvent& event);
  void OnViewBySelectedForms(wxCommandEvent& event);
  void OnExpandText(wxCommandEvent& event);
  /// Writes the count of the current type's list into the window's count pane.
  void UpdateStatusCount();
  /// After a search of the type: sizes its list's columns (types 1 to 13) and writes the count
  /// pane, or that the search failed.
  void FinishSearch(ObjectType objectType, const SearchOutcome& outcome);

  // The criteria (search_bar_criteria.cpp).
  void OnCriteriaMenu(wxCommandEvent& event);
  void OnCriterionCommand(wxCommandEvent& event);
  void OnKillFocusSearchText(wxFocusEvent& event);

 private:
  void CreateControls();
  wxSizer* BuildSizers();
  void BindEvents();
  std::array<wxWindow*, kSearchControlCount> Controls() const;
  void LayoutCurrentType();
  void ApplyLayout(const SearchBarLayout& layout);
  void SetButtonPictures();
  /// Keeps the search text in the record of the type whose criteria show.
  void StoreSearchText();
  CChildFrame* Frame() const;

  CVeltraneDoc* m_doc;
  ByType<SearchCriteria, kCriteriaTypeCount> m_criteria;
  ObjectType m_shownType = ObjectType::None;  // the type whose layout shows
};

}  // namespace veltrane
