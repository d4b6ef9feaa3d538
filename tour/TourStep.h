#pragma once
// What sets one of tour steps two to six apart from the others: the pair of quantities it
// lets vary, what it tells the user first, and its tick with the condition to go on.
#include "lab/Lab.h"
#include "platform/DeviceContext.h"
#include "platform/Translation.h"

class Tour;

struct TourStepScript {
  bool volumeVariable;
  bool molesVariable;
  bool temperatureVariable;
  bool pressureVariable;
  platform::MarkedText text;
  platform::MarkedText caption;
  // One tick: the driver moves one increment and everything that depends on it follows.
  void (*tick)(Tour& tour, platform::DeviceContext& dc, int clientBottom);
  // Tested after each tick.
  bool (*goesOn)(const Lab& lab);
};

// The script of the step that follows step `step` (1 to 5).
const TourStepScript& TourStepAfter(int step);
