/*
 * Checks that the menu type and refresh codes give their display names, and that a code without a
 * name, be it the gap at 5, a zero or a negative, gives an empty text.
 */
#include "loaders/menu_code_texts.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(MenuCodeTextsTest, TypeAndRefreshNames) {
  const std::pair<int, const char*> types[] = {
      {1, "Character"},       {2, "Search"}, {3, "File"}, {4, "SQL"}, {5, ""},
      {6, "Data Dictionary"}, {0, ""},       {7, ""},     {-1, ""}};
  for (const auto& [code, name] : types) EXPECT_EQ(MenuTypeName(code), name) << code;
  const std::pair<int, const char*> refreshes[] = {
      {1, "Connect"}, {2, "Open"}, {3, "Interval"}, {0, ""}, {4, ""}};
  for (const auto& [code, name] : refreshes) EXPECT_EQ(MenuRefreshName(code), name) << code;
}

}  // namespace
}  // namespace veltrane
