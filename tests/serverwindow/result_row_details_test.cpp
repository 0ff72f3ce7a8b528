/*
 * Checks what a result row hands on when it is opened or browsed: the kind of details window, its
 * title and the keys that find the object again. A row's cells and its attached number are turned
 * into a request together with the server control, and no request comes back where there is no
 * row, no selection or no window for the type.
 */
#include "serverwindow/result_row_details.h"

#include <gtest/gtest.h>

#include "serverwindow/object_types.h"

namespace veltrane {
namespace {

arapi::ARControlStruct Control() {
  arapi::ARControlStruct control;
  arapi::SetControlText(control.server, "demo");
  return control;
}

TEST(ResultRowDetails, EachTypeOpensItsWindowWithTheRowsKeys) {
  struct Case {
    ObjectType type;
    DetailsKind kind;
    const char* title;
  };
  const Case cases[] = {
      {ObjectType::Forms, DetailsKind::Form, "Form: [c0] on [demo]"},
      {ObjectType::ActiveLinks, DetailsKind::ActiveLink, "Active Link: [c0] on [demo]"},
      {ObjectType::Filters, DetailsKind::Filter, "Filter: [c0] on [demo]"},
      {ObjectType::Escalations, DetailsKind::Escalation, "Escalation: [c0] on [demo]"},
      {ObjectType::ActiveLinkGuides, DetailsKind::ActiveLinkGuide,
       "Active Link Guide: [c0] on [demo]"},
      {ObjectType::FilterGuides, DetailsKind::FilterGuide, "Filter Guide: [c0] on [demo]"},
      {ObjectType::Applications, DetailsKind::Application, "Application: [c0] on [demo]"},
      {ObjectType::PackingLists, DetailsKind::PackingList, "Packing List: [c0] on [demo]"},
      {ObjectType::WebServices, DetailsKind::WebService, "Web Service: [c0] on [demo]"},
      {ObjectType::Menus, DetailsKind::Menu, "Menu: [c0] on [demo]"},
      {ObjectType::Fields, DetailsKind::Field, "Field: [c0] Form [c7] on [demo]"},
      {ObjectType::Images, DetailsKind::Image, "Image: [c0] on [demo]"},
      {ObjectType::Messages, DetailsKind::Message, "Message: [c1] Action [2] on [demo]"},
      {ObjectType::Notifications, DetailsKind::Notification,
       "Notification: [c1] Action [2] on [demo]"},
  };
  // Row 0 is there to catch a lookup that ignores the row argument. In row 1 each cell's text is
  // its column number, so an expected value such as c7 shows that the form name of a field comes
  // from column 7.
  ListModel list;
  list.AppendRow({"other"});
  list.AppendRow({"c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7"}, 1001);
  for (const Case& c : cases) {
    const auto details = DetailsForResultRow(c.type, list, 1, Control());
    // The assertion ends the test on a missing result, which is why the lookups after the loop can
    // read menus, fields and messages unchecked.
    ASSERT_TRUE(details.has_value()) << TypeNumber(c.type);
    EXPECT_EQ(details->kind, c.kind);
    EXPECT_EQ(details->request.title, c.title);
  }
  const auto menu = DetailsForResultRow(ObjectType::Menus, list, 1, Control());
  EXPECT_EQ(menu->request.objectKey, "c1");
  const auto field = DetailsForResultRow(ObjectType::Fields, list, 1, Control());
  EXPECT_EQ(field->request.objectKey, "c1");
  EXPECT_EQ(field->request.formName, "c7");
  const auto message = DetailsForResultRow(ObjectType::Messages, list, 1, Control());
  EXPECT_EQ(message->request.objectName, "c1");
  EXPECT_EQ(message->request.sourceKind, "c0");
  // The number attached to the row is passed on unchanged as 1001, while the title of the same row
  // shows Action [2].
  EXPECT_EQ(message->request.actionIndex, 1001);
}

TEST(ResultRowDetails, NoWindowForNoRowOrNoKind) {
  ListModel list;
  list.AppendRow({"a"});
  EXPECT_FALSE(DetailsForResultRow(ObjectType::ActiveLinks, list, -1, Control()).has_value());
  // The list has one row, so index 1 is just past its end.
  EXPECT_FALSE(DetailsForResultRow(ObjectType::ActiveLinks, list, 1, Control()).has_value());
  EXPECT_FALSE(DetailsForResultRow(ObjectType::SqlResults, list, 0, Control()).has_value());
  EXPECT_FALSE(DetailsForResultRow(ObjectType::None, list, 0, Control()).has_value());
}

TEST(ResultRowDetails, BrowseDataForTheLastSelectedForm) {
  ListModel forms;
  forms.AddColumn("Form");
  forms.AddColumn("ID");
  forms.AppendRow({"HD Incident", "3"});
  forms.AppendRow({"It's 100%", "7"});
  forms.AppendRow({"HD Task", "9"});
  const arapi::ARControlStruct control = Control();
  EXPECT_FALSE(BrowseDataRequest(forms, control).has_value());
  forms.SetSelected(0, true);
  forms.SetSelected(1, true);
  // Rows 0 and 1 are selected and row 2 is not, so the answer must be row 1: neither the first
  // selected row nor the last row of the list. Its name holds an apostrophe and a percent sign,
  // which have to reach the title unchanged.
  const auto request = BrowseDataRequest(forms, control);
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->objectName, "It's 100%");
  EXPECT_EQ(request->objectKey, "7");
  EXPECT_EQ(request->title, "Browse Data for Form: [It's 100%] on [demo]");
  EXPECT_STREQ(request->control.server, "demo");
}

}  // namespace
}  // namespace veltrane
