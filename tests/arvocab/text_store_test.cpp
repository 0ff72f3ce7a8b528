#include "arvocab/text_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace arapi {
namespace {

// Texts of every length class, the empty one, one that just fills a block and ones longer than
// a block, many of them, so that the store spans blocks: each reads back as it was given, and
// none moves when more are added.
TEST(TextStore, EveryTextReadsBackAsGivenWhileTheStoreGrows) {
  TextStore store;
  std::vector<std::string> texts = {"",
                                    "Status",
                                    std::string(127, 'a'),
                                    std::string(128, 'b'),
                                    std::string(4094, 'c'),
                                    std::string(4095, 'd'),
                                    std::string(5000, 'e'),
                                    "\xc3\xa9t\xc3\xa9"};
  for (int i = 0; i < 3000; ++i) texts.push_back("Form " + std::to_string(i) + "'s field");
  std::vector<TextStore::Ref> refs;
  std::vector<std::string_view> views;
  for (const std::string& text : texts) {
    refs.push_back(store.Add(text.substr(0, text.size() / 3), text.substr(text.size() / 3)));
    views.push_back(store.View(refs.back()));
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(store.View(refs[i]), texts[i]) << i;
    ASSERT_LT(refs[i], TextStore::kNoText);
    EXPECT_EQ(views[i].data(), store.View(refs[i]).data()) << i;
  }
  EXPECT_LT(store.HeldBytes(), 2 * 100'000u);
  store.Clear();
  EXPECT_EQ(store.HeldBytes(), 0u);
  EXPECT_EQ(store.View(store.Add("again")), "again");
}

}  // namespace
}  // namespace arapi
