#pragma once
// The General pages of the container windows: the label and the description (applications,
// packing lists, web services), and with the owning forms below them (guides).

#include <wx/panel.h>

#include <string>

#include "details/text_table.h"

class wxTextCtrl;

namespace veltrane {

class ModelListCtrl;

/// The General page of an application, packing list or web service.
class PPContainerOther : public wxPanel {
 public:
  explicit PPContainerOther(wxWindow* parent) : PPContainerOther(parent, false) {}
  void ShowLabelAndDescription(const std::string& label, const std::string& description);

 protected:
  /// The page with the label and description inside an untitled group box when grouped.
  PPContainerOther(wxWindow* parent, bool grouped);

 private:
  wxTextCtrl* m_label;
  wxTextCtrl* m_description;
};

/// The General page of a guide: label, description and the forms that own the guide.
class PPContainer : public PPContainerOther {
 public:
  explicit PPContainer(wxWindow* parent);
  void ShowForms(const TextTable& forms);
  ModelListCtrl* FormsList() const { return m_forms; }

 private:
  ModelListCtrl* m_forms;
};

}  // namespace veltrane
