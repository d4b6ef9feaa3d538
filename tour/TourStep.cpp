// Steps two to six run alike: the variable pair, the box, then ticks on one context.
#include "tour/TourStep.h"

#include "platform/Check.h"
#include "tour/Tour.h"

using namespace platform;

void Tour::RunStep(const TourStepScript& script) {
  DeviceContext dc = host.BeginDrawing();
  lab.gas.volumeVariable = script.volumeVariable;
  lab.gas.molesVariable = script.molesVariable;
  lab.gas.temperatureVariable = script.temperatureVariable;
  lab.gas.pressureVariable = script.pressureVariable;
  // The box's repaint shows the new pair's markers over the graph square that Next cleared.
  host.RepaintLater(false);
  // Next starts steps two to six only after the step before them.
  MOLVAP_CHECK(lab.TourStep >= 1 && lab.TourStep <= 5);
  ++lab.TourStep;
  host.Tell(Tr(script.text), Tr(script.caption));
  // Should the box have returned without painting, the scene is brought up to date now,
  // before the first frame rather than after it.
  host.ShowNow();

  host.RepaintBars();

  const int bottom = host.ClientRect().bottom;
  do {
    script.tick(*this, dc, bottom);
  } while (script.goesOn(lab));

  host.EndDrawing(dc);
  host.RepaintLater(false);
}
