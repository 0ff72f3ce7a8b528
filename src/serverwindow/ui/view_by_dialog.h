#pragma once
// "View By": the forms to which searches are restricted, picked from the server's forms.

#include <wx/dialog.h>

#include <string>
#include <vector>

#include "serverwindow/view_by.h"

class wxListCtrl;
class wxListEvent;

namespace veltrane {

/// What the dialog starts from: the server's forms (empty when they could not be read) and the
/// names chosen at the last OK.
struct ViewByInput {
  std::vector<FormRow> serverForms;
  std::vector<std::string> chosenNames;
};

class ViewBy : public wxDialog {
 public:
  ViewBy(wxWindow* parent, const ViewByInput& input);

  /// After wxID_OK: the clause and the forms of the View By list.
  const ViewByChoice& Choice() const { return m_choice; }
  const ViewByLists& Lists() const { return m_lists; }

  wxListCtrl* availableList = nullptr;  ///< 50394 "Available"
  wxListCtrl* viewByList = nullptr;     ///< 50396 "View By"

  void OnAddSelected(wxCommandEvent& event);
  void OnAddAll(wxCommandEvent& event);
  void OnRemoveSelected(wxCommandEvent& event);
  void OnRemoveAll(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);
  /// The choice of the View By list as OK takes it; false, after saying why, when the list
  /// cannot be taken (the dialog then stays open).
  bool AcceptChoice();

 private:
  wxListCtrl* NewList(int id);
  void Refill();
  void BindEvents();

  ViewByLists m_lists;
  ViewByChoice m_choice;
};

}  // namespace veltrane
