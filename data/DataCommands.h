#pragma once
// The Data menu's side of the lab: recording states, the table and graph windows, the
// picture, and a state as a link, both ways. It records into the lab's table and shows what it does
// through its host.
#include <string>
#include <string_view>

#include "data/DataHost.h"
#include "lab/Lab.h"

class DataCommands {
 public:
  DataCommands(Lab& lab, DataHost& host) : lab_(lab), host_(host) {}

  void RecordState();  // CM_RECORD_STATE
  void ShowTable();    // CM_DATA_TABLE
  void ShowGraph();    // CM_DATA_GRAPH
  void SavePicture();  // CM_SAVE_PICTURE
  void CopyLink();     // CM_COPY_LINK
  // A row for the frame a tour tick has just drawn: the point its state graph shows.
  void RecordTourTick();
  // Sets the bars to the state a link asks for as a user would, or says why it cannot.
  void OpenState(std::string_view link);
  // The box that says the table is full, if it still is.
  void TellTableFull();
  // The box that says the rows will not survive a reload, once.
  void TellNotKept();
  // A new tour whose rows a full table refuses says so once, whatever was said before.
  void ForgetTableFullTold() { tableFullTold_ = false; }
  // The seconds since the lab started, as the table records them.
  double LabSeconds() const;

  // The rows kept for this tab from before (a reload, a new state link, the program started
  // again), put back before any row is recorded; their times go on from the table's start.
  void RestoreKeptRows();
  // The table was copied or saved whole: nothing is lost by leaving now.
  void TableTakenOut();
  // The table was emptied.
  void TableCleared();
  // Whether the program may end: at once when no rows are unsaved, else as the user answers
  // "Save the data table before leaving?" (Save saves first; Cancel, or a save that did not
  // happen, stays).
  bool MayLeave();

 private:
  // Records a row; says once, when the table is full, that it records nothing more.
  void Record(bool tellAtOnce);
  // Keeps the table for the tab's session after a change: the head, and the block that
  // holds row `changedRow` (0-based) when one was added. Says once when the browser refuses.
  void Keep(bool tellAtOnce, int changedRow);
  void ShowUnsaved();

  Lab& lab_;
  DataHost& host_;
  // Whether the user has heard that the table is full since it last had room.
  bool tableFullTold_ = false;
  // When the table's time was 0 by the wall clock, kept with the rows; 0 until first kept.
  double wallAtStart_ = 0;
  // Whether the user has heard that the rows are not kept; once is enough.
  bool notKeptTold_ = false;
  // Set once the store has said it keeps nothing (the desktop's).
  bool keepsNothing_ = false;
  // The blocks the store holds, so that a Clear removes exactly those.
  int keptBlocks_ = 0;
};
