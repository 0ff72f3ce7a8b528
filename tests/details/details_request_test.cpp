/*
 * Checks the requests that open details windows: their titles and the names, keys and control data
 * they carry. Three builders cover objects known by name, fields of a form, and single actions of
 * a workflow object. The title is put together from the kind, the name and the server, so the
 * cases compare it as a whole.
 */
#include "details/details_request.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

// Makes a control filled with a fixed user and password, so that the server name is the one part
// that varies between tests.
arapi::ARControlStruct Control(const std::string& server) {
  arapi::ARControlStruct control;
  arapi::SetControlText(control.user, "Demo");
  arapi::SetControlText(control.password, "secret");
  arapi::SetControlText(control.server, server);
  return control;
}

TEST(DetailsRequest, TitlesOfWindowsKeyedByName) {
  struct Case {
    DetailsKind kind;
    const char* expected;
  };
  const Case cases[] = {
      {DetailsKind::Form, "Form: [N] on [demo]"},
      {DetailsKind::ActiveLink, "Active Link: [N] on [demo]"},
      {DetailsKind::Filter, "Filter: [N] on [demo]"},
      {DetailsKind::Escalation, "Escalation: [N] on [demo]"},
      {DetailsKind::ActiveLinkGuide, "Active Link Guide: [N] on [demo]"},
      {DetailsKind::FilterGuide, "Filter Guide: [N] on [demo]"},
      {DetailsKind::Application, "Application: [N] on [demo]"},
      {DetailsKind::PackingList, "Packing List: [N] on [demo]"},
      {DetailsKind::WebService, "Web Service: [N] on [demo]"},
      {DetailsKind::Menu, "Menu: [N] on [demo]"},
      {DetailsKind::Image, "Image: [N] on [demo]"},
  };
  for (const Case& c : cases) {
    const DetailsRequest request = NamedDetailsRequest(c.kind, Control("demo"), "N");
    EXPECT_EQ(request.title, c.expected);
    EXPECT_EQ(request.objectName, "N");
    // The login data travels with the request, not just the server name that the title shows.
    EXPECT_EQ(std::string(request.control.password), "secret");
  }
  // The optional fourth argument becomes the key, next to the name.
  EXPECT_EQ(NamedDetailsRequest(DetailsKind::Menu, Control("s"), "M", "Search").objectKey,
            "Search");
}

TEST(DetailsRequest, NamesAreTakenAsTheyAre) {
  // Percent signs, backslashes, braces and brackets must reach the title unchanged, so a name may
  // never be used as a format pattern.
  const std::string odd = "It's 100% a/b \\ {} [x] Grüße";
  EXPECT_EQ(NamedDetailsRequest(DetailsKind::ActiveLink, Control("srv"), odd).title,
            "Active Link: [" + odd + "] on [srv]");
  // Long names have to appear in full; a title cut to a fixed length would fail here.
  const std::string longName(254, 'n');
  const std::string longServer(64, 's');
  EXPECT_EQ(NamedDetailsRequest(DetailsKind::Filter, Control(longServer), longName).title,
            "Filter: [" + longName + "] on [" + longServer + "]");
}

TEST(DetailsRequest, FieldTitleNamesTheForm) {
  const DetailsRequest request = FieldDetailsRequest(Control("demo"), "Status", "7", "HD:Ticket");
  EXPECT_EQ(request.title, "Field: [Status] Form [HD:Ticket] on [demo]");
  EXPECT_EQ(request.objectName, "Status");
  // The field's id travels as text in objectKey, while the title shows its name.
  EXPECT_EQ(request.objectKey, "7");
  EXPECT_EQ(request.formName, "HD:Ticket");
}

TEST(DetailsRequest, ActionTitlesNumberTheActionWithinItsOwnList) {
  struct Case {
    DetailsKind kind;
    int index;
    const char* expected;
  };
  // Indexes from 1000 on belong to a second list that counts from 1 again. Index 999 is therefore
  // Action [1000], 1000 is Action [1] and 1001 is Action [2].
  const Case cases[] = {
      {DetailsKind::Message, 0, "Message: [AL] Action [1] on [demo]"},
      {DetailsKind::Message, 1, "Message: [AL] Action [2] on [demo]"},
      {DetailsKind::Message, 999, "Message: [AL] Action [1000] on [demo]"},
      {DetailsKind::Message, 1000, "Message: [AL] Action [1] on [demo]"},
      {DetailsKind::Notification, 1001, "Notification: [AL] Action [2] on [demo]"},
      {DetailsKind::Notification, 0, "Notification: [AL] Action [1] on [demo]"},
  };
  for (const Case& c : cases) {
    const DetailsRequest request =
        ActionDetailsRequest(c.kind, Control("demo"), "AL", "Filter", c.index);
    EXPECT_EQ(request.title, c.expected);
    // The index is kept as it was given, for instance 1001, so the request still tells which list
    // the action came from although the title does not.
    EXPECT_EQ(request.actionIndex, c.index);
    EXPECT_EQ(request.sourceKind, "Filter");
  }
}

}  // namespace
}  // namespace veltrane
