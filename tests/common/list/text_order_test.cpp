#include "common/list/text_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "common/texts/text_compare.h"

namespace veltrane {
namespace {

// The order a stable sort by CompareTextIgnoringCase gives.
std::vector<std::uint32_t> ExpectedOrder(const std::vector<std::string>& texts) {
  std::vector<std::uint32_t> order(texts.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return CompareTextIgnoringCase(texts[a], texts[b]) < 0;
  });
  return order;
}

// count texts drawn in turn from names, each made distinct by a number when distinct is set.
std::vector<std::string> Texts(std::size_t count, const std::vector<std::string>& names,
                               bool distinct) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count; ++i) {
    std::string text = names[(i * 7) % names.size()];
    if (distinct) {
      text += ' ';
      text += std::to_string((i * 7919) % count);
    }
    texts.push_back(std::move(text));
  }
  return texts;
}

TEST(TextOrderTest, OrdersAsAStableSortIgnoringCase) {
  // Names that share long starts, differ only past twelve letters or only in case, hold
  // letters beyond ASCII and bytes that are no UTF-8.
  const std::vector<std::string> names = {
      "Status",           "status",          "STATUS",           "Short Description",
      "Short Descriptio", "Short Desc",      "Submitter",        "Émile",
      "émile",            "Zoë",             "zoe",              "",
      "Field 00009",      "Field 00010",     "Generated Form Name 1", "Generated Form Name 2",
      "a\xff",            "a\xfe" "b",       "Ärger",            "arger"};
  struct Case {
    const char* what;
    std::size_t count;
    bool distinct;
  };
  for (const Case& c : {Case{"a few", 40, false}, Case{"many, repeated", 5000, false},
                        Case{"many, distinct", 3000, true}, Case{"a long list", 20000, false}}) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> texts = Texts(c.count, names, c.distinct);
    const std::vector<std::uint32_t> order =
        TextOrder(texts.size(), [&](std::size_t i) { return std::string_view(texts[i]); });
    EXPECT_EQ(order, ExpectedOrder(texts));
  }
}

TEST(TextOrderTest, AnEmptyListHasNoOrder) {
  EXPECT_TRUE(TextOrder(0, [](std::size_t) { return std::string_view(); }).empty());
}

}  // namespace
}  // namespace veltrane
