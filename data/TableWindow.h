#pragma once
// The table window: the recorded states in a grid, and Copy, Save…, Clear and Return. It
// is owned by the lab, like the rate window, and shows the lab's table, which it never
// changes except by Clear.
#include <memory>

#include "gas/Units.h"
#include "lab/StateTable.h"
#include "platform/TableView.h"
#include "platform/Window.h"

class DataCommands;

class TableWindow : public platform::Window {
 public:
  // `data` hears when the table was copied, saved or cleared, to keep it and to know what
  // leaving would lose.
  TableWindow(platform::Window* parent, StateTable& table, const Units& units, DataCommands& data);
  ~TableWindow() override;

  void OnCommand(int commandId) override;
  void OnMessage(unsigned message) override;

  // Table…: the grid brought up to date and the window shown over the right part of its
  // owner's client area `ownerClient`, or raised when it shows already.
  void ShowOver(const platform::Rect& ownerClient);
  // Rows were recorded: a window that shows asks to look at them once the program is idle,
  // one message for however many rows come before then.
  void RowsRecorded();
  // The grid gets the rows it does not show yet.
  void Refresh();
  // The units changed: every header and cell written again in the new ones.
  void UnitsChanged();

  void Copy();
  void Save();
  // Asks first; a table cleared is gone.
  void Clear();
  void Return();

  std::unique_ptr<platform::TableView> View;

 private:
  StateTable& table_;
  const Units& units_;
  DataCommands& data_;
  bool refreshPosted_ = false;
};
