#include "details/ui/details_image_view.h"

#include "common/texts/status_list_text.h"
#include "common/ui_port.h"
#include "details/image_details.h"
#include "details/ui/pp_image.h"

namespace veltrane {

wxIMPLEMENT_DYNAMIC_CLASS(DetailsImageView, wxView);

void DetailsImageView::CreatePages() {
  AddPage(m_image = new PPImage(PageParent()));
  AddHistoryAndHelpPages();
}

bool DetailsImageView::LoadObject() {
  ImageDetails details;
  {
    BusyCursor busy;
    details = LoadImageDetails(Request().control, Request().objectName);
  }
  // The window still opens, with empty pages, but says why they are empty.
  if (!details.getStatus.empty()) ShowStatusList(details.getStatus, "ARGetImage");
  InsertTreeItems();
  CreatePages();
  // The first page is shown before the preview is filled, so that the picture is scaled to
  // the size it is seen at.
  ShowFirstPageAndName();
  m_image->ShowImage(details);
  ShowHistoryAndHelp(details.history, details.help);
  return true;
}

}  // namespace veltrane
