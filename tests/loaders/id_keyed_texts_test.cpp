#include "loaders/id_keyed_texts.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

// Texts added in no order, negative and large ids among them, each found under its own id and
// number; the first text of a pair given twice wins, and pairs not added are not found.
TEST(IdKeyedTexts, FindsEachTextUnderItsIdAndNumber) {
  IdKeyedTexts texts;
  texts.Add(7, 536870913u, "Submit");
  texts.Add(-3, 1, "negative");
  texts.Add(7, 8, "Short Description");
  texts.Add(2147483647, 4294967295u, "last");
  texts.Add(7, 8, "given twice");
  texts.Add(1, 0, "first form");
  texts.Index();
  const struct {
    int id;
    std::uint32_t number;
    const char* text;  // null: none
  } cases[] = {{7, 536870913u, "Submit"},
               {7, 8, "Short Description"},
               {-3, 1, "negative"},
               {2147483647, 4294967295u, "last"},
               {1, 0, "first form"},
               {7, 9, nullptr},
               {8, 8, nullptr},
               {-3, 0, nullptr},
               {-2147483647 - 1, 0, nullptr}};
  for (const auto& c : cases) {
    const std::string* found = texts.Find(c.id, c.number);
    if (c.text == nullptr) {
      EXPECT_EQ(found, nullptr) << c.id << " " << c.number;
    } else {
      ASSERT_NE(found, nullptr) << c.id << " " << c.number;
      EXPECT_EQ(*found, c.text);
    }
  }
}

TEST(IdKeyedTexts, NothingIsFoundInAnEmptyTable) {
  IdKeyedTexts texts;
  texts.Index();
  EXPECT_EQ(texts.Find(0, 0), nullptr);
}

}  // namespace
}  // namespace veltrane
