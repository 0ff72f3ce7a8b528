#pragma once
// The Fields Related to Menu window: the fields that use one menu, found once when the window
// opens.

#include <string>

#include "common/ui/document_windows.h"

class wxStaticText;

namespace veltrane {

class AnalysisList;

class MenuFields : public VltView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}
  /// Runs the search (FindMenuFields) and shows what it found.
  void OnInitialUpdate() override;

  AnalysisList* List() const { return m_list; }
  /// The line under the list; empty when it shows nothing.
  std::string NoteText() const;

 private:
  AnalysisList* m_list = nullptr;
  wxStaticText* m_note = nullptr;

  wxDECLARE_DYNAMIC_CLASS(MenuFields);
};

}  // namespace veltrane
