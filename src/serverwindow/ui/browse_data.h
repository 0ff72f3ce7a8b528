#pragma once
// The data browser window: a form's entries, searched with a typed or built qualification and
// timed. It opens from the Forms result list ("Browse Data") through a request naming the form.

#include <memory>

#include "common/ui/document_windows.h"
#include "details/ui/details_doc.h"

class wxButton;
class wxMenu;
class wxPanel;
class wxTextCtrl;

namespace veltrane {

class BrowseData;
class ModelListCtrl;

/// Titled with its request's title ("Browse Data for Form: [%s] on [%s]").
class BrowseDataDoc : public DetailsDoc {
 private:
  wxDECLARE_DYNAMIC_CLASS(BrowseDataDoc);
};

class BrowseDataView : public VltView {
 public:
  BrowseDataView();
  ~BrowseDataView() override;

  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC*) override {}
  /// Reads the request and builds the columns from the form's results list.
  void OnInitialUpdate() override;
  /// The qualification edit.
  wxWindow* InitialFocus() const override;

  /// The browser's rows and columns.
  BrowseData& Data() const { return *m_data; }

  wxTextCtrl* qualificationEdit = nullptr;  ///< 50189
  ModelListCtrl* entryList = nullptr;       ///< 50440
  wxTextCtrl* countLine = nullptr;          ///< 50441

  /// "Edit": the qualification builder over the typed text; OK puts its text in the edit.
  void OnEditQualification(wxCommandEvent& event);
  /// "Search": the entries the typed qualification matches.
  void OnSearch(wxCommandEvent& event);
  /// 50601: every row of the list into a CSV file ("SearchResults.csv").
  void OnExportCsv(wxCommandEvent& event);
  void OnSelectAll(wxCommandEvent& event);
  void OnCopyCell(wxCommandEvent& event);
  /// A right click on a cell: its text is what Copy copies; then the context menu.
  void OnRClickList(int row, int column);
  /// The context menu 50132.
  static wxMenu* NewContextMenu();

 private:
  wxPanel* BuildView(wxWindow* frame);
  void BindEvents(wxWindow* view);

  std::unique_ptr<BrowseData> m_data;
  wxPanel* m_panel = nullptr;

  wxDECLARE_DYNAMIC_CLASS(BrowseDataView);
};

}  // namespace veltrane
