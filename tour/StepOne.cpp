// Step one of the tour: the vessel fills with gas at constant volume and temperature, one
// bar position of the amount per tick, and the molecules are set moving at the end.
#include "gas/BarMove.h"
#include "gas/ValueTexts.h"
#include "platform/Dialogs.h"
#include "platform/Translation.h"
#include "scene/PanelCaptions.h"
#include "scene/SceneLayout.h"
#include "scene/ScenePicture.h"
#include "resources/CommandIds.h"
#include "shell/LabWindow.h"

using namespace platform;

void LabWindow::RunStepOne() {
  // Grayed for the whole tour: nothing may stop the motion that starts at the end.
  EnableMenuItem(CM_START, MF_GRAYED);
  EnableMenuItem(CM_PAUSE, MF_GRAYED);
  DeviceContext dc = GetDC();

  MessageBox(this,
             // TRANSLATORS: "Next" is the menu bar's command, as translated there.
             Tr("tour",
                "This program will illustrate the relationship between moles, volume, pressure, "
                "and temperature for an ideal gas. When you are finished viewing a particular "
                "step click on Next on the menu bar."),
             // TRANSLATORS: the caption of the tour's first box, as the Mode menu's item.
             Tr("tour", "Automatic"), MB_OK);
  MessageBox(this,
             Tr("tour",
                "In this first step some gas will be added to the vessel and then the molecules "
                "will be set in motion.  Notice what happens to the pressure as the moles of gas "
                "increases."),
             Tr("tour", "Step One"), MB_OK);
  // The boxes normally repaint the reset scene while they are up; a box that returns
  // without painting must not leave that erasing paint to land on the first frame.
  UpdateWindow();

  MeasureGlyph(dc);
  DrawVessel(dc, GetClientRect(), PistonHeight);

  // Only the captions of the energy panel: its curve stays the one for 298 K.
  dc.SetBkMode(OPAQUE);
  dc.SetTextColor(RGB(0, 0, 0));
  scene::DrawPanelCaptions(dc, GetClientRect(), SceneLayout(GetClientRect()).panel);

  MolesBar->Repaint();
  TemperatureBar->Repaint();
  PressureBar->Repaint();

  do {
    MolesBar->DeltaPos(1);
    SetGas(MoveWithinBounds(Gas(), Quantity::Moles, MolesBar->GetPosition()));
    WritePressure();
    MolesText->SetText(MolesValueText(Moles));
    CountMolecules();
    DrawFillingFrame(dc);
  } while (Moles < 0.2);

  Running = true;
  DrawMenuBar();
  ReleaseDC(dc);
  // Without erasing, so the filled graph stays under the repainted scene.
  InvalidateRect(false);
}
