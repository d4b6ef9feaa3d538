#include "data/TableWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataCommands.h"
#include "data/TableText.h"
#include "platform/Application.h"
#include "platform/DataOut.h"
#include "platform/Dialogs.h"
#include "platform/Translation.h"
#include "resources/CommandIds.h"
#include "resources/ResourceNames.h"

using namespace platform;

namespace {

// The grid's room: the eight columns of short numbers and about nine rows. The window is
// fitted round it, and stands in the free space under the quantities' rows, where it
// covers neither the vessel nor the energy panel nor, on a full screen, the state graph.
constexpr int kViewWidth = 480;
constexpr int kViewHeight = 280;
constexpr int kTop = 262;

}  // namespace

TableWindow::TableWindow(Window* parent, StateTable& table, const Units& units, DataCommands& data)
    : Window(parent,
             // TRANSLATORS: the title of the window with the table of recorded states.
             std::string(Tr("table window", "Data Table"))),
      table_(table),
      units_(units),
      data_(data) {
  SetCaptionOnlyStyle();
  SetMenu(resources::kTableMenu);
  View = std::make_unique<TableView>(this, ID_DATA_TABLE, 0, 0, kViewWidth, kViewHeight);
  View->SetColumns(TableHeaders(units_));
  // TRANSLATORS: what a screen reader says for the table in the table window, the list of
  // states recorded with Record State.
  View->SetAccessibleName(Tr("screen reader", "Recorded states"));
}

TableWindow::~TableWindow() = default;

void TableWindow::OnCommand(int commandId) {
  switch (commandId) {
    case CM_TABLE_COPY:
      Copy();
      break;
    case CM_TABLE_SAVE:
      Save();
      break;
    case CM_TABLE_CLEAR:
      Clear();
      break;
    case CM_TABLE_RETURN:
      Return();
      break;
    default:
      Window::OnCommand(commandId);
      break;
  }
}

void TableWindow::OnMessage(unsigned message) {
  if (message == WM_TABLE_CHANGED) {
    refreshPosted_ = false;
    Refresh();
  }
}

void TableWindow::RowsRecorded() {
  if (refreshPosted_ || !IsVisible()) return;
  if (Application* application = Application::Current()) {
    refreshPosted_ = true;
    application->PostMessage(*this, WM_TABLE_CHANGED);
  }
}

void TableWindow::Refresh() {
  const auto rows = table_.Rows();
  const auto shown = static_cast<std::size_t>(View->RowCount());
  if (shown > rows.size()) View->ClearRows();
  std::vector<TableView::Row> cells;
  for (std::size_t i = static_cast<std::size_t>(View->RowCount()); i < rows.size(); ++i)
    cells.push_back(TableCells(rows[i], units_));
  if (!cells.empty()) View->AppendRows(std::move(cells));
}

void TableWindow::UnitsChanged() {
  View->SetColumns(TableHeaders(units_));
  View->ClearRows();
  Refresh();
}

void TableWindow::ShowOver(const Rect& ownerClient) {
  Refresh();
  if (!IsVisible()) {
    const int top = std::max(0, std::min(kTop, ownerClient.bottom - kViewHeight - 60));
    // The size given is the whole window's: once shown, the frame and menu bar are known,
    // and the window grows by what they took from the grid.
    MoveWindow(0, top, kViewWidth, kViewHeight, false);
    ShowWindow(SW_SHOWNORMAL);
    const Rect client = GetClientRect();
    MoveWindow(0, top, 2 * kViewWidth - client.Width(), 2 * kViewHeight - client.Height(), true);
  }
  SetFocus();
}

void TableWindow::Copy() {
  if (CopyToClipboard(TabSeparatedText(table_.Rows(), units_))) {
    data_.TableTakenOut();
  } else {
    MessageBox(this,
               // TRANSLATORS: after the table window's Copy, when the clipboard refused the
               // table.
               Tr("table window", "The clipboard did not take the table."),
               // TRANSLATORS: the caption of a box about the table window's Copy.
               Tr("table window", "Copy"), MB_OK | MB_ICONEXCLAMATION);
  }
}

void TableWindow::Save() {
  const std::string csv = CsvText(table_.Rows(), units_);
  const SaveResult result = platform::Save(this, {kCsvFileName, csv, nullptr});
  if (result.outcome == SaveOutcome::Saved) data_.TableTakenOut();
  if (result.outcome != SaveOutcome::Failed) return;
  MessageBox(this,
             // TRANSLATORS: after the table window's Save failed; %1 is the reason, as the system
             // or the save dialog gives it (a sentence of its own, which may be in English).
             Format(Tr("table window", "The table could not be saved: %1"), {result.reason}),
             // TRANSLATORS: the caption of a box about the table window's Save.
             Tr("table window", "Save"), MB_OK | MB_ICONEXCLAMATION);
}

void TableWindow::Clear() {
  if (table_.Size() == 0) return;
  const std::string question =
      // TRANSLATORS: the question the table window's Clear asks, with Yes and No; %1 is the
      // number of rows, 1 to 10,000. Give each of the language's plural forms
      // (Plural-Forms in the header); a form may leave %1 out where it serves one number
      // alone.
      Format(TrPlural("table window", "Remove the 1 row from the table? It cannot be brought back.",
                      "Remove all %1 rows from the table? They cannot be brought back.",
                      table_.Size()),
             {std::to_string(table_.Size())});
  // TRANSLATORS: the caption of the box that asks before the table is emptied.
  if (MessageBox(this, question, Tr("table window", "Clear"), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  table_.Clear();
  View->ClearRows();
  data_.TableCleared();
}

void TableWindow::Return() {
  ShowWindow(SW_HIDE);
  if (Parent() != nullptr) Parent()->SetFocus();
}
