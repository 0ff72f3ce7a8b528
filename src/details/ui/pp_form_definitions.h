#pragma once
// The pages of what a join, view or vendor form is built on. Everything is read-only.

#include <wx/panel.h>

#include "arvocab/ar_definitions.h"
#include "details/form_pages.h"

class wxChoice;
class wxFlexGridSizer;
class wxTextCtrl;

namespace veltrane {

/// A page of labelled read-only edits, one under the other.
class DefinitionPage : public wxPanel {
 public:
  explicit DefinitionPage(wxWindow* parent);

 protected:
  /// Adds a labelled edit of that id (multiLine: taking the rest of the page).
  wxTextCtrl* AddEdit(const char* label, int id, bool multiLine = false);
  /// Adds a labelled disabled choice of those texts.
  wxChoice* AddChoice(const char* label, int id, const std::vector<std::string>& choices);

 private:
  wxFlexGridSizer* m_fields;
};

/// The Join Information page.
class PPJoin : public DefinitionPage {
 public:
  explicit PPJoin(wxWindow* parent);
  void ShowJoin(const JoinInformation& join);

 private:
  wxTextCtrl* m_primary;
  wxTextCtrl* m_secondary;
  wxChoice* m_joinType;
  wxTextCtrl* m_criteria;
};

/// The View Information page.
class PPView : public DefinitionPage {
 public:
  explicit PPView(wxWindow* parent);
  void ShowView(const arapi::ARViewSchema& view);

 private:
  wxTextCtrl* m_tableName;
  wxTextCtrl* m_keyField;
};

/// The Vendor Information page ("Maximum Vendor Temp Tables:" stays empty).
class PPVendor : public DefinitionPage {
 public:
  explicit PPVendor(wxWindow* parent);
  void ShowVendor(const arapi::ARVendorSchema& vendor);

 private:
  wxTextCtrl* m_vendorName;
  wxTextCtrl* m_tableName;
};

}  // namespace veltrane
