#include <algorithm>
#include <string>
#include <vector>

#include "data/DataCommands.h"

#include "data/KeptTable.h"
#include "data/StateLink.h"
#include "data/TableText.h"
#include "platform/Clock.h"
#include "platform/DataOut.h"
#include "platform/Dialogs.h"
#include "platform/Look.h"
#include "platform/PageAddress.h"
#include "platform/SessionStore.h"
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
    ShowUnsaved();
    Keep(tellAtOnce, lab_.Table.Size() - 1);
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

void DataCommands::ShowGraph() {
  host_.ShowGraphWindow();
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
  // The units and the look go with the link when they are not the lab's own, so that the
  // class opens the state as it was shown; the state itself stays in atm and K.
  const std::string units = lab_.units == Units{} ? std::string() : UnitsText(lab_.units);
  const std::string_view look =
      ActiveLook() == Look::Plain ? std::string_view() : LookText(ActiveLook());
  const std::string link =
      LinkWithParameters({{"units", units}, {"look", look}}, StateLinkText(lab_.gas));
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

void DataCommands::ShowUnsaved() {
  SetUnsavedWork(lab_.Table.Unsaved());
}

void DataCommands::Keep(bool tellAtOnce, int changedRow) {
  // The desktop keeps nothing for a session: no text need be made for it, tick after tick.
  if (keepsNothing_) return;
  if (wallAtStart_ == 0) wallAtStart_ = WallSeconds() - LabSeconds();
  const auto rows = lab_.Table.Rows();
  KeepResult result = KeepResult::Kept;
  const auto keep = [&result](const std::string& key, const std::string& text) {
    if (result != KeepResult::Kept) return;
    result = SessionWrite(key, text);
  };
  if (changedRow >= 0) {
    const int block = changedRow / kKeptBlockRows;
    keep(KeptBlockKey(block), KeptBlockText(rows, block));
    keptBlocks_ = std::max(keptBlocks_, block + 1);
  }
  // The head last: a reload between the two writes finds the rows it counts.
  keep(KeptHeadKey(), KeptHeadText({lab_.Table.Size(), lab_.Table.NextNumber(),
                                    lab_.Table.Unsaved(), wallAtStart_}));
  if (result == KeepResult::NotKept) keepsNothing_ = true;
  if (result != KeepResult::Refused || notKeptTold_) return;
  notKeptTold_ = true;
  if (tellAtOnce) {
    TellNotKept();
  } else {
    host_.TellNotKeptLater();
  }
}

void DataCommands::TellNotKept() {
  host_.Tell(
      Tr("data table",
         // TRANSLATORS: said once when the browser refuses to keep the data table for the
         // tab (its storage is turned off or full); the table still works.
         "The browser does not keep the data table for this tab, so its rows will be lost if "
         "the page is reloaded. Copy or save them from the table window before you leave."),
      // TRANSLATORS: the caption of that box.
      Tr("data table", "Rows Not Kept"), MB_OK | MB_ICONEXCLAMATION);
}

void DataCommands::RestoreKeptRows() {
  const auto headText = SessionRead(KeptHeadKey());
  if (!headText) return;
  const auto head = ReadKeptHead(*headText);
  std::vector<StateRow> rows;
  bool whole = head.has_value();
  const int blocks = head ? (head->rows + kKeptBlockRows - 1) / kKeptBlockRows : 0;
  for (int block = 0; whole && block < blocks; ++block) {
    const auto text = SessionRead(KeptBlockKey(block));
    const auto blockRows = text ? ReadKeptBlock(*text) : std::nullopt;
    if (!blockRows) {
      whole = false;
      break;
    }
    rows.insert(rows.end(), blockRows->begin(), blockRows->end());
  }
  keptBlocks_ = blocks;
  // Rows that do not add up are no table of ours: start empty rather than show a guess.
  if (!whole || static_cast<int>(rows.size()) < head->rows) {
    lab_.Table.Clear();
    TableCleared();
    return;
  }
  rows.resize(static_cast<std::size_t>(head->rows));
  if (!lab_.Table.Restore(std::move(rows), head->nextNumber, head->unsaved)) {
    TableCleared();
    return;
  }
  // The times go on from the table's first start, the time the page was away included.
  wallAtStart_ = head->wallAtStart;
  lab_.StartSeconds = CurrentClock().Now() - (WallSeconds() - wallAtStart_);
  host_.RowsRecorded();
  ShowUnsaved();
}

void DataCommands::TableTakenOut() {
  lab_.Table.MarkSaved();
  ShowUnsaved();
  Keep(true, -1);
}

void DataCommands::TableCleared() {
  for (int block = 0; block < keptBlocks_; ++block) SessionRemove(KeptBlockKey(block));
  keptBlocks_ = 0;
  host_.RowsRecorded();
  ShowUnsaved();
  Keep(true, -1);
}

bool DataCommands::MayLeave() {
  if (!lab_.Table.Unsaved()) return true;
  const int answer = host_.Tell(
      // TRANSLATORS: asked when the program is to end while recorded rows have not been
      // saved or copied, with the buttons Save, Don't Save and Cancel.
      Tr("data table", "Save the data table before leaving?"),
      // TRANSLATORS: the caption of that question.
      Tr("data table", "Unsaved Rows"), MB_SAVEDONTSAVECANCEL | MB_ICONQUESTION);
  if (answer == IDNO) return true;
  if (answer != IDYES) return false;
  const SaveResult result = host_.SaveText(kCsvFileName, CsvText(lab_.Table.Rows(), lab_.units));
  if (result.outcome == SaveOutcome::Saved) {
    TableTakenOut();
    return true;
  }
  if (result.outcome == SaveOutcome::Failed) {
    host_.Tell(
        // TRANSLATORS: after the table window's Save failed; %1 is the reason, as the system
        // or the save dialog gives it (a sentence of its own, which may be in English).
        Format(Tr("table window", "The table could not be saved: %1"), {result.reason}),
        // TRANSLATORS: the caption of a box about the table window's Save.
        Tr("table window", "Save"), MB_OK | MB_ICONEXCLAMATION);
  }
  return false;
}
