/*
 * Checks the three text conversions the pages rely on: escaping text for HTML, turning a page's
 * file name into a link, and making line ends uniform. Each is a plain function from string to
 * string, tested with pairs of input and result.
 */
#include "htmldoc/html_text.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(HtmlTextTest, EscapeHtmlMakesEveryTextReadAsItIs) {
  struct Case {
    std::string text;
    std::string escaped;
  };
  // EF BF BD is the UTF-8 replacement character. It appears once for each byte that cannot be
  // used: the cut sequence E2 82 gives two, the surrogate ED A0 80 three. The nul is appended as a
  // string because it would end a literal.
  const Case cases[] = {
      {"plain text", "plain text"},
      {"a < b > c & \"d\" 'e'", "a &lt; b &gt; c &amp; &quot;d&quot; 'e'"},
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"&amp; stays text", "&amp;amp; stays text"},
      {"tab\tline\nreturn\r", "tab\tline\nreturn\r"},
      {"bell\x07 and nul" + std::string(1, '\0'), "bell\xEF\xBF\xBD and nul\xEF\xBF\xBD"},
      {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"latin-1 caf\xE9", "latin-1 caf\xEF\xBF\xBD"},
      {"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeHtml(c.text), c.escaped) << c.text;
}

TEST(HtmlTextTest, PageHrefIsAUriReferenceToTheFile) {
  struct Case {
    std::string page;
    std::string href;
  };
  // A percent sign must itself be encoded, or it would be read as the start of an escape. The
  // accented letter is two bytes in UTF-8 and becomes two escapes.
  const Case cases[] = {
      {"~activelinks.html", "~activelinks.html"},
      {"al_HD3Console Clear.html", "al_HD3Console%20Clear.html"},
      {"al_100% & #1.html", "al_100%25%20%26%20%231.html"},
      {"al_a:b.html", "al_a%3Ab.html"},
      {"form_Caf\xC3\xA9.html", "form_Caf%C3%A9.html"},
      {"al_it's (x)+y=z.html", "al_it's%20(x)+y=z.html"},
  };
  for (const Case& c : cases) EXPECT_EQ(PageHref(c.page), c.href) << c.page;
}

TEST(HtmlTextTest, WithCrLfEndsEveryLineWithCrLfOnce) {
  // The line that already ends in CR LF must not gain a second CR.
  EXPECT_EQ(WithCrLf("a\nb\r\nc\n\n"), "a\r\nb\r\nc\r\n\r\n");
  EXPECT_EQ(WithCrLf("\nstart"), "\r\nstart");
  EXPECT_EQ(WithCrLf("no line end"), "no line end");
}

}  // namespace
}  // namespace veltrane
