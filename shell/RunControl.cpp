// Start, Pause, the animation's frames, Change Rate, the help commands and the end of the main
// window.
#include "animation/AnimationPacing.h"
#include "animation/MoleculeStep.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "resources/CommandIds.h"
#include "shell/LabWindow.h"

using namespace platform;

void LabWindow::Start() {
  if (!lab.ManualMode) return;
  Running = true;
  EnableMenuItem(CM_PAUSE, MF_ENABLED);
  EnableMenuItem(CM_START, MF_GRAYED);
  DrawMenuBar();
  // Start and Pause change nothing in the picture and ask for no paint.
  SetAccessibleDescription(DescribeScene());
}

void LabWindow::Pause() {
  if (!lab.ManualMode) return;
  Running = false;
  EnableMenuItem(CM_PAUSE, MF_GRAYED);
  EnableMenuItem(CM_START, MF_ENABLED);
  DrawMenuBar();
  SetAccessibleDescription(DescribeScene());
}

int LabWindow::MessagesUntilFrame() const {
  return animation::MessagesUntilFrame(lab.IdleCount, RateWin ? RateWin->Rate : lab.Rate);
}

void LabWindow::AnimateFrame() {
  if (RateWin) lab.Rate = RateWin->Rate;
  if (!animation::CountAnimateMessage(lab.IdleCount, lab.Rate)) return;

  DeviceContext dc = GetDC();
  dc.SetBkMode(TRANSPARENT);
  const animation::MoleculeFrame frame = Frame(dc);
  for (int i = 1; i <= kMoleculeCapacity; ++i) animation::StepMolecule(frame, lab.Molecules, i);
  ReleaseDC(dc);
}

animation::MoleculeFrame LabWindow::Frame(DeviceContext& dc) const {
  return {dc,
          GetClientRect(),
          {lab.VesselLeft, lab.VesselRight, lab.VesselTop, lab.VesselBottom, lab.GlyphWidth,
           lab.GlyphHeight},
          lab.MoleculeCount,
          lab.gas.temperature,
          lab.PistonHeight};
}

void LabWindow::ChangeRate() {
  RateWin->ShowOver(GetClientRect());
}

void LabWindow::HelpIndex() {
  WinHelp(this, kProgramHelpFile, HELP_INDEX, 400);
}

void LabWindow::UsingHelp() {
  WinHelp(this, kEngineHelpFile, HELP_INDEX, 0);
}

void LabWindow::OnDestroy() {
  WinHelp(this, kEngineHelpFile, HELP_QUIT, 0);
  WinHelp(this, kProgramHelpFile, HELP_QUIT, 0);
  if (Application* application = Application::Current()) application->PostQuitMessage(0);
}
