// The start-up quantities, which the return to manual mode brings back, with the animation
// stopped. The piston and the molecules wait for the client area, which exists only from
// set-up on (lab/LabRules.h).
#include "lab/LabRules.h"
#include "shell/LabWindow.h"

void LabWindow::SetStartQuantities() {
  ::SetStartQuantities(lab);
  Running = false;
}
