#pragma once
// A read-only grid of text cells under a header row. Screen readers read it as a table
// (an accessible table on the desktop, an ARIA grid in the page); the keyboard moves
// through it cell by cell and page by page, and it scrolls by wheel and, in the page, by
// touch. The cells live in the object, so they can be set before the window exists; the
// window system draws only the rows in view, so ten thousand rows cost no more to show
// than ten.
#include <string>
#include <vector>

#include "platform/Controls.h"

namespace platform {

class TableView : public Control {
 public:
  using Row = std::vector<std::string>;

  TableView(Window* parent, int id, int x, int y, int width, int height);

  // The header row's texts, one per column; clears the rows.
  void SetColumns(std::vector<std::string> headers);
  // Rows at the end, each with one text per column (a short row is padded with empty texts,
  // a long one cut to the columns). A view that showed the last row before keeps showing
  // the last row, so that rows recorded meanwhile come into sight.
  void AppendRows(std::vector<Row> rows);
  void ClearRows();

  int ColumnCount() const { return static_cast<int>(headers_.size()); }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  const std::string& Header(int column) const { return headers_[column]; }
  const std::string& Cell(int row, int column) const { return rows_[row][column]; }

 protected:
  NativeControl* CreateNative() override;

 private:
  // The window system's side of each change, called only while the view has a window.
  void ShowColumns();            // new headers, and no rows
  void ShowAppended(int first);  // rows from `first` to the end are new
  void ShowCleared();            // every row went

  std::vector<std::string> headers_;
  std::vector<Row> rows_;
};

}  // namespace platform
