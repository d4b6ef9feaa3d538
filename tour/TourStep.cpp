#include "tour/TourStep.h"

#include "platform/Check.h"
#include "platform/Dialogs.h"
#include "shell/LabWindow.h"

using namespace platform;

void RunTourStep(LabWindow& window, const TourStepScript& script) {
  DeviceContext dc = window.GetDC();
  window.VolumeVariable = script.volumeVariable;
  window.MolesVariable = script.molesVariable;
  window.TemperatureVariable = script.temperatureVariable;
  window.PressureVariable = script.pressureVariable;
  // The box's repaint shows the new pair's markers over the graph square that Next cleared.
  window.InvalidateRect(false);
  // Next starts steps two to six only after the step before them.
  MOLVAP_CHECK(window.TourStep >= 1 && window.TourStep <= 5);
  ++window.TourStep;
  MessageBox(&window, Tr(script.text), Tr(script.caption), MB_OK);
  // Should the box have returned without painting, the scene is brought up to date now,
  // before the first frame rather than after it.
  window.UpdateWindow();

  window.MolesBar->Repaint();
  window.TemperatureBar->Repaint();
  window.PressureBar->Repaint();

  const int bottom = window.GetClientRect().bottom;
  do {
    script.tick(window, dc, bottom);
  } while (script.goesOn(window));

  window.ReleaseDC(dc);
  window.InvalidateRect(false);
}
