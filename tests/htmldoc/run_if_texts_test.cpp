/*
 * Compares the texts that RunIfTexts gives with texts worked out afresh for each case. One object
 * for active links and one for filters live through the whole table, so a form and qualification
 * asked again can be answered from what was kept. The filter texts are checked by a path of their
 * own: the qualification is encoded and then formatted for the form.
 */
#include "htmldoc/run_if_texts.h"

#include <gtest/gtest.h>

#include "arapi/ar_operations.h"
#include "common/ar/ar_access.h"
#include "details/active_link_details.h"
#include "support/html_sample_server.h"

namespace veltrane {
namespace {

class RunIfTextsTest : public testing::HtmlExportTest {
 protected:
  static arapi::ARQualifierStruct Qualifier(const std::string& form, const std::string& text) {
    arapi::ARControlStruct control = Control();
    arapi::ARQualifierStruct qualifier;
    arapi::ARStatusList status;
    // The text is parsed for the given form, since it names fields; a status entry fails the test,
    // but the qualifier is returned all the same.
    arapi::ARLoadARQualifierStruct(&control, form, nullptr, text, &qualifier, &status);
    EXPECT_TRUE(status.empty()) << text;
    return qualifier;
  }

  static std::string FilterText(const std::string& form, const arapi::ARQualifierStruct& q) {
    arapi::ARControlStruct control = Control();
    std::string encoded;
    arapi::ARStatusList status;
    arapi::AREncodeARQualifierStruct(&control, &q, &encoded, &status);
    return FormatFilterQualification(control, form, encoded);
  }
};

// A text kept for one form and qualification is the one the server gives each time: for the
// same qualification on another form (other field names), for another qualification on the
// same form, asked again, and for no form.
TEST_F(RunIfTextsTest, KeepsTheServersTextOfEachFormsQualification) {
  const arapi::ARQualifierStruct status = Qualifier(testing::kIncidentForm, "'Status' = \"New\"");
  const arapi::ARQualifierStruct markup =
      Qualifier(testing::kIncidentForm, "'Short Description' LIKE \"%<b>&%\" AND 'Status' > 1");
  // The order matters: the same qualification moves to another form, gives way to a different one
  // on the first form, and comes back on both after other texts were asked for.
  const struct {
    std::string form;
    const arapi::ARQualifierStruct* qualifier;
  } cases[] = {{testing::kIncidentForm, &status},
               {testing::kMarkupForm, &status},
               {testing::kIncidentForm, &markup},
               {testing::kIncidentForm, &status},
               {"", &markup},
               {testing::kMarkupForm, &status}};
  RunIfTexts activeLinks(Control(), RunIfTexts::Kind::ActiveLink);
  RunIfTexts filters(Control(), RunIfTexts::Kind::Filter);
  for (const auto& c : cases) {
    const std::string expected = RunIfText(Control(), c.form, *c.qualifier);
    EXPECT_EQ(activeLinks.Text(c.form, *c.qualifier), expected) << c.form;
    EXPECT_EQ(filters.Text(c.form, *c.qualifier), FilterText(c.form, *c.qualifier)) << c.form;
  }
  // Guards the comparisons above, which would also pass if both sides were empty or the same for
  // both qualifications.
  EXPECT_NE(activeLinks.Text(testing::kIncidentForm, status), "");
  EXPECT_NE(activeLinks.Text(testing::kIncidentForm, status),
            activeLinks.Text(testing::kIncidentForm, markup));
  EXPECT_TRUE(ui.statusLists.empty());
}

}  // namespace
}  // namespace veltrane
