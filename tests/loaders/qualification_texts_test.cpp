#include "loaders/qualification_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace veltrane {
namespace {

// Formats a pair once, as the server would, and counts the calls.
struct CountingFormat {
  int* calls;
  std::string text;
  std::string operator()() const {
    ++*calls;
    return text;
  }
};

TEST(QualificationTexts, FormatsEachFormAndQualificationOnce) {
  QualificationTexts texts;
  int calls = 0;
  EXPECT_EQ(texts.Get("Form", "1\\4\\1\\7\\", CountingFormat{&calls, "'Status' = 1"}),
            "'Status' = 1");
  EXPECT_EQ(texts.Get("Form", "1\\4\\1\\7\\", CountingFormat{&calls, "asked again"}),
            "'Status' = 1");
  EXPECT_EQ(calls, 1);
}

// The form and the qualification are kept apart: texts that only join to the same characters
// are different pairs, and an empty qualification is a pair of its own.
TEST(QualificationTexts, PairsThatJoinToTheSameTextAreDifferent) {
  QualificationTexts texts;
  int calls = 0;
  EXPECT_EQ(texts.Get("ab", "c", CountingFormat{&calls, "first"}), "first");
  EXPECT_EQ(texts.Get("a", "bc", CountingFormat{&calls, "second"}), "second");
  EXPECT_EQ(texts.Get("abc", "", CountingFormat{&calls, "third"}), "third");
  EXPECT_EQ(texts.Get("", "abc", CountingFormat{&calls, "fourth"}), "fourth");
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(texts.Get("ab", "c", CountingFormat{&calls, "again"}), "first");
  EXPECT_EQ(calls, 4);
}

// Many pairs, past every growth of the table, each found again with its own text.
TEST(QualificationTexts, KeepsEveryTextAsTheTableGrows) {
  QualificationTexts texts;
  int calls = 0;
  constexpr int kPairs = 5000;
  for (int i = 0; i < kPairs; ++i) {
    const std::string form = "Form " + std::to_string(i % 97);
    texts.Get(form, std::to_string(i), CountingFormat{&calls, form + "/" + std::to_string(i)});
  }
  for (int i = 0; i < kPairs; ++i) {
    const std::string form = "Form " + std::to_string(i % 97);
    ASSERT_EQ(texts.Get(form, std::to_string(i), CountingFormat{&calls, "asked again"}),
              form + "/" + std::to_string(i));
  }
  EXPECT_EQ(calls, kPairs);
}

}  // namespace
}  // namespace veltrane
