#pragma once
// What sets one of tour steps two to six apart from the others: the pair of quantities it
// lets vary, what it tells the user first, and its tick with the condition to go on.
#include "platform/DeviceContext.h"
#include "platform/Translation.h"

class LabWindow;

struct TourStepScript {
  bool volumeVariable;
  bool molesVariable;
  bool temperatureVariable;
  bool pressureVariable;
  platform::MarkedText text;
  platform::MarkedText caption;
  // One tick: the driver moves one increment and everything that depends on it follows.
  void (*tick)(LabWindow& window, platform::DeviceContext& dc, int clientBottom);
  // Tested after each tick.
  bool (*goesOn)(const LabWindow& window);
};

// Runs the step to its end: variable pair, message box, then ticks on one device context.
void RunTourStep(LabWindow& window, const TourStepScript& script);
