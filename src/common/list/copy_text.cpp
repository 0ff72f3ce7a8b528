/*
 * Holds one string for the process, built on the first call.
 */
#include "common/list/copy_text.h"

namespace veltrane {

std::string& CopyText() {
  static std::string text;
  return text;
}

}  // namespace veltrane
