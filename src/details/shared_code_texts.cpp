/*
 * Turns a group type code into its display word, with one word for all codes above 1.
 */
#include "details/shared_code_texts.h"

namespace veltrane {

std::string GroupTypeText(std::uint32_t groupType) {
  switch (groupType) {
    case 0:
      return "None";
    case 1:
      return "View";
    default:
      return "Change";
  }
}

}  // namespace veltrane
