#pragma once
// The Actions page: the names of the If actions and of the Else actions.

#include <wx/panel.h>

#include <string>
#include <vector>

namespace veltrane {

class ModelListCtrl;

class PPActions : public wxPanel {
 public:
  explicit PPActions(wxWindow* parent);

  /// Shows one row per action, in order, in each list.
  void ShowActions(const std::vector<std::string>& ifActions,
                   const std::vector<std::string>& elseActions);

  ModelListCtrl* IfList() const { return m_ifList; }
  ModelListCtrl* ElseList() const { return m_elseList; }

 private:
  ModelListCtrl* m_ifList;
  ModelListCtrl* m_elseList;
};

}  // namespace veltrane
