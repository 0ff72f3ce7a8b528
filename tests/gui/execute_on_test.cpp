// The Execute On search dialogs hand back what their boxes give.

#include <wx/checkbox.h>

#include "app/ui/main_frame.h"
#include "common/ui/wx_string.h"
#include "resources/ids.h"
#include "serverwindow/ui/execute_on_dialogs.h"
#include "support/gui_testing.h"

// Checks what the ticked boxes of the two search dialogs turn into: a mask and two field flags for
// ExecuteMask, one mask for Opset. The Ask functions give a value after OK and an empty optional
// after a cancel. Expected-modal hooks answer the dialogs, except in one test that runs a real
// modal loop and ends it with the Search button.
VELTRANE_EXPECT_MODAL(veltrane::ExecuteMask);
VELTRANE_EXPECT_MODAL(veltrane::Opset);

namespace veltrane {
namespace {

// ASSERT_NE leaves only this helper, so after a wrong id the calling test goes on, already failed.
// SetValue sends no checkbox event.
void Check(wxWindow* dialog, int id) {
  auto* box = wxDynamicCast(dialog->FindWindow(id), wxCheckBox);
  ASSERT_NE(box, nullptr) << id;
  box->SetValue(true);
}

class ExecuteOnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gui::StartWithoutLogin());
    wxDocManager::GetDocumentManager()->CloseDocuments(true);
    gui::Settle();
  }
};

TEST_F(ExecuteOnTest, ExecuteMaskHandsOverTheFlagsOfItsBoxes) {
  std::optional<ExecuteMaskChoice> choice;
  wxTEST_DIALOG(choice = AskExecuteMask(nullptr),
                wxExpectModal<ExecuteMask>(0, [](ExecuteMask* dialog) {
                  EXPECT_EQ(FromWx(dialog->GetTitle()), "Execute On");
                  Check(dialog, ids::kExecButtonMenuItem);
                  Check(dialog, ids::kExecHoverOnField);
                  Check(dialog, ids::kExecSubmit);
                  return wxID_OK;
                }));
  ASSERT_TRUE(choice.has_value());
  // The boxes' bits add up in one mask, here 16777221.
  EXPECT_EQ(*choice, (ExecuteMaskChoice{1 + 4 + 16777216, 10, 10}));

  wxTEST_DIALOG(choice = AskExecuteMask(nullptr), wxExpectModal<ExecuteMask>(wxID_OK));
  // OK with nothing ticked still gives a value, unlike a cancel.
  EXPECT_EQ(choice, ExecuteMaskChoice{});

  wxTEST_DIALOG(choice = AskExecuteMask(nullptr), wxExpectModal<ExecuteMask>(wxID_CANCEL));
  EXPECT_FALSE(choice.has_value());
}

TEST_F(ExecuteOnTest, SearchButtonStoresTheValuesAndClosesWithOk) {
  ExecuteMask dialog(gui::MainFrame());
  EXPECT_EQ(FromWx(dialog.FindWindow(ids::kExecHoverOnLabel)->GetLabel()), "Hover On label");
  Check(&dialog, ids::kExecHoverOnLabel);
  Check(&dialog, ids::kExecDisplay);
  // Queued before ShowModal, which blocks until the dialog ends; the click then runs inside the
  // modal loop.
  dialog.CallAfter([&dialog] {
    wxCommandEvent click(wxEVT_BUTTON, ids::kExecuteMaskSearch);
    click.SetEventObject(dialog.FindWindow(ids::kExecuteMaskSearch));
    dialog.ProcessWindowEvent(click);
  });
  gui::AllowRealModalDialogs realModal;
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(dialog.executeMask, 4194304 + 16);
  // The two flags are independent: these boxes leave this one at 0 while the other becomes 10.
  EXPECT_EQ(dialog.controlFieldFlag, 0);
  EXPECT_EQ(dialog.focusFieldFlag, 10);
}

TEST_F(ExecuteOnTest, OpsetHandsOverTheOperationMask) {
  std::optional<std::int32_t> mask;
  wxTEST_DIALOG(mask = AskOperationMask(nullptr), wxExpectModal<Opset>(0, [](Opset* dialog) {
                  Check(dialog, ids::kOpSubmit);
                  Check(dialog, ids::kOpMerge);
                  return wxID_OK;
                }));
  // Two boxes, two bits: 4 + 16.
  EXPECT_EQ(mask, 20);
  wxTEST_DIALOG(mask = AskOperationMask(nullptr), wxExpectModal<Opset>(wxID_CANCEL));
  EXPECT_FALSE(mask.has_value());
}

}  // namespace
}  // namespace veltrane
