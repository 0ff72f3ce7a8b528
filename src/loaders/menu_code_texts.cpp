/*
 * Turns a menu's integer codes into display words; a code outside the switches, such as menu type
 * 5, gives an empty string, which callers can test for.
 */
#include "loaders/menu_code_texts.h"

namespace veltrane {

std::string MenuTypeName(int menuType) {
  switch (menuType) {
    case 1:
      return "Character";
    case 2:
      return "Search";
    case 3:
      return "File";
    case 4:
      return "SQL";
    case 6:
      return "Data Dictionary";
    default:
      return {};
  }
}

std::string MenuRefreshName(int refreshCode) {
  switch (refreshCode) {
    case 1:
      return "Connect";
    case 2:
      return "Open";
    case 3:
      return "Interval";
    default:
      return {};
  }
}

}  // namespace veltrane
