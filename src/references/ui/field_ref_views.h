#pragma once
// The Field References window: its document (the field it searches for, the checklist, the
// hits and the results list), the checklist pane with its Search button and the results pane.

#include <wx/docview.h>
#include <wx/panel.h>

#include <string>

#include "common/list/list_model.h"
#include "common/ui/document_windows.h"
#include "references/field_ref_hits.h"
#include "references/field_ref_window.h"

class wxButton;
class wxMenu;
class wxStaticText;

namespace veltrane {

class ModelListCtrl;

class FieldRefDoc : public wxDocument {
 public:
  FieldRefDoc();
  /// Wipes the password of the request's control record.
  ~FieldRefDoc() override;

  /// The field the window opens for; set before the document's new-document step.
  void SetRequest(AnalysisRequest request) { m_request = std::move(request); }
  const AnalysisRequest& Request() const { return m_request; }

  /// The framework's new document, titled "Find References to Field [..] on [..]".
  bool OnNewDocument() override;

  ListModel& Checklist() { return m_checklist; }
  ListModel& Results() { return m_results; }
  const FieldRefHits& Hits() const { return m_hits; }

  /// Runs a search over the ticked rows, lists the hits and says how many there are.
  void Search();

 private:
  AnalysisRequest m_request;
  ListModel m_checklist;
  ListModel m_results;
  FieldRefHits m_hits;

  wxDECLARE_DYNAMIC_CLASS(FieldRefDoc);
};

/// The results pane: the hits, sortable on every column; a double click opens the hit's details
/// window; a right click offers the exports (CSV and definition files), Select All and Copy.
class FieldRefView : public wxPanel {
 public:
  FieldRefView(wxWindow* parent, FieldRefDoc& doc);

  ModelListCtrl* List() const { return m_list; }
  /// The context menu a right click on a cell shows; null on an empty list.
  wxMenu* NewContextMenu(int row, int column);
  /// Opens the details window of the row's object.
  void OpenRow(int row);
  /// Writes the selected rows to a CSV file the person chooses ("FieldReferenceResults.csv").
  void OnExportCSV();
  /// The Export to Definition File dialog with the objects of the selected rows.
  void OnExportDefinitions();

 private:
  void OnRightClick(wxMouseEvent& event);

  FieldRefDoc& m_doc;
  ModelListCtrl* m_list;
};

/// The view of the window: it builds the frame with the checklist pane above the results pane.
class FieldRefOptionsView : public VltView {
 public:
  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}
  void OnInitialUpdate() override;
  wxWindow* InitialFocus() const override;

  ModelListCtrl* Checklist() const { return m_checklist; }
  FieldRefView* Results() const { return m_results; }
  wxButton* SearchButton() const { return m_search; }

  /// The checklist's context menu: Check All, Check None, Search (greyed while no row is
  /// highlighted).
  wxMenu* NewChecklistMenu();
  /// The Search command: the search, then the list of hits and the count.
  void OnSearch();

 private:
  wxWindow* BuildOptions(wxWindow* parent);
  FieldRefDoc& Doc() const;

  ModelListCtrl* m_checklist = nullptr;
  wxButton* m_search = nullptr;
  FieldRefView* m_results = nullptr;

  wxDECLARE_DYNAMIC_CLASS(FieldRefOptionsView);
};

/// Opens a new Field References window for the request (every command opens a new window).
void OpenFieldReferences(const AnalysisRequest& request);

}  // namespace veltrane
