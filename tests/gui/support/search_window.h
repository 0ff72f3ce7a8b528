#pragma once
// A fixture for GUI tests of searches: a server window logged in to the demo server, with
// helpers that choose a tree item and a criterion, press the search button, send a result
// list's menu command and read the lists and the count pane.

#include <string>

#include "common/list/list_model.h"
#include "common/object_type.h"
#include "support/details_windows.h"

namespace veltrane {
class CChildFrame;
class CLeftView;
class CVeltraneDoc;
class VeltraneSearch;
}  // namespace veltrane

namespace veltrane::gui {

class SearchWindowTest : public WindowsClosedTest {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;

  /// Selects the tree item and waits until the document has its type.
  void Select(const std::string& item, ObjectType type);
  /// Chooses a criterion of the search bar (its menu command).
  void Criterion(int command);
  void PressSearch();
  /// A command of the result lists' context menus, as the menu sends it.
  void Command(int id);
  ListModel& Results(ObjectType type);
  /// The text of the count pane.
  std::string CountPane() const;
  /// Column 0 of every row of the type's list.
  std::vector<std::string> Names(ObjectType type);

  CVeltraneDoc* doc = nullptr;
  CLeftView* tree = nullptr;
  CChildFrame* frame = nullptr;
  VeltraneSearch* bar = nullptr;
};

}  // namespace veltrane::gui
