// Step one of the tour: the vessel fills with gas at constant volume and temperature, one
// bar position of the amount per tick, and the molecules are set moving at the end.
#include "gas/BarMove.h"
#include "lab/LabRules.h"
#include "platform/Translation.h"
#include "scene/PanelCaptions.h"
#include "scene/SceneLayout.h"
#include "scene/ScenePicture.h"
#include "tour/Tour.h"

using namespace platform;

void Tour::RunStepOne() {
  // Grayed for the whole tour: nothing may stop the motion that starts at the end.
  host.GrayStartAndPause();
  DeviceContext dc = host.BeginDrawing();

  host.Tell(
      // TRANSLATORS: "Next" is the menu bar's command, as translated there.
      Tr("tour",
         "This program will illustrate the relationship between moles, volume, pressure, "
         "and temperature for an ideal gas. When you are finished viewing a particular "
         "step click on Next on the menu bar."),
      // TRANSLATORS: the caption of the tour's first box, as the Mode menu's item.
      Tr("tour", "Automatic"));
  host.Tell(Tr("tour",
               "In this first step some gas will be added to the vessel and then the molecules "
               "will be set in motion.  Notice what happens to the pressure as the moles of gas "
               "increases."),
            Tr("tour", "Step One"));
  // The boxes normally repaint the reset scene while they are up; a box that returns
  // without painting must not leave that erasing paint to land on the first frame.
  host.ShowNow();

  const Rect client = host.ClientRect();
  const Size glyph = MeasureGlyph(dc);
  lab.GlyphWidth = static_cast<std::int16_t>(glyph.cx);
  lab.GlyphHeight = static_cast<std::int16_t>(glyph.cy);
  DrawVessel(dc, client, lab.PistonHeight);

  // Only the captions of the energy panel: its curve stays the one for 298 K.
  dc.SetBkMode(OPAQUE);
  dc.SetTextColor(RGB(0, 0, 0));
  scene::DrawPanelCaptions(dc, client, SceneLayout(client).panel);

  host.RepaintBars();

  do {
    const int position = host.StepBar(Quantity::Moles, 1);
    lab.gas = MoveWithinBounds(lab.gas, Quantity::Moles, position);
    host.WriteQuantity(Quantity::Pressure);
    host.ShowValueText(Quantity::Moles);
    CountMolecules(lab);
    DrawFillingFrame(dc);
  } while (lab.gas.moles < 0.2);

  host.StartMotion();
  host.RedrawMenuBar();
  host.EndDrawing(dc);
  // Without erasing, so the filled graph stays under the repainted scene.
  host.RepaintLater(false);
}
