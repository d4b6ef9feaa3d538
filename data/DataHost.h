#pragma once
// What the Data menu's commands need from the window they serve: its boxes, its table and
// graph windows, its picture saved, and its bars moved as a user moves them. The commands name no
// window class, so a test runs them on a lab with a host of its own.
#include <string_view>

#include "gas/GasState.h"
#include "platform/DataOut.h"

class DataHost {
 public:
  virtual ~DataHost() = default;

  // A box over the lab with `flags` (MB_OK or a question, with or without an icon); returns
  // the button that closed it.
  virtual int Tell(std::string_view text, std::string_view caption, unsigned flags) = 0;
  // The table-full box, and the one that says the rows are not kept, said once the tour's
  // step is over rather than in one of its ticks.
  virtual void TellTableFullLater() = 0;
  virtual void TellNotKeptLater() = 0;

  // Rows were recorded, or the table cleared: a table or graph window that shows them
  // catches up once the program is idle.
  virtual void RowsRecorded() = 0;
  // Table…: the table window made if need be, and shown over the lab.
  virtual void ShowTableWindow() = 0;
  // Graph…: the graph window made if need be, and shown over the lab.
  virtual void ShowGraphWindow() = 0;
  // The lab's picture as the user sees it, and a text file, saved where the user says.
  virtual platform::SaveResult SavePicture(std::string_view suggestedName) = 0;
  virtual platform::SaveResult SaveText(std::string_view suggestedName, std::string_view text) = 0;

  // `q`'s bar set to `position` and handled as a user's move of it.
  virtual void MoveBarAsUser(Quantity q, int position) = 0;
  // The whole picture drawn again once the program is idle, without erasing.
  virtual void RepaintLater() = 0;
};
