// The desktop's table: a QTableView over a model that reads the object's cells, so that
// Qt draws only the rows in view and gives screen readers its own accessible table.
#include "platform/TableView.h"

#include <QAbstractTableModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <string_view>

#include "platform/Window.h"
#include "platform/qt/NativeControl.h"
#include "platform/qt/NativeWindow.h"

namespace platform {
namespace {

// How many rows beyond those in view a column's width is measured from: the widest of ten
// thousand rows is not worth measuring them all, and the recorded values are of a width.
constexpr int kRowsMeasured = 100;

// A number reads best lined up on its last digit: "101.3", "-2.5e3", "1,013". A text with
// a letter in it ("constant") is not one.
bool IsNumber(std::string_view text) {
  bool digit = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (std::string_view("+-.,eE ").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return digit;
}

// The rows and columns the view has been told of: the object changes first, and the model
// announces the change after it.
class CellModel final : public QAbstractTableModel {
 public:
  explicit CellModel(TableView* table) : table_(table) { Reset(); }

  void Detach() {
    beginResetModel();
    table_ = nullptr;
    rows_ = columns_ = 0;
    endResetModel();
  }

  // New headers, or no rows: the view starts afresh.
  void Reset() {
    beginResetModel();
    rows_ = table_ ? table_->RowCount() : 0;
    columns_ = table_ ? table_->ColumnCount() : 0;
    endResetModel();
  }

  void Appended(int first) {
    if (!table_ || table_->RowCount() <= first) return;
    beginInsertRows(QModelIndex(), first, table_->RowCount() - 1);
    rows_ = table_->RowCount();
    endInsertRows();
  }

  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : columns_;
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!table_ || !index.isValid()) return {};
    const std::string& cell = table_->Cell(index.row(), index.column());
    if (role == Qt::DisplayRole) return QString::fromStdString(cell);
    // Numbers stay on the right in either direction: their digits run left to right.
    if (role == Qt::TextAlignmentRole && IsNumber(cell)) {
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    }
    return {};
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (!table_ || orientation != Qt::Horizontal || section >= columns_) return {};
    if (role == Qt::DisplayRole) return QString::fromStdString(table_->Header(section));
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

 private:
  TableView* table_;
  int rows_ = 0;
  int columns_ = 0;
};

class NativeTableView final : public QTableView, public NativeControl {
 public:
  NativeTableView(TableView* table, QWidget* parent) : QTableView(parent), model_(table) {
    setModel(&model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A whole state is one row; the current cell still moves cell by cell, for a screen
    // reader to read a value and its column.
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the window's next control, as from a scroll bar.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // Every row as tall as the font's line and a little room, as the page's grid has it: the
    // view then places rows without asking each.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // A table is a form, not the lab's picture: in a right-to-left language its columns run
    // from the right, as the page's grid does, though the canvas it stands on is pinned
    // left to right.
    setLayoutDirection(QGuiApplication::layoutDirection());
    horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    horizontalHeader()->setHighlightSections(false);
    FitColumns(false);
  }

  QWidget* Widget() override { return this; }
  void Detach() override { model_.Detach(); }

  void ShowColumns() {
    model_.Reset();
    FitColumns(false);
  }

  void ShowAppended(int first) {
    QScrollBar* bar = verticalScrollBar();
    const bool atBottom = bar->value() >= bar->maximum();
    model_.Appended(first);
    FitColumns(true);
    if (atBottom) scrollToBottom();
  }

  void ShowCleared() {
    model_.Reset();
    FitColumns(false);
  }

 private:
  // Each column as wide as its header and the cells measured (those in view and a
  // hundred more); with `onlyWider` a column never narrows under the reader's eyes.
  void FitColumns(bool onlyWider) {
    for (int column = 0; column < model_.columnCount({}); ++column) {
      const int wanted =
          std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
      if (!onlyWider || wanted > columnWidth(column)) setColumnWidth(column, wanted);
    }
  }

  CellModel model_;
};

NativeTableView* NativeOf(const TableView& table) {
  return static_cast<NativeTableView*>(table.native());
}

}  // namespace

void TableView::ShowColumns() {
  NativeOf(*this)->ShowColumns();
}

void TableView::ShowAppended(int first) {
  NativeOf(*this)->ShowAppended(first);
}

void TableView::ShowCleared() {
  NativeOf(*this)->ShowCleared();
}

NativeControl* TableView::CreateNative() {
  QWidget* canvas = Parent() ? Parent()->native()->Canvas() : nullptr;
  if (!canvas) return nullptr;
  auto* widget = new NativeTableView(this, canvas);
  PlaceControlWidget(*widget, Geometry(), accessibleName_);
  return widget;
}

}  // namespace platform
