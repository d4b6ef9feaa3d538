#include <string>

#include "data/DataCommands.h"

#include "data/StateLink.h"
#include "platform/Clock.h"
#include "platform/DataOut.h"
#include "platform/Dialogs.h"
#include "platform/PageAddress.h"
#include "platform/Translation.h"
#include "platform/Types.h"

using namespace platform;

namespace {

constexpr const char* kPictureFileName = "molvap.png";

std::string_view FullCaption() {
  // TRANSLATORS: the caption of the box that says the data table is full.
  return Tr("data table", "Table Full");
}

}  // namespace

double DataCommands::LabSeconds() const {
  return CurrentClock().Now() - lab_.StartSeconds;
}

void DataCommands::Record(bool tellAtOnce) {
  if (lab_.Table.Record(LabSeconds(), lab_.RecordedStep(), lab_.gas)) {
    tableFullTold_ = false;
    host_.RowsRecorded();
    return;
  }
  if (tableFullTold_) return;
  tableFullTold_ = true;
  if (!tellAtOnce) {
    // A tour tick cannot stop for a box: the lab says it when the step is over.
    host_.TellTableFullLater();
    return;
  }
  TellTableFull();
}

void DataCommands::TellTableFull() {
  // The user may have cleared the table before the lab got round to saying it.
  if (!lab_.Table.Full()) return;
  host_.Tell(Format(Tr("data table",
                       // TRANSLATORS: said when Record State, or a tour step, finds no room
                       // left in the data table; %1 is how many rows it holds.
                       "The table is full: it holds %1 rows, and records no more. Copy or "
                       "save them from the table window, then clear it to record again."),
                    {std::to_string(StateTable::kCapacity)}),
             FullCaption(), MB_OK | MB_ICONEXCLAMATION);
}

void DataCommands::RecordState() {
  // Once full, every further Record State says so again: the user asked for a row.
  if (lab_.Table.Full()) tableFullTold_ = false;
  Record(true);
}

void DataCommands::RecordTourTick() {
  Record(false);
}

void DataCommands::ShowTable() {
  host_.ShowTableWindow();
}

void DataCommands::SavePicture() {
  const SaveResult result = host_.SavePicture(kPictureFileName);
  if (result.outcome != SaveOutcome::Failed) return;
  host_.Tell(
      // TRANSLATORS: after Save Picture failed; %1 is the reason, as the system or the
      // save dialog gives it (a sentence of its own, which may be in English).
      Format(Tr("data table", "The picture could not be saved: %1"), {result.reason}),
      // TRANSLATORS: the caption of a box about Save Picture, as the Data menu's item.
      Tr("data table", "Save Picture"), MB_OK | MB_ICONEXCLAMATION);
}

void DataCommands::CopyLink() {
  const std::string link = LinkWithFragment(StateLinkText(lab_.gas));
  // TRANSLATORS: the caption of the box after Copy Link, as the Data menu's item.
  const std::string_view caption = Tr("state link", "Copy Link");
  if (CopyToClipboard(link)) {
    host_.Tell(
        // TRANSLATORS: after Copy Link; %1 is the link (the page's address with V=, n=,
        // T= and vars= after its "#"), shown after an empty line. Keep the two "\n".
        Format(Tr("state link", "This link to the present state is on the clipboard:\n\n%1"),
               {link}),
        caption, MB_OK);
  } else {
    host_.Tell(Format(Tr("state link",
                         // TRANSLATORS: after Copy Link, when the clipboard refused the link;
                         // %1 is the link, shown after an empty line for the user to copy it by
                         // hand. Keep the two "\n".
                         "The clipboard did not take the link. It reads, to copy by hand:\n\n%1"),
                      {link}),
               caption, MB_OK | MB_ICONEXCLAMATION);
  }
}

void DataCommands::OpenState(std::string_view link) {
  const StateLinkReading reading = ReadStateLink(link);
  if (!reading.state) {
    host_.Tell(reading.problem,
               // TRANSLATORS: the caption of the box that says why a link's state was not
               // opened.
               Tr("state link", "State Not Opened"), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // The bars only move in manual mode, as a user's would.
  if (!lab_.ManualMode) return;
  // As the user would: choose the two variables, move the bar, and again; then the pair the
  // link names.
  for (const PlannedMove& move : reading.moves) {
    lab_.gas = WithVariables(lab_.gas, move.moved, move.partner);
    host_.MoveBarAsUser(move.moved, move.position);
  }
  lab_.gas.volumeVariable = reading.state->volumeVariable;
  lab_.gas.molesVariable = reading.state->molesVariable;
  lab_.gas.temperatureVariable = reading.state->temperatureVariable;
  lab_.gas.pressureVariable = reading.state->pressureVariable;
  host_.RepaintLater();
}
