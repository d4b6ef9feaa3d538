// The lab's side of the Data menu: recording states, the table window, the picture, and a
// state as a link, both ways.
#include <string>

#include "data/StateLink.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/DataOut.h"
#include "platform/Dialogs.h"
#include "platform/PageAddress.h"
#include "platform/Translation.h"
#include "resources/CommandIds.h"
#include "shell/LabWindow.h"

using namespace platform;

namespace {

constexpr const char* kPictureFileName = "molvap.png";

std::string_view FullCaption() {
  // TRANSLATORS: the caption of the box that says the data table is full.
  return Tr("data table", "Table Full");
}

}  // namespace

double LabWindow::LabSeconds() const {
  return CurrentClock().Now() - startSeconds_;
}

void LabWindow::Record(bool tellAtOnce) {
  if (Table.Record(LabSeconds(), ManualMode ? 0 : TourStep, Gas())) {
    tableFullTold_ = false;
    if (TableWin) TableWin->RowsRecorded();
    return;
  }
  if (tableFullTold_) return;
  tableFullTold_ = true;
  if (!tellAtOnce) {
    // A tour tick cannot stop for a box: the lab says it when the step is over.
    if (Application* application = Application::Current())
      application->PostMessage(*this, WM_TABLE_FULL);
    return;
  }
  TellTableFull();
}

void LabWindow::TellTableFull() {
  // The user may have cleared the table before the lab got round to saying it.
  if (!Table.Full()) return;
  MessageBox(this,
             Format(Tr("data table",
                       // TRANSLATORS: said when Record State, or a tour step, finds no room
                       // left in the data table; %1 is how many rows it holds.
                       "The table is full: it holds %1 rows, and records no more. Copy or "
                       "save them from the table window, then clear it to record again."),
                    {std::to_string(StateTable::kCapacity)}),
             FullCaption(), MB_OK | MB_ICONEXCLAMATION);
}

void LabWindow::RecordState() {
  // Once full, every further Record State says so again: the user asked for a row.
  if (Table.Full()) tableFullTold_ = false;
  Record(true);
}

void LabWindow::RecordTourTick() {
  Record(false);
}

void LabWindow::ShowTable() {
  if (!TableWin) {
    TableWin = std::make_unique<TableWindow>(this, Table);
    TableWin->Create();
    // The accelerators reach every window the lab owns; this one is new.
    if (Application* application = Application::Current())
      application->SetAccelerators(application->Accelerators());
  }
  TableWin->ShowOver(GetClientRect());
}

void LabWindow::SavePicture() {
  const Picture picture = CapturePicture(*this);
  const SaveResult result = Save(this, {kPictureFileName, {}, &picture});
  if (result.outcome != SaveOutcome::Failed) return;
  MessageBox(this,
             // TRANSLATORS: after Save Picture failed; %1 is the reason, as the system or the
             // save dialog gives it (a sentence of its own, which may be in English).
             Format(Tr("data table", "The picture could not be saved: %1"), {result.reason}),
             // TRANSLATORS: the caption of a box about Save Picture, as the Data menu's item.
             Tr("data table", "Save Picture"), MB_OK | MB_ICONEXCLAMATION);
}

void LabWindow::CopyLink() {
  const std::string link = LinkWithFragment(StateLinkText(Gas()));
  // TRANSLATORS: the caption of the box after Copy Link, as the Data menu's item.
  const std::string_view caption = Tr("state link", "Copy Link");
  if (CopyToClipboard(link)) {
    MessageBox(this,
               // TRANSLATORS: after Copy Link; %1 is the link (the page's address with V=, n=,
               // T= and vars= after its "#"), shown after an empty line. Keep the two "\n".
               Format(Tr("state link", "This link to the present state is on the clipboard:\n\n%1"),
                      {link}),
               caption, MB_OK);
  } else {
    MessageBox(this,
               Format(Tr("state link",
                         // TRANSLATORS: after Copy Link, when the clipboard refused the link;
                         // %1 is the link, shown after an empty line for the user to copy it by
                         // hand. Keep the two "\n".
                         "The clipboard did not take the link. It reads, to copy by hand:\n\n%1"),
                      {link}),
               caption, MB_OK | MB_ICONEXCLAMATION);
  }
}

void LabWindow::OpenStateWhenShown(std::string link) {
  stateToOpen_ = std::move(link);
}

void LabWindow::OpenState(std::string_view link) {
  const StateLinkReading reading = ReadStateLink(link);
  if (!reading.state) {
    MessageBox(this, reading.problem,
               // TRANSLATORS: the caption of the box that says why a link's state was not
               // opened.
               Tr("state link", "State Not Opened"), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // The bars only move in manual mode, as a user's would.
  if (!ManualMode) return;
  // As the user would: choose the two variables, move the bar, and again; then the pair the
  // link names.
  for (const PlannedMove& move : reading.moves) {
    SetGas(WithVariables(Gas(), move.moved, move.partner));
    BarOf(move.moved).SetPosition(move.position);
    BarMoved(move.moved);
  }
  GasState reached = Gas();
  reached.volumeVariable = reading.state->volumeVariable;
  reached.molesVariable = reading.state->molesVariable;
  reached.temperatureVariable = reading.state->temperatureVariable;
  reached.pressureVariable = reading.state->pressureVariable;
  SetGas(reached);
  InvalidateRect(false);
}
