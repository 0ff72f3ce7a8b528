#include "htmldoc/form_field_names.h"

#include <gtest/gtest.h>

#include "htmldoc/workflow_texts.h"
#include "support/html_sample_server.h"

namespace veltrane {
namespace {

class FormFieldNamesTest : public testing::HtmlExportTest {};

// The names kept for an export are the names GetFieldName reads one by one, expected or not,
// asked for in any order and again, of forms with quotes, % and markup in their names, of no
// form and of a server that is gone.
TEST_F(FormFieldNamesTest, GivesTheNamesGetFieldNameReads) {
  struct Case {
    std::int32_t fieldId;
    std::string form;
    std::string name;
  };
  const Case cases[] = {
      {536870913, testing::kIncidentForm, "Go & <Search>"},
      {8, testing::kQuotedForm, "Short Description"},
      {8, testing::kMarkupForm, "Short Description"},
      {999, testing::kIncidentForm, ""},
      {8, "No Such Form", ""},
      {8, "", ""},
      {8, testing::kIncidentForm, "Short Description"},
      {536870913, testing::kIncidentForm, "Go & <Search>"},
  };
  for (const bool expected : {false, true}) {
    FormFieldNames names(Control());
    // Expected or not, and expected after the form's first read: the same names.
    if (expected) {
      for (const Case& c : cases) names.Expect(c.form, c.fieldId);
    }
    for (const Case& c : cases) {
      EXPECT_EQ(names.Name(c.form, c.fieldId), c.name) << c.form << " " << c.fieldId;
      EXPECT_EQ(names.Name(c.form, c.fieldId), GetFieldName(c.fieldId, c.form, Control(), {}));
      names.Expect(c.form, c.fieldId + 1);
    }
  }
  FormFieldNames gone(testing::ControlFor("gone", "Demo", "x"));
  EXPECT_EQ(gone.Name(testing::kIncidentForm, 8), "");
  EXPECT_TRUE(ui.statusLists.empty());
}

}  // namespace
}  // namespace veltrane
