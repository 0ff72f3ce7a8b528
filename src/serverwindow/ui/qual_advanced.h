#pragma once
// "Qualification": writes an AR System qualification for a form without typing field names.
// The form's fields on the left, the keywords on the right and the operator buttons below are
// each inserted at the caret of the qualification edit with the blanks they need.

#include <wx/dialog.h>

#include <string>

#include "arvocab/ar_types.h"
#include "common/list/list_model.h"

class wxFocusEvent;
class wxListEvent;
class wxStaticText;
class wxTextCtrl;

namespace veltrane {

class ModelListCtrl;

/// What the dialog is opened with.
struct QualificationRequest {
  arapi::ARControlStruct control;
  std::string primaryForm;     ///< the form whose fields are offered
  std::string fieldDelimiter;  ///< put around an inserted field name; empty for "$"
  std::string secondaryForm;   ///< empty: the right-hand list offers the keywords
  std::string qualification;   ///< the text to edit
};

class QualAdvanced : public wxDialog {
 public:
  QualAdvanced(wxWindow* parent, QualificationRequest request);

  /// After wxID_OK: the edited text.
  const std::string& Qualification() const { return m_request.qualification; }

  /// Inserts text in place of the selection the edit had when it last lost the focus, with a
  /// blank before and after as needed, and puts the caret after it (between the parentheses of
  /// "EXTERNAL()").
  void InsertAtCaret(const std::string& text);

  wxTextCtrl* qualificationEdit = nullptr;  ///< 1295
  ModelListCtrl* fieldList = nullptr;       ///< 50477 "Field Name"
  ModelListCtrl* keywordList = nullptr;     ///< 50478 "Keyword"
  wxStaticText* keywordLabel = nullptr;     ///< 1294 "Keywords:"

  /// "Add" under the field list (or a double click in it): each selected field, top to bottom,
  /// between two delimiters.
  void OnAddFieldCommand();
  /// "Add" under the keyword list (or a double click in it): each selected keyword.
  void OnAddValueCommand();
  /// What OK does before the dialog closes: the edit's text becomes the qualification.
  void AcceptQualification();
  void OnClickedOk(wxCommandEvent& event);

 private:
  void CreateControls();
  wxSizer* OperatorButtons();
  void BindEvents();
  void LoadFields();
  void OnInitDialog(wxInitDialogEvent& event);
  void OnKillFocusQualification(wxFocusEvent& event);

  QualificationRequest m_request;
  long m_selectionStart = 0;
  long m_selectionEnd = 0;
  ListModel m_fields;
  ListModel m_keywords;
};

}  // namespace veltrane
