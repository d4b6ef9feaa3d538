// Tour steps two to six. Each tick moves its driver's bar by one increment, lets the
// equation of state move the dependent quantity, and redraws; the operations of a tick run
// in the order written, which decides what each frame shows (in step three the frame comes
// before the molecules are pushed under the falling piston, in step five after).
#include "gas/BarMove.h"
#include "lab/LabRules.h"
#include "platform/Check.h"
#include "tour/Tour.h"
#include "tour/TourStep.h"

using platform::DeviceContext;

namespace {

// The driver's bar moves by `delta` (held within its range) and the gas model works out
// the quantity that follows; every step is laid out to stay within the bounds. The
// driver's own bar has already moved, so only its text is written afterwards.
void Drive(Tour& t, Quantity driver, int delta) {
  const int position = t.host.StepBar(driver, delta);
  t.lab.gas = MoveWithinBounds(t.lab.gas, driver, position);
}

void ShowMoles(Tour& t) {
  t.host.ShowValueText(Quantity::Moles);
  CountMolecules(t.lab);
}

void ExpandTick(Tour& t, DeviceContext& dc, int bottom) {
  Drive(t, Quantity::Volume, 5);
  t.host.WriteQuantity(Quantity::Pressure);
  t.host.ShowValueText(Quantity::Volume);
  MovePiston(t.lab, bottom);
  PushMoleculesDown(t.lab);
  t.DrawTourFrame(dc);
}

void CoolTick(Tour& t, DeviceContext& dc, int bottom) {
  Drive(t, Quantity::Temperature, -5);
  t.host.WriteQuantity(Quantity::Volume);
  MovePiston(t.lab, bottom);
  t.DrawTourFrame(dc);
  PushMoleculesDown(t.lab);
  NewVelocities(t.lab);
  t.host.ShowValueText(Quantity::Temperature);
}

void HeatTick(Tour& t, DeviceContext& dc, int) {
  Drive(t, Quantity::Temperature, 5);
  t.host.WriteQuantity(Quantity::Pressure);
  NewVelocities(t.lab);
  t.host.ShowValueText(Quantity::Temperature);
  t.DrawTourFrame(dc);
}

void RemoveGasTick(Tour& t, DeviceContext& dc, int bottom) {
  Drive(t, Quantity::Moles, -5);
  t.host.WriteQuantity(Quantity::Volume);
  MovePiston(t.lab, bottom);
  PushMoleculesDown(t.lab);
  ShowMoles(t);
  t.DrawTourFrame(dc);
}

void AddGasTick(Tour& t, DeviceContext& dc, int) {
  Drive(t, Quantity::Moles, 5);
  t.host.WriteQuantity(Quantity::Temperature);
  NewVelocities(t.lab);
  ShowMoles(t);
  t.DrawTourFrame(dc);
}

// The ends are exact: 2.0, 0.1 and 0.2 are what the bars' last positions give.
const TourStepScript kStepTwo{
    true,
    false,
    false,
    true,
    platform::Marked(
        "tour",
        "This step will increase the volume while keeping the temperature and moles constant.  "
        "Notice what happens to the pressure of the gas as the volume is increased."),
    platform::Marked("tour", "Step Two"),
    ExpandTick,
    [](const Lab& lab) { return lab.gas.volume < 2.0; }};

const TourStepScript kStepThree{
    true,
    false,
    true,
    false,
    platform::Marked(
        "tour",
        "This step will decrease the temperature while keeping the moles and pressure constant.  "
        "Notice what happens to the volume of the gas."),
    platform::Marked("tour", "Step Three"),
    CoolTick,
    [](const Lab& lab) { return lab.gas.temperature > 200; }};

const TourStepScript kStepFour{
    false,
    false,
    true,
    true,
    platform::Marked(
        "tour",
        "This step will increase the temperature while keeping the moles and volume constant.  "
        "Notice what happens to the pressure of the gas."),
    platform::Marked("tour", "Step Four"),
    HeatTick,
    [](const Lab& lab) { return lab.gas.temperature < 400; }};

const TourStepScript kStepFive{
    true,
    true,
    false,
    false,
    platform::Marked(
        "tour",
        "This step will decrease the moles of gas while keeping the pressure and temperature "
        "constant.  Notice what happens to the volume of the gas."),
    platform::Marked("tour", "Step Five"),
    RemoveGasTick,
    [](const Lab& lab) { return lab.gas.moles > 0.1; }};

const TourStepScript kStepSix{
    false,
    true,
    true,
    false,
    platform::Marked(
        "tour",
        "This step will increase the moles of gas while keeping the pressure and volume "
        "constant.  Notice what happens to the temperature of the gas."),
    platform::Marked("tour", "Step Six"),
    AddGasTick,
    [](const Lab& lab) { return lab.gas.moles < 0.2; }};

const TourStepScript* const kSteps[] = {&kStepTwo, &kStepThree, &kStepFour, &kStepFive, &kStepSix};

}  // namespace

const TourStepScript& TourStepAfter(int step) {
  MOLVAP_CHECK(step >= 1 && step <= 5);
  return *kSteps[step - 1];
}
