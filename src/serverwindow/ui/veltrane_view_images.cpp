// The Images list's export of picture files.

#include "exports/image_export.h"
#include "serverwindow/ui/veltrane_doc.h"
#include "serverwindow/ui/veltrane_view.h"

namespace veltrane {

void CVeltraneView::OnExportImageFiles(wxCommandEvent&) {
  ExportImages(m_doc->resultLists[ObjectType::Images], m_doc->connection.control);
}

}  // namespace veltrane
