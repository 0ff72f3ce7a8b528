// The list control over a list model: many rows, sorting on a header click, hidden columns,
// selection and check marks kept in the model, the context menu from the keyboard.

#include <gtk/gtk.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

#include "common/list/list_helpers.h"
#include "common/list/list_model.h"
#include "common/ui/model_list_ctrl.h"
#include "common/ui/wx_string.h"
#include "support/gui_testing.h"

namespace veltrane {
namespace {

constexpr int kRows = 25000;

class ListControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gui::StartWithoutLogin());
    m_frame = new wxFrame(nullptr, wxID_ANY, "List", wxPoint(950, 50), wxSize(700, 500));
    // Beside the main frame: without a window manager it may cover a newer window.
    m_model.AddColumn("Name", 220);
    m_model.AddColumn("Number", 100);
    m_model.AddColumn("Secret", 120);
    m_model.AddColumn("Notes", 150);
    m_list = new ModelListCtrl(m_frame, wxID_ANY, &m_model);
    m_list->EnableSorting({kSortText, kSortInteger, kSortText, kSortText});
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_list, wxSizerFlags(1).Expand());
    m_frame->SetSizer(sizer);
    m_frame->Show();
    ASSERT_TRUE(gui::WaitUntil([this] { return m_list->IsShownOnScreen(); }));
    gui::Settle();
  }

  void TearDown() override {
    m_frame->Destroy();
    gui::Settle(50);
  }

  void Fill(int rows) {
    ListModel::Batch batch(m_model);
    for (int i = 0; i < rows; ++i) {
      const int scrambled = static_cast<int>(static_cast<unsigned>(i) * 7919u % 100003u);
      m_model.InsertSorted({"Object " + std::to_string(scrambled), std::to_string(scrambled % 977),
                            "hidden", "row " + std::to_string(i)},
                           i);
    }
  }

  // The list's column header: its other window than the item area.
  wxWindow* Header() const {
    for (wxWindow* child : m_list->GetChildren()) {
      if (child != m_list->ItemArea()) return child;
    }
    return nullptr;
  }

  // The point of a header column's middle, in the header's coordinates.
  wxPoint HeaderPoint(int column) const {
    return {m_model.ColumnLeft(column) + m_model.ShownWidth(column) / 2, 5};
  }

  // The point of a cell's middle, in the item area's coordinates.
  wxPoint CellPoint(int row, int column) const {
    const wxRect cell = m_list->CellRect(row, column);
    return {cell.x + cell.width / 2, cell.y + cell.height / 2};
  }

  // Clicks at point of window (its coordinates) once the window has the pointer there.
  void Click(wxWindow* window, const wxPoint& point, int modifiers = 0) {
    ASSERT_TRUE(gui::MovePointerOnto(window, point));
    wxUIActionSimulator simulator;
    if (modifiers != 0) simulator.KeyDown(WXK_SHIFT);
    simulator.MouseClick();
    if (modifiers != 0) simulator.KeyUp(WXK_SHIFT);
    gui::Settle(30);
  }
  void ClickHeader(int column) { Click(Header(), HeaderPoint(column)); }
  void ClickCell(int row, int column, int modifiers = 0) {
    Click(m_list->ItemArea(), CellPoint(row, column), modifiers);
  }

  wxFrame* m_frame = nullptr;
  ListModel m_model;
  ModelListCtrl* m_list = nullptr;
};

TEST_F(ListControlTest, ShowsManyRowsFromTheModel) {
  Fill(kRows);
  EXPECT_EQ(m_list->GetItemCount(), kRows);
  EXPECT_EQ(FromWx(m_list->GetItemText(0, 0)), m_model.CellText(0, 0));
  EXPECT_EQ(FromWx(m_list->GetItemText(kRows - 1, 3)), m_model.CellText(kRows - 1, 3));
  m_list->EnsureVisible(kRows - 1);
  gui::Settle();
  gui::SaveScreenshot(m_frame, "list_control");
  m_model.DeleteAllRows();
  EXPECT_EQ(m_list->GetItemCount(), 0);
}

TEST_F(ListControlTest, HeaderClickSortsAndASecondClickReverses) {
  Fill(300);
  m_model.SetSelected(5, true);
  const std::int64_t selectedData = m_model.ItemData(5);
  ClickHeader(1);
  ASSERT_TRUE(gui::WaitUntil([this] { return m_model.CellText(0, 1) == "0"; }));
  for (int row = 1; row < m_model.RowCount(); ++row) {
    ASSERT_LE(std::stoi(std::string(m_model.CellText(row - 1, 1))),
              std::stoi(std::string(m_model.CellText(row, 1))));
  }
  // The selection went with its row, in the model and on the screen.
  ASSERT_EQ(m_model.SelectedRows().size(), 1u);
  const int selected = m_model.SelectedRows().front();
  EXPECT_EQ(m_model.ItemData(selected), selectedData);
  EXPECT_EQ(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), selected);

  gui::Settle(600);  // not a double click
  ClickHeader(1);
  ASSERT_TRUE(gui::WaitUntil([this] { return m_model.CellText(0, 1) != "0"; }));
  EXPECT_GE(std::stoi(std::string(m_model.CellText(0, 1))),
            std::stoi(std::string(m_model.CellText(1, 1))));
  EXPECT_EQ(FromWx(m_list->GetItemText(0, 1)), m_model.CellText(0, 1));
}

// The widget's column c shows which caption (empty past its last column).
std::vector<std::string> WidgetCaptions(ModelListCtrl* list) {
  std::vector<std::string> captions;
  for (int c = 0; c < list->GetColumnCount(); ++c) {
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(c, item);
    captions.push_back(FromWx(item.GetText()));
  }
  return captions;
}

// A hidden column is not drawn at all: no slivers of its texts, no second grid line. A column
// dragged as narrow as the widget lets it go is hidden the same way, and left out of exports.
TEST_F(ListControlTest, HiddenColumnsAreNotDrawn) {
  Fill(20);
  m_model.SetColumnHidden(2, true);
  EXPECT_EQ(WidgetCaptions(m_list), (std::vector<std::string>{"Name", "Number", "Notes"}));
  EXPECT_EQ(FromWx(m_list->GetItemText(4, 2)), m_model.CellText(4, 3));
  m_model.SetColumnWidth(2, 300);  // a hidden column stays hidden
  EXPECT_EQ(m_list->GetColumnCount(), 3);

  // Dragging the divider after "Number" all the way to the left.
  const wxPoint onDivider(m_model.ColumnLeft(2) - 1, 5);
  ASSERT_TRUE(gui::MovePointerOnto(Header(), onDivider));
  const wxPoint divider = Header()->ClientToScreen(onDivider);
  wxUIActionSimulator simulator;
  simulator.MouseDown();
  gui::Settle(30);
  simulator.MouseMove(divider - wxPoint(m_model.ShownWidth(1) + 40, 0));
  gui::Settle(30);
  simulator.MouseUp();
  ASSERT_TRUE(gui::WaitUntil([this] { return !m_model.IsColumnShown(1); }))
      << m_model.Column(1).width;
  EXPECT_LE(m_model.Column(1).width, kNarrowestShownColumn);
  EXPECT_EQ(WidgetCaptions(m_list), (std::vector<std::string>{"Name", "Notes"}));
  EXPECT_EQ(m_model.ColumnAt(m_model.ColumnLeft(3)), 3);
  // The column that took the dragged one's place keeps its own width.
  gui::Settle(200);
  EXPECT_EQ(m_list->GetColumnWidth(1), 150);
  EXPECT_EQ(m_model.ShownWidth(3), 150);
  gui::SaveScreenshot(m_frame, "list_control_hidden_columns");

  m_model.SetColumnHidden(2, false);
  m_model.SetColumnWidth(1, 100);
  EXPECT_EQ(WidgetCaptions(m_list),
            (std::vector<std::string>{"Name", "Number", "Secret", "Notes"}));
  EXPECT_EQ(m_list->GetColumnWidth(2), 300);

  // With every column hidden the list shows its rows without columns.
  for (int c = 0; c < m_model.ColumnCount(); ++c) m_model.SetColumnHidden(c, true);
  gui::Settle(50);
  EXPECT_EQ(m_list->GetColumnCount(), 0);
}

// A cell of several lines shows on one line, each break a mark; a cell of 1,536 characters
// does not push the other columns out of view. The model keeps the texts as they are.
TEST_F(ListControlTest, LongAndMultiLineCellsStayOnOneLineAndInView) {
  m_model.AppendRow({"first\r\nsecond\nthird", "1", "x", "y"});
  m_model.AppendRow({std::string(1536, 'w'), "2", "x", "y"});
  m_list->AutoSizeColumns(-1);
  EXPECT_EQ(FromWx(m_list->GetItemText(0, 0)), "first\u00b6second\u00b6third");
  EXPECT_EQ(m_model.CellText(0, 0), "first\r\nsecond\nthird");
  EXPECT_EQ(m_list->GetColumnWidth(0), m_list->FromDIP(kWidestFittedColumn));
  EXPECT_LT(m_model.ColumnLeft(2), m_list->GetClientSize().x);
  gui::Settle(100);
  gui::SaveScreenshot(m_frame, "list_control_long_cells");
}

TEST_F(ListControlTest, ClicksSelectRowsInTheModelAndTheModelSelectsOnScreen) {
  Fill(30);
  ClickCell(2, 0);
  ASSERT_TRUE(gui::WaitUntil([this] { return m_model.SelectedRows() == std::vector<int>{2}; }));
  EXPECT_EQ(m_model.FocusedRow(), 2);
  gui::Settle(600);  // not a double click
  ClickCell(6, 3, WXK_SHIFT);
  ASSERT_TRUE(gui::WaitUntil([this] { return m_model.SelectedCount() == 5; }));
  EXPECT_EQ(m_model.SelectedRows(), (std::vector<int>{2, 3, 4, 5, 6}));

  m_model.SetAllSelected(true);
  EXPECT_EQ(m_list->GetSelectedItemCount(), 30);
  m_model.SetAllSelected(false);
  m_model.SetSelected(7, true);
  EXPECT_EQ(m_list->GetSelectedItemCount(), 1);
  EXPECT_EQ(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 7);
}

TEST_F(ListControlTest, CheckBoxesAreTheModelsCheckMarks) {
  Fill(10);
  m_list->ShowCheckBoxes();
  m_model.SetChecked(1, true);
  EXPECT_TRUE(m_list->IsItemChecked(1));
  // A click on the box of row 3 ticks it.
  const wxRect cell = m_list->CellRect(3, 0);
  Click(m_list->ItemArea(), wxPoint(cell.x + 10, cell.y + cell.height / 2));
  ASSERT_TRUE(gui::WaitUntil([this] { return m_model.IsChecked(3); }));
  EXPECT_TRUE(m_list->IsItemChecked(3));
  gui::Settle(600);  // not a double click
  Click(m_list->ItemArea(), wxPoint(cell.x + 10, cell.y + cell.height / 2));
  ASSERT_TRUE(gui::WaitUntil([this] { return !m_model.IsChecked(3); }));
  EXPECT_EQ(m_model.CheckedCount(), 1);

  // Space ticks and clears the focused row, as a click on its box does.
  gui::Settle(600);  // not a double click
  ClickCell(5, 1);
  ASSERT_TRUE(gui::WaitUntil([this] { return m_model.FocusedRow() == 5; }));
  wxUIActionSimulator simulator;
  simulator.Char(' ');
  ASSERT_TRUE(gui::WaitUntil([this] { return m_model.IsChecked(5); }));
  EXPECT_TRUE(m_list->IsItemChecked(5));
  simulator.Char(' ');
  ASSERT_TRUE(gui::WaitUntil([this] { return !m_model.IsChecked(5); }));
  EXPECT_EQ(m_model.SelectedRows(), std::vector<int>{5});
}

TEST_F(ListControlTest, CellAtFindsRowAndColumnUnderThePoint) {
  Fill(10);
  const wxRect cell = m_list->CellRect(4, 3);
  const ListCell hit = m_list->CellAt(wxPoint(cell.x + 3, cell.y + 2));
  EXPECT_EQ(hit.row, 4);
  EXPECT_EQ(hit.column, 3);
  const wxRect below = m_list->CellRect(9, 0);
  EXPECT_EQ(m_list->CellAt(wxPoint(5, below.GetBottom() + 30)).row, -1);
}

// Sees every popup menu that opens: notes where it shows on the screen, then closes it with
// Esc as a person would.
class PopupMenuWatch : public wxEventFilter {
 public:
  PopupMenuWatch() { wxEvtHandler::AddFilter(this); }
  ~PopupMenuWatch() override { wxEvtHandler::RemoveFilter(this); }
  PopupMenuWatch(const PopupMenuWatch&) = delete;
  PopupMenuWatch& operator=(const PopupMenuWatch&) = delete;

  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() != wxEVT_MENU_OPEN) return Event_Skip;
    wxMenu* menu = static_cast<wxMenuEvent&>(event).GetMenu();
    if (menu == nullptr || menu->GetMenuBar() != nullptr || menu->GetParent() != nullptr) {
      return Event_Skip;
    }
    ++opened;
    wxTheApp->CallAfter([this, menu] { CloseOnceShown(menu); });
    return Event_Skip;
  }

  int opened = 0;
  std::vector<wxPoint> places;

 private:
  void CloseOnceShown(wxMenu* menu) {
    GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(menu->m_menu));
    gui::WaitUntil([&] { return window != nullptr && gdk_window_is_viewable(window); });
    gint x = 0;
    gint y = 0;
    if (window != nullptr) gdk_window_get_origin(window, &x, &y);
    places.emplace_back(x, y);
    wxUIActionSimulator().Char(WXK_ESCAPE);
  }
};

// Shift+F10 and the Menu key open the context menu that a right click on the rows opens: once,
// below the focused row when it is selected, else below the first selected row, at the top
// left of the rows when none is. A right click still opens it once, at the pointer.
TEST_F(ListControlTest, TheKeyboardOpensTheContextMenuAtTheSelectedRow) {
  Fill(200);
  wxWindow* area = m_list->ItemArea();
  std::vector<ListCell> asked;
  area->Bind(wxEVT_RIGHT_UP, [&](wxMouseEvent& event) {
    asked.push_back(m_list->CellAt(event.GetPosition()));
    wxMenu menu;
    menu.Append(wxID_COPY, "Copy");
    m_list->PopupMenu(&menu, m_list->ContextMenuPosition(*m_list));
  });
  const wxPoint aside = m_frame->GetScreenRect().GetBottomRight() - wxPoint(20, 20);
  enum class Input { ShiftF10, MenuKey, RightClick };
  const struct {
    Input input;
    int focused;
    std::vector<int> selected;
    int row;  // the row the menu is about, -1 for none
  } cases[] = {
      {Input::ShiftF10, 120, {120}, 120},
      {Input::MenuKey, 40, {7, 9}, 7},
      {Input::MenuKey, -1, {}, -1},
      {Input::RightClick, 3, {3}, 3},  // after the list scrolled to row 120
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("input " + std::to_string(static_cast<int>(c.input)) + " at row " +
                 std::to_string(c.row));
    m_model.SetAllSelected(false);
    for (int row : c.selected) m_model.SetSelected(row, true);
    m_model.SetFocusedRow(c.focused);
    m_frame->Raise();
    area->SetFocus();
    ASSERT_TRUE(gui::WaitUntil([&] { return gui::HasFocusIn(m_list); }));
    asked.clear();
    PopupMenuWatch watch;
    wxUIActionSimulator simulator;
    wxPoint expected = area->GetScreenPosition();  // the rows' top left
    if (c.input == Input::RightClick) {
      m_list->EnsureVisible(c.row);
      ASSERT_TRUE(gui::WaitUntil([&] { return m_list->CellRect(c.row, 1).y >= 0; }));
      const wxPoint cell = CellPoint(c.row, 1);
      ASSERT_TRUE(gui::MovePointerOnto(area, cell));
      expected = area->ClientToScreen(cell);
      simulator.MouseClick(wxMOUSE_BTN_RIGHT);
    } else {
      simulator.MouseMove(aside);  // the menu does not open at the pointer
      gui::Settle(30);
      if (c.input == Input::ShiftF10) {
        simulator.Char(WXK_F10, wxMOD_SHIFT);
      } else {
        simulator.Char(WXK_MENU);
      }
    }
    ASSERT_TRUE(gui::WaitUntil([&] { return watch.places.size() == 1; }));
    gui::Settle(100);
    EXPECT_EQ(watch.opened, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].row, c.row);
    if (c.row >= 0 && c.input != Input::RightClick) {
      const wxRect cell = m_list->CellRect(c.row, 0);
      expected = area->ClientToScreen(wxPoint(cell.x, cell.GetBottom()));
    }
    EXPECT_LE(std::abs(watch.places[0].y - expected.y), m_list->FromDIP(6))
        << watch.places[0].y << " for " << expected.y;
    EXPECT_LE(std::abs(watch.places[0].x - expected.x), m_list->FromDIP(12))
        << watch.places[0].x << " for " << expected.x;
  }
}

}  // namespace
}  // namespace veltrane
