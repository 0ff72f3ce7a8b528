/*
 * Reads an image with one get call and returns either the window's contents or, after a failure,
 * the call's messages alone.
 */
#include "details/image_details.h"

#include "arapi/ar_operations.h"
#include "details/active_link_details.h"

namespace veltrane {

ImageDetails LoadImageDetails(arapi::ARControlStruct control, const std::string& name) {
  arapi::ARImageDataStruct content;
  std::string imageType;
  std::string description;
  ChangeRecord change;
  arapi::ARStatusList status;
  const int result = arapi::ARGetImage(&control, name, &content, &imageType, &change.timestamp,
                                       nullptr, &description, &change.help, &change.owner,
                                       &change.lastChanged, &change.diary, nullptr, &status);
  ImageDetails details;
  // Results below AR_RETURN_ERROR, a warning among them, count as success, and their messages are
  // not kept. On failure the outputs are ignored, so nothing half-read reaches the window.
  if (result >= static_cast<int>(arapi::AR_RETURN_ERROR)) {
    details.getStatus = std::move(status);
    return details;
  }
  details.bytes = std::move(content.bytes);
  details.imageType = std::move(imageType);
  details.description = HelpTextForEdit(description);
  details.history = HistoryTextsOf(control, change);
  details.help = HelpTextForEdit(change.help);
  return details;
}

}  // namespace veltrane
