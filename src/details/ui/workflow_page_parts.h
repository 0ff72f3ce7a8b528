#pragma once
// The parts the General pages of active links, filters and escalations share: the forms list,
// the "Enable" and "Execution Order:" row and the Run If group, built read-only, and how the
// forms are shown.

#include <string>
#include <vector>

class wxCheckBox;
class wxSizer;
class wxTextCtrl;
class wxWindow;

namespace veltrane {

class ModelListCtrl;

/// A forms list (column "Form Name", grid lines) of the page with the id.
ModelListCtrl* CreateFormsList(wxWindow* page, int id);

/// The control ids of the row BuildEnableOrderRow builds, those of the page's kind.
struct EnableOrderIds {
  int enable = 0;
  int order = 0;
  int forms = 0;
};

/// "Enable" (disabled) and "Execution Order:" (read-only) beside a forms list (CreateFormsList),
/// the top row of the active link's and the filter's General pages; sets enable, order and
/// forms and returns the row.
wxSizer* BuildEnableOrderRow(wxWindow* page, const EnableOrderIds& ids, wxCheckBox*& enable,
                             wxTextCtrl*& order, ModelListCtrl*& forms);

/// One row per form, in order, the column sized to its content.
void ShowForms(ModelListCtrl* list, const std::vector<std::string>& forms);

/// The "Run If :" group with its read-only multi-line edit (id 50190) into sizer, taking the
/// space left; returns the edit.
wxTextCtrl* AddRunIfGroup(wxWindow* page, wxSizer* sizer);

}  // namespace veltrane
