/*
 * Checks which details window a row of a workflow page opens: the page's kind picks the
 * DetailsKind and the title, and a kind without a window gives no value.
 */
#include "details/workflow_rows.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(WorkflowRowOpening, ThePagesKindDecidesTheWindow) {
  arapi::ARControlStruct control;
  arapi::SetControlText(control.server, "demo");
  struct Case {
    std::string kind;
    std::optional<DetailsKind> opens;
    std::string title;
  };
  const std::vector<Case> cases = {
      {"Active Link", DetailsKind::ActiveLink, "Active Link: [A] on [demo]"},
      {"Filter", DetailsKind::Filter, "Filter: [A] on [demo]"},
      {"Escalation", DetailsKind::Escalation, "Escalation: [A] on [demo]"},
      {"Active Link Guide", DetailsKind::ActiveLinkGuide, "Active Link Guide: [A] on [demo]"},
      {"Filter Guide", DetailsKind::FilterGuide, "Filter Guide: [A] on [demo]"},
      {"Field", DetailsKind::Field, "Field: [A] Form [HD Task] on [demo]"},
      {"Cross Reference", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    // Cell 0 is the name shown in the title. The form name is passed for every kind, but of these
    // titles just the one for Field shows it.
    const auto opening = WorkflowRowOpening(c.kind, "HD Task", {"A", "536870913"}, control);
    ASSERT_EQ(opening.has_value(), c.opens.has_value()) << c.kind;
    if (!opening) continue;
    EXPECT_EQ(opening->kind, *c.opens) << c.kind;
    EXPECT_EQ(opening->request.title, c.title);
  }
  const auto field = WorkflowRowOpening("Field", "HD Task", {"Status", "7", "Selection"}, control);
  ASSERT_TRUE(field.has_value());
  // A field is looked up by the ID in cell 1, not by its name in cell 0.
  EXPECT_EQ(field->request.objectKey, "7");
  EXPECT_EQ(field->request.formName, "HD Task");
  // A row without cells has no name to open, even for a known kind.
  EXPECT_FALSE(WorkflowRowOpening("Active Link", "HD Task", {}, control).has_value());
}

}  // namespace
}  // namespace veltrane
