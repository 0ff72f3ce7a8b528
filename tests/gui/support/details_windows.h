#pragma once
// Finding and driving the details windows in GUI tests.

#include <gtest/gtest.h>
#include <wx/docview.h>

#include <vector>

#include "details/details_request.h"

namespace veltrane {
class DetailsView;
}

namespace veltrane::gui {

/// The open documents of the kind's details template, in their order.
std::vector<wxDocument*> DetailsDocumentsOf(DetailsKind kind);

/// Clicks a details window's "Close" and lets the closing happen.
void PressDetailsClose(DetailsView* view);

/// Closes every window before and after each test.
class WindowsClosedTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  static void CloseAll();
};

}  // namespace veltrane::gui
