#pragma once
// The browser's pump. The page cannot block, so the pump does not loop: the page calls
// RunPump after every input it reports and when the timer the pump asked for fires; the
// pump does what is due and says when to come back.
namespace platform {

class Application;

// Dispatches what is queued, paints, and runs the idle passes due by now in virtual time.
// Returns the seconds until the pump wants to run again, or -1 when nothing is due until
// input comes (the page then keeps no timer at all).
double RunPump(Application& application);

// A key typed with or without Alt: runs the command of the accelerator it stands for.
// False when it is no accelerator.
bool RunAccelerator(Application& application, char key, bool alt);

}  // namespace platform
