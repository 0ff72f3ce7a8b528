#include "common/list/list_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/list/text_sort_key.h"

namespace veltrane {
namespace {

std::vector<std::string> Column0(const ListModel& list) {
  std::vector<std::string> texts;
  for (int row = 0; row < list.RowCount(); ++row) texts.emplace_back(list.CellText(row, 0));
  return texts;
}

class RecordingObserver : public ListModelObserver {
 public:
  void OnListChanged(const ListModel&, ListChange change, int, int) override {
    changes.push_back(change);
  }
  std::vector<ListChange> changes;
};

TEST(ListModel, CellsItemDataAndMissingCells) {
  ListModel list;
  list.AddColumn("Name");
  list.AddColumn("Id");
  const int row = list.AppendRow({"Alpha"}, 42);
  EXPECT_EQ(list.CellText(row, 0), "Alpha");
  EXPECT_EQ(list.CellText(row, 1), "");  // a short row reads as empty cells
  EXPECT_EQ(list.CellText(5, 0), "");
  list.SetCellText(row, 3, "far");
  EXPECT_EQ(list.RowCells(row).size(), 4u);
  EXPECT_EQ(list.ItemData(row), 42);
  EXPECT_EQ(list.ItemData(-1), 0);
  list.SetCellText(9, 0, "nowhere");  // no such row: nothing happens
  EXPECT_EQ(list.RowCount(), 1);
}

TEST(ListModel, InsertSortedKeepsAscendingOrderIgnoringCaseAndArrivalOrderOfTies) {
  ListModel list;
  const struct {
    const char* text;
    int data;
  } rows[] = {{"delta", 1}, {"Bravo", 2}, {"alpha", 3}, {"bravo", 4}, {"Charlie", 5}, {"", 6}};
  for (const auto& r : rows) list.InsertSorted({r.text, "x"}, r.data);
  EXPECT_EQ(Column0(list),
            (std::vector<std::string>{"", "alpha", "Bravo", "bravo", "Charlie", "delta"}));
  EXPECT_EQ(list.ItemData(2), 2);
  EXPECT_EQ(list.ItemData(3), 4);
  // Later insertions merge into the sorted rows, after the equal ones already there.
  list.InsertSorted({"BRAVO"}, 7);
  list.InsertSorted({"zulu"}, 8);
  EXPECT_EQ(Column0(list), (std::vector<std::string>{"", "alpha", "Bravo", "bravo", "BRAVO",
                                                     "Charlie", "delta", "zulu"}));
}

// Rows that come in no order are sorted as their keys order, ties in their order of arrival:
// also texts that begin alike for 8, 16 or more bytes and part only after, texts that are
// prefixes of others, accented letters, and a zero byte inside a text.
TEST(ListModel, RowsInNoOrderSortAsTheirKeysWhereverTheyPart) {
  std::vector<std::string> texts;
  for (const std::string common :
       {"", "Field 0", "Field 00", "Field 0001 long", "Field 0001 long ", "Field 0001 long name"}) {
    for (const std::string rest :
         {"", "a", "B", "b", "A b", "zz", "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"}) {
      texts.push_back(common + rest);
    }
  }
  texts.push_back(std::string("Field\0", 6) + "x");
  texts.push_back("Field");
  // Scrambled, with every text twice, so that ties come apart in the list.
  std::vector<std::pair<std::string, int>> arrivals;
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      arrivals.emplace_back(texts[(i * 37 + static_cast<std::size_t>(round) * 11) % texts.size()],
                            static_cast<int>(arrivals.size()));
    }
  }
  ListModel list;
  for (const auto& [text, data] : arrivals) list.InsertSorted({text}, data);
  std::vector<std::pair<std::string, int>> expected = arrivals;
  std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
    return TextSortKey(a.first) < TextSortKey(b.first);
  });
  ASSERT_EQ(list.RowCount(), static_cast<int>(expected.size()));
  for (int row = 0; row < list.RowCount(); ++row) {
    const auto& [text, data] = expected[static_cast<std::size_t>(row)];
    EXPECT_EQ(list.CellText(row, 0), text) << row;
    EXPECT_EQ(list.ItemData(row), data) << row;
  }
}

// Rows that come in no order take the order of their texts compared as the list compares them,
// ties in the order they came, whatever the texts share: a long start common to all, a start
// one text ends at, bytes that are no UTF-8, a zero byte, letters beyond ASCII in any case.
TEST(ListModel, RowsInNoOrderTakeTheOrderOfTheirTextsTiesAsTheyCame) {
  const std::string shared = "SHR:SHR_Generated Active Link ";
  const std::vector<std::string> sharing = {
      shared + "0002",
      shared + "0001",
      shared,
      shared + "0001",
      shared + "00010",
      shared + "000",
      shared + "0002 \xC3\x89t\xC3\xA9",
      shared + "0002 \xC3\xA9T\xC3\x89",
      shared + "0002 e",
      shared + "1",
      shared + "0002 \xFF",
      shared + std::string("0002 \0z", 7),
      shared + "0002 Z" + std::string(40, 'q'),
      shared + "0002 z" + std::string(40, 'q') + "a",
      shared + "0002 z" + std::string(40, 'q'),
      shared + "/",
  };
  std::vector<std::string> others = sharing;
  for (const char* text : {"", "shr:shr_generated", "x", "SHR:SHR_Generated Active Link"}) {
    others.push_back(text);
  }
  for (const std::vector<std::string>& given : {sharing, others}) {
    ListModel list;
    list.AddColumn("Name");
    std::vector<std::size_t> expected;
    for (std::size_t i = 0; i < given.size(); ++i) {
      list.InsertSorted({given[i]}, static_cast<std::int64_t>(i));
      expected.push_back(i);
    }
    std::stable_sort(expected.begin(), expected.end(), [&](std::size_t a, std::size_t b) {
      return CompareTextsForSorting(given[a], given[b]) < 0;
    });
    ASSERT_EQ(list.RowCount(), static_cast<int>(given.size()));
    for (int row = 0; row < list.RowCount(); ++row) {
      EXPECT_EQ(list.ItemData(row), static_cast<std::int64_t>(expected[row])) << row;
      EXPECT_EQ(list.CellText(row, 0), given[expected[row]]) << row;
    }
  }
}

// The longest texts of a column follow the rows: added, replaced, removed and cleared.
TEST(ListModel, LongestTextsOfAColumnFollowItsRows) {
  ListModel list;
  list.AddColumn("Name");
  const auto longest = [&] {
    const std::vector<std::string_view>& kept = list.LongestCellTexts(0);
    std::vector<std::string> texts(kept.begin(), kept.end());
    std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
      return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    texts.resize(std::min<std::size_t>(texts.size(), 2));
    return texts;
  };
  const std::string kLong = "a text longer than any of the others, by some letters";
  for (int i = 0; i < 500; ++i)
    list.AppendRow({std::string(static_cast<std::size_t>(i % 50), 'x')});
  list.InsertSorted({kLong});
  list.InsertRow(0, {std::string(60, 'y')});
  EXPECT_EQ(longest(), (std::vector<std::string>{std::string(60, 'y'), kLong}));
  list.SetCellText(0, 0, "short");
  EXPECT_EQ(longest().at(0), kLong);
  const auto rowOf = [&](const std::string& text) {
    for (int row = 0; row < list.RowCount(); ++row) {
      if (list.CellText(row, 0) == text) return row;
    }
    return -1;
  };
  list.DeleteRow(rowOf(kLong));
  list.DeleteRows({rowOf(std::string(49, 'x'))});
  EXPECT_EQ(longest(), (std::vector<std::string>{std::string(49, 'x'), std::string(49, 'x')}));
  EXPECT_LE(list.LongestCellTexts(0).size(), ListModel::kLongestColumnTexts);
  list.DeleteAllRows();
  EXPECT_TRUE(list.LongestCellTexts(0).empty());
  EXPECT_TRUE(list.LongestCellTexts(1).empty());
}

// Gathered rows go in as InsertSorted puts them one by one: into an empty list whole, and into
// a list with rows merged after the equal texts already there.
TEST(ListModel, GatheredRowsGoInAsRowsInsertedSortedOneByOne) {
  const auto gathered = [](std::vector<std::vector<std::string>> rows) {
    ListRows gathered;
    std::int64_t data = 0;
    for (const auto& cells : rows) gathered.Add(cells, ++data);
    return gathered;
  };
  ListModel list;
  list.AddColumn("Name");
  list.AddColumn("Text");
  ListRows first = gathered({{"delta", "4"}, {"Bravo", "2"}, {"alpha"}, {"", "0"}});
  EXPECT_EQ(first.CellText(1, 0), "Bravo");
  EXPECT_EQ(first.CellText(2, 1), "");
  EXPECT_EQ(first.CellText(9, 0), "");
  list.InsertSorted(std::move(first));
  EXPECT_EQ(Column0(list), (std::vector<std::string>{"", "alpha", "Bravo", "delta"}));
  EXPECT_EQ(list.RowCells(3), (std::vector<std::string>{"delta", "4"}));
  EXPECT_EQ(list.ItemData(3), 1);
  EXPECT_EQ(list.RowCells(1).size(), 1u);  // a short row stays short

  list.InsertSorted(gathered({{"bravo", "second"}, {"Alpha", std::string(80, 'w')}}));
  EXPECT_EQ(Column0(list),
            (std::vector<std::string>{"", "alpha", "Alpha", "Bravo", "bravo", "delta"}));
  EXPECT_EQ(list.CellText(4, 1), "second");
  EXPECT_EQ(list.ItemData(2), 2);
  const std::vector<std::string_view>& longest = list.LongestCellTexts(1);
  EXPECT_NE(std::find(longest.begin(), longest.end(), std::string(80, 'w')), longest.end());
  list.DeleteAllRows();
  list.InsertSorted(ListRows());
  EXPECT_EQ(list.RowCount(), 0);
}

// Texts replaced and rows removed leave room behind that the list takes back once it is most of
// what the list holds; the cells read the same before and after.
TEST(ListModel, CellsReadTheSameThroughManyEditsAndRemovals) {
  ListModel list;
  list.AddColumn("Name");
  list.AddColumn("Text");
  const auto text = [](int row, int edit) {
    return "row " + std::to_string(row) + " edit " + std::to_string(edit) + std::string(200, '.');
  };
  constexpr int kRows = 2000;
  for (int row = 0; row < kRows; ++row) list.AppendRow({std::to_string(row), text(row, 0)}, row);
  for (int edit = 1; edit <= 3; ++edit) {
    for (int row = 0; row < kRows; ++row) list.SetCellText(row, 1, text(row, edit));
  }
  list.SetCellText(7, 4, "grown");
  EXPECT_EQ(list.RowCells(7), (std::vector<std::string>{"7", text(7, 3), "", "", "grown"}));
  std::vector<int> odd;
  for (int row = 1; row < kRows; row += 2) odd.push_back(row);
  list.DeleteRows(odd);
  list.DeleteRow(0);
  ASSERT_EQ(list.RowCount(), kRows / 2 - 1);
  for (int at = 0; at < list.RowCount(); ++at) {
    const int row = 2 * (at + 1);
    ASSERT_EQ(list.ItemData(at), row);
    ASSERT_EQ(list.CellText(at, 0), std::to_string(row));
    ASSERT_EQ(list.CellText(at, 1), text(row, 3));
  }
  list.SetCellText(0, 0, list.CellText(1, 1));  // a text of the list itself
  EXPECT_EQ(list.CellText(0, 0), text(4, 3));
}

TEST(ListModel, SelectionFocusAndChecksMoveWithTheirRows) {
  ListModel list;
  list.InsertSorted({"m"});
  list.InsertSorted({"c"});
  list.SetSelected(1, true);  // "m"
  list.SetFocusedRow(1);
  list.SetChecked(0, true);  // "c"
  list.InsertSorted({"a"});
  ASSERT_EQ(Column0(list), (std::vector<std::string>{"a", "c", "m"}));
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{2});
  EXPECT_EQ(list.FocusedRow(), 2);
  EXPECT_TRUE(list.IsChecked(1));
  EXPECT_EQ(list.CheckedCount(), 1);

  EXPECT_TRUE(list.ReorderRows({2, 0, 1}));
  EXPECT_EQ(Column0(list), (std::vector<std::string>{"m", "a", "c"}));
  EXPECT_EQ(list.SelectedRows(), std::vector<int>{0});
  EXPECT_EQ(list.FocusedRow(), 0);
  EXPECT_FALSE(list.ReorderRows({0, 0, 1}));  // not a permutation: nothing changes
  EXPECT_FALSE(list.ReorderRows({0, 1}));
  EXPECT_EQ(Column0(list), (std::vector<std::string>{"m", "a", "c"}));
}

TEST(ListModel, DeletingRowsKeepsTheFocusOnItsRow) {
  ListModel list;
  for (const char* text : {"a", "b", "c", "d", "e"}) list.AppendRow({text});
  list.SetFocusedRow(3);  // "d"
  list.DeleteRows({0, 2, 9});
  EXPECT_EQ(Column0(list), (std::vector<std::string>{"b", "d", "e"}));
  EXPECT_EQ(list.FocusedRow(), 1);
  list.DeleteRow(1);
  EXPECT_EQ(list.FocusedRow(), -1);
  list.InsertRow(-5, {"first"});
  list.InsertRow(99, {"last"});
  EXPECT_EQ(Column0(list), (std::vector<std::string>{"first", "b", "e", "last"}));
}

TEST(ListModel, HiddenColumnsShowWithWidthZeroAndAreSkippedByPosition) {
  ListModel list;
  list.AddColumn("A", 50);
  list.AddColumn("B", 40);
  list.AddColumn("C", 30);
  list.SetColumnHidden(1, true);
  list.SetColumnWidth(1, 80);
  EXPECT_EQ(list.ShownWidth(1), 0);
  EXPECT_FALSE(list.IsColumnShown(1));
  EXPECT_EQ(list.Column(1).width, 80);
  EXPECT_EQ(list.ColumnLeft(2), 50);
  const struct { int x, column; } cases[] = {{-1, -1}, {0, 0}, {49, 0}, {50, 2}, {79, 2}, {80, -1}};
  for (const auto& c : cases) EXPECT_EQ(list.ColumnAt(c.x), c.column) << c.x;
  list.SetColumnHidden(1, false);
  EXPECT_EQ(list.ColumnAt(50), 1);
  list.SetColumnWidth(0, -3);
  EXPECT_EQ(list.ShownWidth(0), 0);
  // A column dragged as narrow as the list widget allows is hidden too.
  list.SetColumnWidth(0, kNarrowestShownColumn);
  EXPECT_FALSE(list.IsColumnShown(0));
  EXPECT_EQ(list.ColumnAt(0), 1);
  list.SetColumnWidth(0, kNarrowestShownColumn + 1);
  EXPECT_EQ(list.ShownWidth(0), kNarrowestShownColumn + 1);
}

TEST(ListModel, ObserversHearEachChangeAndABatchOnceAtItsEnd) {
  ListModel list;
  RecordingObserver observer;
  list.AddObserver(&observer);
  list.AddColumn("A");
  list.AppendRow({"x"});
  list.SetCellText(0, 0, "y");
  list.SetSelected(0, true);
  list.SetSelected(0, true);  // no change, no word
  EXPECT_EQ(observer.changes, (std::vector<ListChange>{ListChange::Columns, ListChange::Rows,
                                                       ListChange::Cells, ListChange::Selection}));
  observer.changes.clear();
  const auto version = list.Version();
  {
    ListModel::Batch batch(list);
    for (int i = 0; i < 1000; ++i) list.InsertSorted({std::to_string(i)});
    list.SetChecked(3, true);
    EXPECT_TRUE(observer.changes.empty());
  }
  EXPECT_EQ(observer.changes, (std::vector<ListChange>{ListChange::Rows, ListChange::Checks}));
  EXPECT_GT(list.Version(), version);
  list.RemoveObserver(&observer);
  list.DeleteAllRows();
  EXPECT_EQ(observer.changes.size(), 2u);
}

}  // namespace
}  // namespace veltrane
