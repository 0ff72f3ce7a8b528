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

// Blocks nest as deep as the limit and no deeper, whatever the depth of the text: the reader
// needs no stack for the depth, and the tree it leaves behind is never deeper than the limit.
TEST(TextTreeTest, BlocksNestUpToTheLimit) {
  auto nested = [](int depth, bool closed) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "begin form\n";
    if (closed) {
      for (int i = 0; i < depth; ++i) text += "end\n";
    }
    return text;
  };
  const int limit = static_cast<int>(kMaxBlockDepth);
  TextNode root;
  TextTreeError error;
  EXPECT_TRUE(ParseTextTree(nested(limit, true), &root, &error)) << error.reason;
  for (const bool closed : {true, false}) {
    for (const int depth : {limit + 1, 400000}) {
      EXPECT_FALSE(ParseTextTree(nested(depth, closed), &root, &error));
      EXPECT_EQ(error.line, limit + 1);
      EXPECT_NE(error.reason.find("nested deeper than"), std::string::npos) << error.reason;
    }
  }
}

// Trailing CRs end a line (also CR CR LF); a CR inside a line is refused, and a key quoted in a
// reason is cut and escaped.
TEST(TextTreeTest, CarriageReturnsAndLongKeys) {
  TextNode root;
  TextTreeError error;
  ASSERT_TRUE(ParseTextTree("begin form\r\r\n  name : A\r\r\nend\r\n", &root, &error));
  EXPECT_EQ(root.children.at(0).children.at(0).value, "A");
  EXPECT_FALSE(ParseTextTree("begin form\rname : A\rend\r", &root, &error));
  EXPECT_EQ(error.line, 1);
  EXPECT_NE(error.reason.find("carriage return"), std::string::npos);
  EXPECT_FALSE(ParseTextTree("begin " + std::string(1000000, 'k') + "\x01\n", &root, &error));
  EXPECT_LT(error.reason.size(), 200u);
}

}  // namespace
