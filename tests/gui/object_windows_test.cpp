// From the result lists of images, menus, fields, messages and notifications to their details
// windows, in a
// server window logged in to the demo server.

#include <wx/checkbox.h>
#include <wx/listctrl.h>

#include "app/ui/main_frame.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "details/ui/details_field_view.h"
#include "details/ui/details_image_view.h"
#include "details/ui/details_menu_view.h"
#include "details/ui/details_message_view.h"
#include "details/ui/details_notification_view.h"
#include "details/ui/pp_help.h"
#include "details/ui/pp_history.h"
#include "details/ui/pp_image.h"
#include "details/ui/pp_message.h"
#include "details/ui/pp_notification.h"
#include "details/ui/pp_permissions.h"
#include "details/ui/preview_rect.h"
#include "resources/ids.h"
#include "serverwindow/ui/child_frame.h"
#include "serverwindow/ui/veltrane_view.h"
#include "support/gui_testing.h"
#include "support/search_window.h"

namespace veltrane {
namespace {

// Takes rows of the result lists to their details windows: a search fills a list's model, a
// hand-made activation event on the matching row opens a details document, and the checks then
// read that document's view and pages. SearchAll must come before DoubleClick, which finds rows by
// cell text; the field test appends its own row instead. OnlyWindow fetches the view by kind, so
// it relies on no other details document of that kind being open. The expected texts and counts
// follow the demo server's data and must change along with it.
class ObjectWindowsTest : public gui::SearchWindowTest {
 protected:
  // Lists every object of the kind.
  void SearchAll(const std::string& item, ObjectType type) {
    Select(item, type);
    Criterion(ids::kCriterionAll);
    PressSearch();
  }

  // Double-clicks the row whose column holds the text, as the person does.
  void DoubleClick(ObjectType type, int column, const std::string& text) {
    // The row is looked up in the model, not in the control. The loop stops at the first match, so
    // a text found in several rows opens the topmost one.
    ListModel& model = Results(type);
    int row = -1;
    for (int r = 0; r < model.RowCount() && row < 0; ++r) {
      if (model.CellText(r, column) == text) row = r;
    }
    // A fatal assertion leaves only this helper, not the calling test. After a missing row the
    // test runs on to its own null check of the view.
    ASSERT_GE(row, 0) << text;
    ModelListCtrl* list = frame->ResultsView()->List(type);
    // No pointer is involved: the id, the event object and m_itemIndex stand in for what a real
    // double-click would deliver. ProcessWindowEvent runs the handlers before it returns.
    wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
    activated.SetEventObject(list);
    activated.m_itemIndex = row;
    list->ProcessWindowEvent(activated);
    gui::Settle();
  }

  // Gives null both when the number of open documents of the kind is not one and when the view has
  // another type, so the callers' one null check covers both.
  template <typename View>
  View* OnlyWindow(DetailsKind kind) {
    const std::vector<wxDocument*> docs = gui::DetailsDocumentsOf(kind);
    return docs.size() == 1 ? dynamic_cast<View*>(docs.front()->GetFirstView()) : nullptr;
  }

  // A missing control gives a text of its own, so a failed comparison tells it apart from an empty
  // field.
  static std::string TextOf(wxWindow* page, int id) {
    auto* edit = dynamic_cast<wxTextCtrl*>(page->FindWindow(id));
    return edit != nullptr ? FromWx(edit->GetValue()) : "(no control)";
  }
};

TEST_F(ObjectWindowsTest, AnImageOpensWithItsPreview) {
  SearchAll("Images", ObjectType::Images);
  EXPECT_EQ(CountPane(), "Images: 6");
  DoubleClick(ObjectType::Images, 0, "HD Logo");
  auto* view = OnlyWindow<DetailsImageView>(DetailsKind::Image);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(FromWx(view->GetDocument()->GetTitle()), "Image: [HD Logo] on [demo]");
  EXPECT_EQ(view->CurrentPage(), 0);
  EXPECT_EQ(view->ImagePage()->DescriptionText(),
            "The help desk's logo, shown on the console form.");
  CPreviewRect* preview = view->ImagePage()->Preview();
  // ScaledSize is an optional that is dereferenced below, so the test stops here if no size
  // arrives in time.
  ASSERT_TRUE(gui::WaitUntil([preview] { return preview->ScaledSize().has_value(); }));
  EXPECT_TRUE(preview->HasPicture());
  // The square logo fills the preview's height, or its width where that is the smaller side.
  const wxSize client = preview->GetClientSize();
  // A client area of 400 by 300, for example, must give a picture of 300 by 300.
  const int side = std::min(client.GetWidth(), client.GetHeight());
  EXPECT_EQ(*preview->ScaledSize(), (PixelSize{side, side}));
  // The preview takes the page's width and height below the description, whole within the
  // page, and the page whole within the window.
  gui::Settle();
  wxWindow* page = view->ImagePage();
  const wxRect area = preview->GetRect();
  const wxRect pageArea(page->GetClientSize());
  EXPECT_TRUE(pageArea.Contains(area))
      << "preview " << area.x << "," << area.y << " " << area.width << "x" << area.height;
  // Multiplying before dividing keeps the integer result close: a page 505 wide asks for at least
  // 454.
  EXPECT_GE(area.width, pageArea.width * 9 / 10);
  wxWindow* description = page->FindWindow(ids::kImageDescription);
  ASSERT_NE(description, nullptr);
  // GetBottom is the last row inside the rectangle. A description at y 10 with height 20 ends at
  // 29, so the preview may start at 30 but not at 29.
  EXPECT_GT(area.y, description->GetRect().GetBottom());
  EXPECT_GE(area.GetBottom(), pageArea.GetBottom() - page->FromDIP(10));
  // Page and frame have different parents, so they are compared in screen coordinates.
  EXPECT_TRUE(view->GetFrame()->GetScreenRect().Contains(page->GetScreenRect()));
  gui::Settle(300);
  gui::SaveScreenshot(gui::MainFrame(), "image_details");

  // Bytes that are no picture: the window opens, the preview stays empty.
  dynamic_cast<wxMDIChildFrame*>(frame)->Activate();
  gui::Settle();
  DoubleClick(ObjectType::Images, 0, "HD Broken Picture");
  // The logo's window is still open, so OnlyWindow would give null here. The test expects two
  // documents and takes the last one as the newly opened.
  const auto images = gui::DetailsDocumentsOf(DetailsKind::Image);
  ASSERT_EQ(images.size(), 2u);
  auto* broken = dynamic_cast<DetailsImageView*>(images.back()->GetFirstView());
  ASSERT_NE(broken, nullptr);
  EXPECT_FALSE(broken->ImagePage()->Preview()->HasPicture());
  EXPECT_EQ(broken->ImagePage()->DescriptionText(),
            "Bytes that are no picture: the preview stays empty.");
}

TEST_F(ObjectWindowsTest, AMenuOpensOnItsChangeHistory) {
  SearchAll("Menus", ObjectType::Menus);
  EXPECT_EQ(CountPane(), "Menus: 10");
  DoubleClick(ObjectType::Menus, 0, "HD Staff Menu");
  auto* view = OnlyWindow<DetailsMenuView>(DetailsKind::Menu);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->CurrentPage(), 0);
  EXPECT_EQ(view->NameText(), "HD Staff Menu");
  EXPECT_EQ(TextOf(view->HistoryPage(), ids::kHistoryLastChangedBy), "Support");
  // Only a part of the diary is looked for, so other entries around it do not matter.
  EXPECT_NE(TextOf(view->HistoryPage(), ids::kHistoryDiary).find("Li Wei joined the second line."),
            std::string::npos);
  // The help text is read without choosing its page first, so its control must be filled even
  // while another page is current.
  EXPECT_EQ(TextOf(view->HelpPage(), ids::kHelpText), "The help desk staff, by team.");
}

TEST_F(ObjectWindowsTest, AFieldOpensWithItsPermissions) {
  // The row a field search gives: name, id, ..., the form in column 7.
  Select("Fields", ObjectType::Fields);
  // No search runs here; the row goes straight into the model. The title checked below must name
  // both its first cell and its last.
  Results(ObjectType::Fields)
      .AppendRow({"Status", "7", "Selection", "Required", "", "", "", "HD Incident"});
  DoubleClick(ObjectType::Fields, 0, "Status");
  auto* view = OnlyWindow<DetailsFieldView>(DetailsKind::Field);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(FromWx(view->GetDocument()->GetTitle()),
            "Field: [Status] Form [HD Incident] on [demo]");
  EXPECT_EQ(view->CurrentPage(), 1);  // Change History, not the first item
  view->SelectTreeItem("Permissions");
  const ListModel& permissions = view->PermissionsPage()->List()->Model();
  // Fatal, because the checks below read row 1, the second row, which must exist.
  ASSERT_EQ(permissions.RowCount(), 2);
  EXPECT_EQ(permissions.CellText(1, 0), "Help Desk Staff");
  EXPECT_EQ(permissions.CellText(1, 3), "Change");
  auto* anyUser = dynamic_cast<wxCheckBox*>(
      view->PermissionsPage()->FindWindow(ids::kPermissionsAnyUserSubmit));
  ASSERT_NE(anyUser, nullptr);
  EXPECT_TRUE(anyUser->IsShown());
}

TEST_F(ObjectWindowsTest, AMessageOpensTheActionOfItsRow) {
  SearchAll("Messages", ObjectType::Messages);
  // Messages and notifications are looked up by column 1, unlike the kinds above, which use column
  // 0. The text found there comes back in the window's title.
  DoubleClick(ObjectType::Messages, 1, "HD:Incident Closed Read Only");  // Else action 1001
  auto* view = OnlyWindow<DetailsMessageView>(DetailsKind::Message);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(FromWx(view->GetDocument()->GetTitle()),
            "Message: [HD:Incident Closed Read Only] Action [2] on [demo]");
  EXPECT_EQ(view->MessagePage()->Text(), "The resolution can be edited.");
  EXPECT_EQ(view->MessagePage()->Number(), "10009");
  EXPECT_EQ(view->MessagePage()->TypeText(), "Note");
  EXPECT_TRUE(view->MessagePage()->PromptBar()->IsShown());
  // Shown and enabled are separate states in wxWidgets, so both are checked: the bar is visible
  // but takes no input.
  EXPECT_FALSE(view->MessagePage()->PromptBar()->IsEnabled());
  gui::Settle(200);
  gui::SaveScreenshot(gui::MainFrame(), "message_details");
}

TEST_F(ObjectWindowsTest, AFilterMessageHasTheFilterTypesAndNoPromptBar) {
  SearchAll("Messages", ObjectType::Messages);
  DoubleClick(ObjectType::Messages, 1, "HD:Incident Warn Due");
  auto* view = OnlyWindow<DetailsMessageView>(DetailsKind::Message);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(FromWx(view->GetDocument()->GetTitle()),
            "Message: [HD:Incident Warn Due] Action [1] on [demo]");
  EXPECT_EQ(view->MessagePage()->Text(), "The incident is past its due date.");
  EXPECT_EQ(view->MessagePage()->Number(), "10102");
  EXPECT_EQ(view->MessagePage()->TypeText(), "Warning");
  // The same page class hides the bar here, where the test above has it shown but disabled.
  EXPECT_FALSE(view->MessagePage()->PromptBar()->IsShown());
  EXPECT_EQ(view->NameText(), "HD:Incident Warn Due");
}

TEST_F(ObjectWindowsTest, ANotificationOpensTheNotifyActionOfItsRow) {
  SearchAll("Notifications", ObjectType::Notifications);
  DoubleClick(ObjectType::Notifications, 1, "HD:Close Resolved Tasks");  // escalation action 1
  auto* view = OnlyWindow<DetailsNotificationView>(DetailsKind::Notification);
  ASSERT_NE(view, nullptr);
  // Comparing the whole vector also fails on an extra item or a changed order.
  EXPECT_EQ(view->TreeItems(),
            (std::vector<std::string>{"General", "Change History", "Help Text"}));
  // The $Request ID$ keyword must appear as written, not replaced by a value.
  EXPECT_EQ(view->NotificationPage()->Text(),
            "The task $Request ID$ was closed with its incident.");
  EXPECT_EQ(TextOf(view->HelpPage(), ids::kHelpText),
            "Closes the tasks of resolved incidents once a day.");
  EXPECT_EQ(view->NameText(), "HD:Close Resolved Tasks");
  gui::Settle(200);
  gui::SaveScreenshot(gui::MainFrame(), "notification_details");
}

}  // namespace
}  // namespace veltrane
