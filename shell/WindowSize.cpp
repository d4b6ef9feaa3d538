// The main window's new size. The scene stands on the bottom edge and the middle of the
// client area, so a resize moves the vessel; the gas space, which the molecules bounce in,
// must move with it, or they go on flying where the vessel used to be.
#include "lab/LabRules.h"
#include "scene/SceneLayout.h"
#include "shell/LabWindow.h"

void LabWindow::OnSize() {
  if (!lab.GasSpaceLaidOut) return;
  MoveGasSpace(lab, SceneLayout(GetClientRect()));
}
