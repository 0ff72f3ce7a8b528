#pragma once
// The parts the General pages of filters and escalations share: the forms list and the Run If
// group, built read-only, and how the forms are shown.

#include <string>
#include <vector>

class wxSizer;
class wxTextCtrl;
class wxWindow;

namespace veltrane {

class ModelListCtrl;

/// A forms list (column "Form Name", grid lines) of the page with the id.
ModelListCtrl* CreateFormsList(wxWindow* page, int id);

/// One row per form, in order, the column sized to its content.
void ShowForms(ModelListCtrl* list, const std::vector<std::string>& forms);

/// The "Run If :" group with its read-only multi-line edit (id 50190) into sizer, taking the
/// space left; returns the edit.
wxTextCtrl* AddRunIfGroup(wxWindow* page, wxSizer* sizer);

}  // namespace veltrane
