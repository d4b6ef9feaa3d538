// The table control on the desktop: the cells the object keeps, as Qt's view and its
// accessible table show them; the keyboard's moves; and a view that keeps up with new rows
// only while it is at the bottom.
#include "platform/TableView.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "tests/platform/WindowTestSupport.h"

using namespace platform;
using window_test::RecordingWindow;

namespace {

// The header cells of the view and of its accessible table are checked against these strings by
// column index.
const std::vector<std::string> kHeaders = {"#", "Pressure (kPa)", "Volume (L)", "State"};

// `count` rows numbered from `from`: "7", "107.0", "0.50", "gas".
std::vector<TableView::Row> Rows(int from, int count) {
  std::vector<TableView::Row> rows;
  for (int i = from; i < from + count; ++i) {
    rows.push_back({std::to_string(i), std::to_string(100 + i) + ".0", "0.50", "gas"});
  }
  return rows;
}

class TableViewTest : public ::testing::Test {
 protected:
  // The columns are set before any window exists, so a view created later must pick them up from
  // the object.
  void SetUp() override { table.SetColumns(kHeaders); }

  // The window and its view, shown at a size that holds some twenty rows.
  QTableView& Shown() {
    // Shown creates the parent window. A case that adds rows before calling it tests rows kept
    // before a view existed; a case that calls it first tests rows arriving at a live view.
    parent.Create();
    parent.MoveWindow(0, 0, 500, 400, false);
    parent.ShowWindow(SW_SHOWNORMAL);
    // The table's widget is expected to be a QTableView.
    auto* view = qobject_cast<QTableView*>(window_test::WidgetOf(table));
    EXPECT_NE(view, nullptr);
    return *view;
  }

  // This reads a cell's display text through the view's model rather than through the object, so
  // it shows what the view really has.
  static QString Shown(QTableView& view, int row, int column) {
    return view.model()->index(row, column).data().toString();
  }

  std::vector<std::string> log;
  RecordingWindow parent{nullptr, "parent", log};
  // The table fills almost all of the 500 by 400 parent, which leaves room for about twenty rows.
  TableView table{&parent, 301, 0, 0, 480, 380};
};

TEST_F(TableViewTest, TheObjectKeepsHeadersAndCellsAndEvensOutRaggedRows) {
  // The rows are one full row, one with two cells and one with five cells, so both the padding and
  // the cutting to four columns are exercised.
  table.AppendRows({{"1", "101.3", "0.50", "gas"}, {"2", "99"}, {"3", "1", "2", "3", "extra"}});
  ASSERT_EQ(table.ColumnCount(), 4);
  ASSERT_EQ(table.RowCount(), 3);
  EXPECT_EQ(table.Header(1), "Pressure (kPa)");
  EXPECT_EQ(table.Cell(0, 1), "101.3");
  EXPECT_EQ(table.Cell(1, 3), "") << "a short row is padded";
  EXPECT_EQ(table.Cell(2, 3), "3") << "a long row is cut to the columns";

  // New columns drop every kept row, even though the old rows would have been padded or cut to
  // fit.
  table.SetColumns({"A", "B"});
  EXPECT_EQ(table.ColumnCount(), 2);
  EXPECT_EQ(table.RowCount(), 0) << "new headers start without rows";
}

TEST_F(TableViewTest, AViewMadeLaterShowsEveryRowAndTheHeaders) {
  table.AppendRows(Rows(0, 5));
  QTableView& view = Shown();
  ASSERT_EQ(view.model()->rowCount(), 5);
  ASSERT_EQ(view.model()->columnCount(), 4);
  for (int column = 0; column < 4; ++column) {
    EXPECT_EQ(view.model()->headerData(column, Qt::Horizontal).toString().toStdString(),
              kHeaders[column]);
  }
  EXPECT_EQ(Shown(view, 4, 0), "4");
  EXPECT_EQ(Shown(view, 4, 1), "104.0");
}

TEST_F(TableViewTest, AppendedRowsShowAndClearingEmptiesTheView) {
  QTableView& view = Shown();
  table.AppendRows(Rows(0, 3));
  table.AppendRows(Rows(3, 2));
  // An empty batch changes nothing: the 3 rows and then the 2 rows leave five in the view.
  table.AppendRows({});
  ASSERT_EQ(view.model()->rowCount(), 5);
  EXPECT_EQ(Shown(view, 3, 0), "3");
  EXPECT_EQ(Shown(view, 4, 1), "104.0");

  table.ClearRows();
  EXPECT_EQ(view.model()->rowCount(), 0);
  EXPECT_EQ(view.model()->columnCount(), 4) << "the header row stays";
  table.AppendRows(Rows(7, 1));
  ASSERT_EQ(view.model()->rowCount(), 1);
  EXPECT_EQ(Shown(view, 0, 0), "7");

  // New headers on a live view empty its rows and change its column count to match.
  table.SetColumns({"Only"});
  EXPECT_EQ(view.model()->rowCount(), 0);
  EXPECT_EQ(view.model()->columnCount(), 1);
}

TEST_F(TableViewTest, TheViewOnlyReadsAndPutsNumbersOnTheRight) {
  // Two of these cells hold numbers written in unusual forms, an exponent and a thousands comma,
  // and one holds a word. The checks below expect the two number cells aligned right and the word
  // cell not.
  table.AppendRows({{"1", "-2.5e3", "1,013", "constant"}});
  QTableView& view = Shown();
  QAbstractItemModel& model = *view.model();
  for (int column = 0; column < 4; ++column) {
    EXPECT_FALSE(model.flags(model.index(0, column)) & Qt::ItemIsEditable);
  }
  const auto alignment = [&](int column) {
    return model.index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
  };
  EXPECT_TRUE(alignment(1) & Qt::AlignRight);
  EXPECT_TRUE(alignment(2) & Qt::AlignRight);
  EXPECT_FALSE(alignment(3) & Qt::AlignRight) << "words keep the reading direction";

  // F2 and then a letter would open an editor and type into an editable cell. Here the text must
  // stay the same and no editor widget may appear.
  view.setCurrentIndex(model.index(0, 1));
  QTest::keyClick(&view, Qt::Key_F2);
  QTest::keyClick(&view, Qt::Key_X);
  EXPECT_EQ(Shown(view, 0, 1), "-2.5e3");
  EXPECT_EQ(view.indexWidget(model.index(0, 1)), nullptr);
}

TEST_F(TableViewTest, TenThousandRowsMakeAnAccessibleTableWithItsHeaders) {
  QTableView& view = Shown();
  // One hundred batches of one hundred rows number the rows 0 to 9999. Row 9999's pressure is
  // therefore 100 + 9999, shown as "10099.0".
  for (int batch = 0; batch < 100; ++batch) table.AppendRows(Rows(batch * 100, 100));
  ASSERT_EQ(table.RowCount(), 10000);
  ASSERT_EQ(view.model()->rowCount(), 10000);
  EXPECT_EQ(Shown(view, 9999, 0), "9999");
  // The columns fit their widest measured text, not Qt's default width.
  EXPECT_GE(view.columnWidth(1), view.fontMetrics().horizontalAdvance("Pressure (kPa)"));

  // Qt's accessibility layer must expose the view as a table, and each top-row cell must name
  // exactly one column header.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Table);
  QAccessibleTableInterface* grid = accessible->tableInterface();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->rowCount(), 10000);
  EXPECT_EQ(grid->columnCount(), 4);
  QAccessibleInterface* last = grid->cellAt(9999, 1);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->text(QAccessible::Name), "10099.0");
  for (int column = 0; column < 4; ++column) {
    QAccessibleInterface* cell = grid->cellAt(0, column);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(headers.size(), 1);
    EXPECT_EQ(headers.front()->text(QAccessible::Name).toStdString(), kHeaders[column]);
  }
}

TEST_F(TableViewTest, TheKeyboardMovesTheCurrentCell) {
  table.AppendRows(Rows(0, 200));
  QTableView& view = Shown();
  view.setFocus();
  view.setCurrentIndex(view.model()->index(0, 0));
  // The rows in view are estimated as the viewport's height divided by the first row's height. A
  // page down is then expected to move by more than half a view and by no more than a full one.
  const int rowsInView = view.viewport()->height() / view.rowHeight(0);
  ASSERT_GT(rowsInView, 5);

  QTest::keyClick(&view, Qt::Key_Down);
  EXPECT_EQ(view.currentIndex().row(), 1);
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(view.currentIndex().column(), 1);
  QTest::keyClick(&view, Qt::Key_PageDown);
  const int afterPage = view.currentIndex().row();
  EXPECT_GT(afterPage, 1 + rowsInView / 2) << "a page moves by about the rows in view";
  EXPECT_LE(afterPage, 1 + rowsInView);
  EXPECT_EQ(view.currentIndex().column(), 1);
  QTest::keyClick(&view, Qt::Key_End);
  EXPECT_EQ(view.currentIndex().column(), 3) << "End: the row's last cell";
  EXPECT_EQ(view.currentIndex().row(), afterPage);
  // Ctrl+End moves to the last row and scrolls fully down; Ctrl+Home moves back to the first cell
  // with the scroll bar at zero.
  QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(view.currentIndex().row(), 199) << "Ctrl+End: the last row";
  EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum())
      << "the last row is brought into view";
  QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(view.currentIndex().row(), 0);
  EXPECT_EQ(view.currentIndex().column(), 0);
  EXPECT_EQ(view.verticalScrollBar()->value(), 0);
  // The whole row is selected, for a state to be read and copied as one.
  EXPECT_EQ(view.selectionModel()->selectedIndexes().size(), 4);
}

TEST_F(TableViewTest, AViewAtTheBottomFollowsNewRowsAndOneScrolledUpStays) {
  table.AppendRows(Rows(0, 100));
  QTableView& view = Shown();
  QScrollBar& bar = *view.verticalScrollBar();
  // Scrolling fully down first puts the view at the bottom, where new rows are to be followed.
  view.scrollToBottom();
  ASSERT_GT(bar.maximum(), 0);

  table.AppendRows(Rows(100, 50));
  EXPECT_EQ(bar.value(), bar.maximum()) << "at the bottom, the new last row comes into sight";
  EXPECT_TRUE(view.viewport()->rect().contains(view.visualRect(view.model()->index(149, 0))));

  // Half the maximum is well away from the bottom, so the next batch must leave the scroll value
  // where it is.
  bar.setValue(bar.maximum() / 2);
  const int scrolledTo = bar.value();
  table.AppendRows(Rows(150, 50));
  EXPECT_EQ(bar.value(), scrolledTo) << "a reader looking further up is left there";
  EXPECT_LT(bar.value(), bar.maximum());
}

TEST_F(TableViewTest, AFewRowsThatFitFollowIntoAScrollingTable) {
  QTableView& view = Shown();
  table.AppendRows(Rows(0, 3));
  // With three rows, maximum and value are both 0. This counts as being at the bottom, so the
  // batch of 100 rows that follows must scroll to its end.
  ASSERT_EQ(view.verticalScrollBar()->maximum(), 0) << "three rows fit";
  table.AppendRows(Rows(3, 100));
  EXPECT_GT(view.verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
}

}  // namespace

// The lab's canvas is pinned left to right; a table on it is a form, whose columns run from
// the right in a right-to-left language, as the page's grid does.
TEST_F(TableViewTest, ColumnsRunFromTheRightInARightToLeftLanguage) {
  // In both directions the table widget follows the application's direction, while its parent
  // widget stays left to right.
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    QGuiApplication::setLayoutDirection(direction);
    // A new window and table are made on each pass, so each widget is created under the direction
    // just set.
    RecordingWindow owner{nullptr, "owner", log};
    TableView view{&owner, 302, 0, 0, 480, 380};
    view.SetColumns(kHeaders);
    owner.Create();
    QWidget* widget = window_test::WidgetOf(view);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->layoutDirection(), direction);
    EXPECT_EQ(widget->parentWidget()->layoutDirection(), Qt::LeftToRight);
  }
  // Setting left to right again means later tests in the same process start from that direction.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
