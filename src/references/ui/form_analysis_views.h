#pragma once
// The two windows about what relates to a form: the objects directly attached to it
// (FormDirectlyRelated) and every object that refers to it (FormReferences). Both list nothing
// until "Load", which may be clicked again; "Close" closes every window of the kind; a line
// under the list says what could not be read or where a search stopped.

#include <string>
#include <vector>

#include "common/list/list_sorting.h"
#include "common/ui/document_windows.h"

class wxStaticText;

namespace veltrane {

class AnalysisList;

class FormAnalysisView : public VltView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}
  void OnInitialUpdate() override;

  /// Fills the list for the window's form and connection, as "Load" does.
  virtual void OnLoad() = 0;

  AnalysisList* List() const { return m_list; }
  /// The line under the list; empty when it shows nothing.
  std::string NoteText() const;

 protected:
  /// What each window of the kind shows.
  struct Shape {
    int listId;
    const char* label;  ///< the line beside "Load"; null for none
    std::vector<std::string> columns;
    const char* csvFileName;
    const char* templateName;
  };
  virtual Shape WindowShape() const = 0;
  /// The sort memory of the window kind.
  virtual SortState& KindSort() const = 0;
  /// Shows rows and the line under the list (hidden when note is empty).
  void ShowResult(const std::vector<std::vector<std::string>>& rows, const std::string& note);

 private:
  AnalysisList* m_list = nullptr;
  wxStaticText* m_note = nullptr;
};

class FormDirectlyRelated : public FormAnalysisView {
 public:
  void OnLoad() override;

 protected:
  Shape WindowShape() const override;
  SortState& KindSort() const override;

 private:
  wxDECLARE_DYNAMIC_CLASS(FormDirectlyRelated);
};

class FormReferences : public FormAnalysisView {
 public:
  void OnLoad() override;

 protected:
  Shape WindowShape() const override;
  SortState& KindSort() const override;

 private:
  wxDECLARE_DYNAMIC_CLASS(FormReferences);
};

}  // namespace veltrane
