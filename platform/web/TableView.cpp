// The page's table: the cells go to the page as they come, a batch of rows in one call, and
// the page draws the rows in view itself (web/table.js). It never asks the program for a
// cell, since the program may be suspended under a message box while the reader scrolls.
#include "platform/TableView.h"

#include <string>

#include "platform/Window.h"
#include "platform/web/NativeControl.h"
#include "platform/web/NativeWindow.h"
#include "platform/web/PageImports.h"

namespace platform {
namespace {

// Tabs and line ends part the cells and the rows on their way to the page; inside a text
// they are spaces.
void AddCell(std::string& out, const std::string& cell) {
  for (const char c : cell) out += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}

// The headers are one row, parted by tabs alone: a header keeps its line break and shows on
// two lines, as the desktop's does.
void AddHeader(std::string& out, const std::string& header) {
  for (const char c : header) out += (c == '\t' || c == '\r') ? ' ' : c;
}

void Send(void (*send)(int, const char*, int), int id, const std::string& text) {
  send(id, text.data(), static_cast<int>(text.size()));
}

void SendColumns(const TableView& table) {
  std::string headers;
  for (int column = 0; column < table.ColumnCount(); ++column) {
    if (column > 0) headers += '\t';
    AddHeader(headers, table.Header(column));
  }
  molvap_page_table_columns(table.Id(), table.ColumnCount(), headers.data(),
                            static_cast<int>(headers.size()));
}

void SendRows(const TableView& table, int first) {
  std::string rows;
  for (int row = first; row < table.RowCount(); ++row) {
    if (row > first) rows += '\n';
    for (int column = 0; column < table.ColumnCount(); ++column) {
      if (column > 0) rows += '\t';
      AddCell(rows, table.Cell(row, column));
    }
  }
  Send(molvap_page_table_rows, table.Id(), rows);
}

}  // namespace

void TableView::ShowColumns() {
  if (Parent()) SendColumns(*this);
}

void TableView::ShowAppended(int first) {
  if (Parent()) SendRows(*this, first);
}

void TableView::ShowCleared() {
  if (Parent()) molvap_page_table_clear(Id());
}

NativeControl* TableView::CreateNative() {
  auto* native = new NativeControl(*this);
  if (Parent()) {
    const Rect place = Geometry();
    molvap_page_create_table(Parent()->native()->pageId, Id(), place.left, place.top, place.Width(),
                             place.Height());
    if (!accessibleName_.empty()) Send(molvap_page_table_name, Id(), accessibleName_);
    SendColumns(*this);
    if (!rows_.empty()) SendRows(*this, 0);
  }
  return native;
}

}  // namespace platform
