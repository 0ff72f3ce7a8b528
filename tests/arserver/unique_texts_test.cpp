#include "arserver/unique_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arserver/field_answer_table.h"

namespace arserver {
namespace {

// Enough texts and answers that both tables grow many times: each text keeps its first number,
// and each answer is found under its own form and key only.
TEST(UniqueTexts, ATextKeepsItsNumberAndAnAnswerItsKeyWhileBothGrow) {
  UniqueTexts texts;
  FieldAnswerTable answers;
  std::vector<UniqueTexts::Ref> refs;
  for (int i = 0; i < 5000; ++i) {
    refs.push_back(texts.Intern("Form " + std::to_string(i)));
    answers.Kept(refs.back(), 7, i, 0);
    answers.Kept(refs.back(), static_cast<std::uint32_t>(i), 1, 2).second = 3;
  }
  EXPECT_EQ(texts.Intern(""), texts.Intern(std::string()));
  for (int i = 0; i < 5000; ++i) {
    ASSERT_EQ(texts.Intern("Form " + std::to_string(i)), refs[i]);
    ASSERT_EQ(texts.View(refs[i]), "Form " + std::to_string(i));
    const auto* status = answers.Find(refs[i], 7);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->first, static_cast<std::uint32_t>(i));
    EXPECT_EQ(status->second, i == 7 ? 3u : 0u);
    const auto* own = answers.Find(refs[i], static_cast<std::uint32_t>(i));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->second, 3u);
  }
  EXPECT_EQ(answers.Find(refs[1], 8), nullptr);
  answers.Clear();
  texts.Clear();
  EXPECT_EQ(answers.Find(refs[1], 7), nullptr);
  EXPECT_EQ(texts.View(texts.Intern("again")), "again");
}

}  // namespace
}  // namespace arserver
