// The result lists' exports: CSV files of the selected rows and definition files of their
// objects.

#include "common/messages.h"
#include "exports/csv_export.h"
#include "exports/ui/export_def_dialog.h"
#include "serverwindow/result_exports.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"

namespace veltrane {

void CVeltraneView::OnExportCsv(wxCommandEvent&) {
  const ObjectType type = m_doc->currentType;
  if (type == ObjectType::None || !IsObjectType(type)) return;
  ExportResultsToCSV(m_doc->resultLists[type], CsvFileName(type));
}

void CVeltraneView::OnExportDefinitions(wxCommandEvent&) {
  const ObjectType type = m_doc->currentType;
  const std::optional<std::string> fileName = DefinitionFileName(type);
  if (!fileName) return;
  if (type == ObjectType::Forms) {
    const Answer answer = AskYesNoCancel(kIncludeRelatedQuestion);
    if (answer == Answer::Cancel) return;
    if (answer == Answer::Yes) {
      ExportFormsWithRelated();
      return;
    }
  }
  ExportDef dialog(nullptr, SelectedDefinitionPairs(type, m_doc->resultLists[type]), *fileName,
                   m_doc->connection.control);
  dialog.ShowModal();
}

void CVeltraneView::ExportFormsWithRelated() {
  // No hourglass: a statement that fails shows its "Status List" dialog on the way.
  const DefinitionPairs pairs =
      FormsWithRelatedPairs(m_doc->resultLists[ObjectType::Forms], m_doc->connection);
  ExportDef dialog(nullptr, pairs, kFormsAndRelatedFileName, m_doc->connection.control);
  dialog.ShowModal();
}

}  // namespace veltrane
