// The switch between manual mode and the guided tour: starting the tour, stepping through
// it, the reset that puts the lab back as it was at start-up, and the tour's frames.
#include "tour/Tour.h"

#include "lab/LabRules.h"
#include "platform/Translation.h"
#include "scene/SceneLayout.h"
#include "tour/TourFrames.h"
#include "tour/TourStep.h"

using namespace platform;

void Tour::Automatic() {
  // Whatever the user had set, the tour starts from the start-up state.
  EnterManualMode();
  lab.ManualMode = false;
  host.ShowTourMenus();
  host.RedrawMenuBar();
  lab.TourStep = 1;
  RunStepOne();
}

void Tour::Next() {
  ClearGraphArea();
  if (lab.TourStep >= 1 && lab.TourStep <= 5) {
    RunStep(TourStepAfter(lab.TourStep));
    return;
  }
  if (lab.TourStep != 6) return;
  host.Tell(
      // TRANSLATORS: "Help" is the menu bar's menu, as translated there.
      Tr("tour",
         "You have now completed the automatic portion of the program.  It is now in "
         "manual mode. Click on the scroll bars to change moles, pressure, "
         "temperature, and volume. Click on Help for more information."),
      Tr("tour", "You are completed!"));
  EnterManualMode();
}

void Tour::EnterManualMode() {
  lab.ManualMode = true;
  // Pause is left alone: step one grays it for the whole of the tour.
  host.ShowManualMenus();
  host.RedrawMenuBar();

  // Nothing reads the state between the writes, so the values can all be set first.
  SetStartQuantities(lab);
  host.StopMotion();
  for (Quantity q : {Quantity::Volume, Quantity::Moles, Quantity::Temperature, Quantity::Pressure})
    host.WriteQuantity(q);
  SetStartScene(lab, SceneLayout(host.ClientRect()));

  // The erase takes the state graph with it.
  host.RepaintLater(true);
}

void Tour::ClearGraphArea() {
  DeviceContext dc = host.BeginDrawing();
  dc.FillRect(SceneLayout(host.ClientRect()).graphSquare, WHITE_BRUSH);
  host.EndDrawing(dc);
}

// Each frame of a step draws one point of its state graph, and the table gets the same
// point as a row.
void Tour::DrawFillingFrame(DeviceContext& dc) {
  ::DrawFillingFrame(
      host, dc, {host.ClientRect(), lab.gas, lab.PistonHeight, lab.Molecules, lab.MoleculeCount});
  host.TickDrawn();
}

void Tour::DrawTourFrame(DeviceContext& dc) {
  const Size glyph = ::DrawTourFrame(
      host, dc, {host.ClientRect(), lab.gas, lab.PistonHeight, lab.Molecules, lab.MoleculeCount});
  lab.GlyphWidth = static_cast<std::int16_t>(glyph.cx);
  lab.GlyphHeight = static_cast<std::int16_t>(glyph.cy);
  host.TickDrawn();
}
