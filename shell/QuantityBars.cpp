// The window's side of the four quantities: it hands a bar move to the gas model and
// carries the outcome to the bars, the value texts, the piston and the molecules.
#include "gas/BarMove.h"
#include "gas/EquationOfState.h"
#include "gas/ValueTexts.h"
#include "lab/LabRules.h"
#include "scene/SceneLayout.h"
#include "shell/LabWindow.h"
#include "shell/VariablesDialog.h"

platform::ScrollBar& LabWindow::BarOf(Quantity q) {
  switch (q) {
    case Quantity::Volume:
      return *VolumeBar;
    case Quantity::Moles:
      return *MolesBar;
    case Quantity::Temperature:
      return *TemperatureBar;
    case Quantity::Pressure:
      return *PressureBar;
  }
  return *VolumeBar;
}

void LabWindow::BarMoved(Quantity moved) {
  platform::ScrollBar& bar = BarOf(moved);
  const GasState before = lab.gas;
  // In automatic mode the tour owns the quantities: every user move springs back.
  const BarMove move =
      lab.ManualMode ? MoveBar(before, moved, bar.GetPosition()) : BarMove{true, before};
  // Back to the stored value on a refusal, to the worked-out value when a follower
  // stopped at its bound, and otherwise already there.
  bar.SetPosition(BarPosition(move.after, moved));
  if (move.springsBack) return;

  lab.gas = move.after;
  lab.LastMoved = moved;
  const int clientBottom = GetClientRect().bottom;
  for (Quantity follower : FollowOrder(moved)) {
    if (!move.after.IsVariable(follower)) continue;
    switch (follower) {
      case Quantity::Volume:
        WriteVolumeWithPiston(clientBottom);
        break;
      case Quantity::Moles:
        WriteQuantity(Quantity::Moles);
        CountMolecules(lab);
        break;
      case Quantity::Temperature:
        // A temperature that merely follows another bar leaves the speeds as they are.
        WriteQuantity(Quantity::Temperature);
        break;
      case Quantity::Pressure:
        WriteQuantity(Quantity::Pressure);
        break;
    }
  }
  switch (moved) {
    case Quantity::Volume:
      ShowValueText(Quantity::Volume);
      MovePiston(lab, clientBottom);
      PushMoleculesDown(lab);
      break;
    case Quantity::Moles:
      ShowValueText(Quantity::Moles);
      CountMolecules(lab);
      break;
    case Quantity::Temperature:
      NewVelocities(lab);
      ShowValueText(Quantity::Temperature);
      break;
    case Quantity::Pressure:
      // The pressure bar's own move is the one place the pressure shows one decimal.
      PressureText->SetText(PressureBarValueText(lab.gas.pressure, lab.units));
      break;
  }
  InvalidateRect(false);
}

void LabWindow::ChangeVariables() {
  if (!lab.ManualMode) return;
  if (!ChooseVariables(*this, lab.gas)) return;
  InvalidateRect(false);
}

void LabWindow::WriteQuantity(Quantity q) {
  BarOf(q).SetPosition(BarPosition(lab.gas, q));
  ShowValueText(q);
}

void LabWindow::WriteVolumeWithPiston(int clientBottom) {
  WriteQuantity(Quantity::Volume);
  MovePiston(lab, clientBottom);
  PushMoleculesDown(lab);
}
