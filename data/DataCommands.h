#pragma once
// The Data menu's side of the lab: recording states, the table window, the picture, and a
// state as a link, both ways. It records into the lab's table and shows what it does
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
  void SavePicture();  // CM_SAVE_PICTURE
  void CopyLink();     // CM_COPY_LINK
  // A row for the frame a tour tick has just drawn: the point its state graph shows.
  void RecordTourTick();
  // Sets the bars to the state a link asks for as a user would, or says why it cannot.
  void OpenState(std::string_view link);
  // The box that says the table is full, if it still is.
  void TellTableFull();
  // A new tour whose rows a full table refuses says so once, whatever was said before.
  void ForgetTableFullTold() { tableFullTold_ = false; }
  // The seconds since the lab started, as the table records them.
  double LabSeconds() const;

 private:
  // Records a row; says once, when the table is full, that it records nothing more.
  void Record(bool tellAtOnce);

  Lab& lab_;
  DataHost& host_;
  // Whether the user has heard that the table is full since it last had room.
  bool tableFullTold_ = false;
};
