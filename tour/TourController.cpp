// The switch between manual mode and the guided tour: starting the tour, stepping through
// it, the reset that puts the window back as it was at start-up, and the window's side of
// the tour's frames.
#include "platform/Dialogs.h"
#include "platform/Translation.h"
#include "scene/SceneLayout.h"
#include "resources/CommandIds.h"
#include "shell/LabWindow.h"
#include "tour/TourFrames.h"

using namespace platform;

void LabWindow::Automatic() {
  // Whatever the user had set, the tour starts from the start-up state.
  EnterManualMode();
  ManualMode = false;
  EnableMenuItem(CM_MANUAL, MF_ENABLED);
  EnableMenuItem(CM_AUTOMATIC, MF_DISABLED);
  EnableMenuItem(CM_NEXT, MF_ENABLED);
  CheckMenuItem(CM_MANUAL, MF_UNCHECKED);
  CheckMenuItem(CM_AUTOMATIC, MF_CHECKED);
  DrawMenuBar();
  TourStep = 1;
  RunStepOne();
}

void LabWindow::Next() {
  ClearGraphArea();
  switch (TourStep) {
    case 1:
      RunStepTwo();
      break;
    case 2:
      RunStepThree();
      break;
    case 3:
      RunStepFour();
      break;
    case 4:
      RunStepFive();
      break;
    case 5:
      RunStepSix();
      break;
    case 6:
      MessageBox(this,
                 // TRANSLATORS: "Help" is the menu bar's menu, as translated there.
                 Tr("tour",
                    "You have now completed the automatic portion of the program.  It is now in "
                    "manual mode. Click on the scroll bars to change moles, pressure, "
                    "temperature, and volume. Click on Help for more information."),
                 Tr("tour", "You are completed!"), MB_OK);
      EnterManualMode();
      break;
    default:
      break;
  }
}

void LabWindow::EnterManualMode() {
  ManualMode = true;
  // Pause is left alone: step one grays it for the whole of the tour.
  EnableMenuItem(CM_MANUAL, MF_DISABLED);
  EnableMenuItem(CM_AUTOMATIC, MF_ENABLED);
  EnableMenuItem(CM_NEXT, MF_GRAYED);
  EnableMenuItem(CM_START, MF_ENABLED);
  CheckMenuItem(CM_MANUAL, MF_CHECKED);
  CheckMenuItem(CM_AUTOMATIC, MF_UNCHECKED);
  DrawMenuBar();

  // Nothing reads the state between the writes, so the values can all be set first.
  SetStartQuantities();
  WriteVolume();
  WriteMoles();
  WriteTemperature();
  WritePressure();
  SetStartScene(SceneLayout(GetClientRect()));

  // The erase takes the state graph with it.
  InvalidateRect(true);
}

void LabWindow::ClearGraphArea() {
  DeviceContext dc = GetDC();
  dc.FillRect(SceneLayout(GetClientRect()).graphSquare, WHITE_BRUSH);
  ReleaseDC(dc);
}

// Each frame of a step draws one point of its state graph, and the table gets the same
// point as a row.
void LabWindow::DrawFillingFrame(DeviceContext& dc) {
  ::DrawFillingFrame(*this, dc, {GetClientRect(), Gas(), PistonHeight, Molecules, MoleculeCount});
  RecordTourTick();
}

void LabWindow::DrawTourFrame(DeviceContext& dc) {
  const Size glyph =
      ::DrawTourFrame(*this, dc, {GetClientRect(), Gas(), PistonHeight, Molecules, MoleculeCount});
  GlyphWidth = static_cast<std::int16_t>(glyph.cx);
  GlyphHeight = static_cast<std::int16_t>(glyph.cy);
  RecordTourTick();
}
