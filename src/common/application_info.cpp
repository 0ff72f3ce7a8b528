/*
 * Joins the application title and a window title with " - "; an empty window title adds no
 * separator.
 */
#include "common/application_info.h"

namespace veltrane {

std::string MainFrameTitle(const std::string& activeWindowTitle) {
  if (activeWindowTitle.empty()) return kAppTitle;
  return std::string(kAppTitle) + " - " + activeWindowTitle;
}

}  // namespace veltrane
