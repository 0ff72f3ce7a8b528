#include "loaders/filter_code_texts.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(FilterCodeTextsTest, ExecuteOnReadsFromServiceDownToGetEntry) {
  const std::pair<std::uint32_t, std::string> cases[] = {
      {0, "None"},
      {1, "Get Entry"},
      {6, "Submit, Modify"},
      {24, "Merge, Delete"},
      {64, "Service"},
      {65, "Service, Get Entry"},
      {95, "Service, Merge, Delete, Submit, Modify, Get Entry"},
      // 32 names no operation: the subtraction rule reads it as Merge and what is left over.
      {32, "Merge, Delete, Submit, Modify, Get Entry"},
      {0xFFFFFFFFu, "Service, Merge, Delete, Submit, Modify, Get Entry"},
  };
  for (const auto& [mask, text] : cases) EXPECT_EQ(FilterExecuteOnText(mask), text) << mask;
}

}  // namespace
}  // namespace veltrane
