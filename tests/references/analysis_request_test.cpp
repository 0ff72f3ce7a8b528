/*
 * Checks how a command on a result list becomes an analysis request, and how a request becomes a
 * window title. ResultRowRequest takes the command, the object type, the list and the connection,
 * and gives no request when no row is selected or the command is not an analysis. The titles and
 * the template lookup are plain functions compared with fixed text.
 */
#include "references/analysis_request.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/list/list_model.h"
#include "resources/ids.h"

namespace veltrane {
namespace {

// strcpy checks no length, so a name used here must fit its buffer together with the terminating
// zero.
arapi::ARControlStruct Control() {
  arapi::ARControlStruct control;
  std::strcpy(control.user, "Demo");
  std::strcpy(control.server, "demo");
  return control;
}

// One request carries all the names at once, which shows that each title picks only its own. The
// object type is left at its default for the first guide title, which then speaks of active links.
TEST(AnalysisRequest, Titles) {
  AnalysisRequest request;
  request.control = Control();
  request.formName = "HD Incident";
  request.menuName = "HD Staff Menu";
  request.guideName = "HD Triage Guide";
  EXPECT_EQ(DirectlyRelatedTitle(request), "Directly Related - HD Incident  [Demo] on [demo]");
  EXPECT_EQ(FormReferencesTitle(request), "Indirectly Related - HD Incident  [Demo] on [demo]");
  EXPECT_EQ(MenuFieldsTitle(request), "Fields Related to Menu [HD Staff Menu] on [demo]");
  EXPECT_EQ(RelatedWorkflowTitle(request),
            "Active Links attached to Active Link Guide [HD Triage Guide] on [demo]");
  // Only the type changes here, and both nouns in the title follow it.
  request.objectType = ObjectType::FilterGuides;
  EXPECT_EQ(RelatedWorkflowTitle(request),
            "Filters attached to Filter Guide [HD Triage Guide] on [demo]");
  request.objectType = ObjectType::PackingLists;
  EXPECT_FALSE(IsFilterGuideRequest(request));
}

TEST(AnalysisRequest, TheLastSelectedRowOfTheCommandsList) {
  ListModel list;
  list.AddColumn("Name");
  list.AppendRow({"first"});
  list.AppendRow({"second"});
  list.AppendRow({"third"});
  EXPECT_FALSE(ResultRowRequest(ids::kWorkflow, ObjectType::ActiveLinkGuides, list, Control()));
  list.SetSelected(0, true);
  // Rows 0 and 1 are now selected and row 2 is not, so "second" can only come from taking the last
  // selected row, neither the first selected nor the last of the list.
  list.SetSelected(1, true);

  const auto guide = ResultRowRequest(ids::kWorkflow, ObjectType::FilterGuides, list, Control());
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->guideName, "second");
  EXPECT_EQ(guide->objectType, ObjectType::FilterGuides);
  EXPECT_STREQ(guide->control.server, "demo");
  EXPECT_EQ(ResultRowRequest(ids::kRelatedFields, ObjectType::Menus, list, Control())->menuName,
            "second");
  // Both commands start from a form, so the name in the first column goes to formName.
  for (int command : {ids::kFormReferences, ids::kDirectlyRelated}) {
    EXPECT_EQ(ResultRowRequest(command, ObjectType::Forms, list, Control())->formName, "second");
  }
  // Copying a cell opens no analysis, so there is no request even though rows are selected.
  EXPECT_FALSE(ResultRowRequest(ids::kCopyCell, ObjectType::Forms, list, Control()));

  // The fields list: the field, its id and its form.
  ListModel fields;
  // Eight columns are needed because the request reads by position: the name from column 0, the id
  // from column 1 and the form from column 7.
  for (int column = 0; column < 8; ++column) fields.AddColumn("Column " + std::to_string(column));
  fields.AppendRow({"Status", "7", "", "", "", "", "", "HD Incident"});
  fields.AppendRow({"Short Description", "8", "", "", "", "", "", "HD Task"});
  EXPECT_FALSE(ResultRowRequest(ids::kFieldReferences, ObjectType::Fields, fields, Control()));
  fields.SetSelected(1, true);
  const auto field = ResultRowRequest(ids::kFieldReferences, ObjectType::Fields, fields, Control());
  ASSERT_TRUE(field);
  EXPECT_EQ(field->fieldName, "Short Description");
  EXPECT_EQ(field->fieldIdText, "8");
  EXPECT_EQ(field->fieldForm, "HD Task");
  EXPECT_STREQ(field->control.user, "Demo");
  EXPECT_STREQ(AnalysisTemplateOf(ids::kDirectlyRelated), kFormDirectlyRelatedTemplate);
  EXPECT_STREQ(AnalysisTemplateOf(ids::kWorkflow), kRelatedWorkflowTemplate);
  EXPECT_STREQ(AnalysisTemplateOf(ids::kFieldReferences), kFieldReferencesTemplate);
}

}  // namespace
}  // namespace veltrane
