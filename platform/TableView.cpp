// The table's cells, the same for every window system: the object keeps them, so that the
// window that shows them may come later and still show every row; each implementation only
// shows the changes (ShowColumns, ShowAppended, ShowCleared) and creates its view.
#include "platform/TableView.h"

#include <iterator>
#include <utility>

namespace platform {

TableView::TableView(Window* parent, int id, int x, int y, int width, int height)
    : Control(parent, id, x, y, width, height) {}

void TableView::SetColumns(std::vector<std::string> headers) {
  headers_ = std::move(headers);
  rows_.clear();
  if (native()) ShowColumns();
}

void TableView::AppendRows(std::vector<Row> rows) {
  if (rows.empty()) return;
  const int first = RowCount();
  // Every row has one text per column, so that Cell never reads past a row's end.
  for (Row& row : rows) row.resize(headers_.size());
  rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
               std::make_move_iterator(rows.end()));
  if (native()) ShowAppended(first);
}

void TableView::ClearRows() {
  if (rows_.empty()) return;
  rows_.clear();
  if (native()) ShowCleared();
}

}  // namespace platform
