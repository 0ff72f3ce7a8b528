#include "arserver/text_tree.h"

#include <gtest/gtest.h>

namespace {

using namespace arserver;

TEST(TextTreeTest, ReadsLinesBlocksAndLineNumbers) {
  TextNode root;
  TextTreeError error;
  ASSERT_TRUE(
      ParseTextTree("# header\r\nbegin form\r\n  name : A: b \\n\r\n\r\n  begin view\n"
                    "    id : 1\n  end\nend\n",
                    &root, &error));
  ASSERT_EQ(root.children.size(), 1u);
  const auto& form = root.children[0];
  EXPECT_EQ(form.key, "form");
  EXPECT_EQ(form.line, 2);
  ASSERT_EQ(form.children.size(), 2u);
  EXPECT_EQ(form.children[0].value, "A: b \n");
  EXPECT_EQ(form.children[1].children.at(0).line, 6);
}

TEST(TextTreeTest, EscapesKeepEveryValueOnItsLine) {
  const std::string value =
      "a\\b\nc\rd\te\x01"
      "f\xC3\xA9 ";
  std::string back;
  ASSERT_TRUE(UnescapeTextValue(EscapeTextValue(value), &back));
  EXPECT_EQ(back, value);
  EXPECT_EQ(EscapeTextValue(value).find('\n'), std::string::npos);
}

struct Malformed {
  const char* text;
  int line;
};

class MalformedTextTreeTest : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedTextTreeTest, IsRefusedWithItsLine) {
  TextNode root;
  TextTreeError error;
  EXPECT_FALSE(ParseTextTree(GetParam().text, &root, &error));
  EXPECT_EQ(error.line, GetParam().line);
  EXPECT_FALSE(error.reason.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedTextTreeTest,
                         ::testing::Values(Malformed{"begin form\nname : x\n", 1},
                                           Malformed{"begin form\nend\nend\n", 3},
                                           Malformed{"begin form\njust words\nend\n", 2},
                                           Malformed{"begin form\n : no key\nend\n", 2},
                                           Malformed{"begin form\nname : bad \\q\nend\n", 2},
                                           Malformed{"begin form\nname : cut \\x4\nend\n", 2}));

}  // namespace
