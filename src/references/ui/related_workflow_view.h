#pragma once
// The guide workflow window: the workflow a guide holds, in the guide's order, above the
// workflow that calls it. Both are read once when the window opens; the upper list sorts,
// copies and exports to CSV and definition files, the lower one only shows.

#include <string>

#include "common/ui/document_windows.h"

class wxStaticText;

namespace veltrane {

class AnalysisList;

class RelatedWorkflow : public VltView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}
  /// Reads both lists (LoadGuideWorkflow) and shows them.
  void OnInitialUpdate() override;

  AnalysisList* InGuideList() const { return m_inGuide; }
  AnalysisList* CallingList() const { return m_calling; }
  /// The line under the lists; empty when it shows nothing.
  std::string NoteText() const;

 private:
  wxPanel* BuildPanel(wxWindow* frame, bool filterGuide);
  void OnExportDefinitions();

  AnalysisList* m_inGuide = nullptr;
  AnalysisList* m_calling = nullptr;
  wxStaticText* m_note = nullptr;

  wxDECLARE_DYNAMIC_CLASS(RelatedWorkflow);
};

}  // namespace veltrane
