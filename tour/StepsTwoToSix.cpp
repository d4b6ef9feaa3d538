// Tour steps two to six. Each tick moves its driver's bar by one increment, lets the
// equation of state move the dependent quantity, and redraws; the operations of a tick run
// in the order written, which decides what each frame shows (in step three the frame comes
// before the molecules are pushed under the falling piston, in step five after).
#include "gas/BarMove.h"
#include "gas/ValueTexts.h"
#include "shell/LabWindow.h"
#include "tour/TourStep.h"

using platform::DeviceContext;

namespace {

// The driver's own bar has already moved, so only its text is written.
void ShowVolumeText(LabWindow& w) {
  w.VolumeText->SetText(VolumeValueText(w.Volume));
}
void ShowTemperature(LabWindow& w) {
  w.TemperatureText->SetText(TemperatureValueText(w.Temperature));
}
void ShowMoles(LabWindow& w) {
  w.MolesText->SetText(MolesValueText(w.Moles));
  w.CountMolecules();
}

// The driver's bar moves by `delta` (held within its range) and the gas model works out
// the quantity that follows; every step is laid out to stay within the bounds.
void Drive(LabWindow& w, Quantity driver, int delta) {
  platform::ScrollBar& bar = w.BarOf(driver);
  bar.DeltaPos(delta);
  w.SetGas(MoveWithinBounds(w.Gas(), driver, bar.GetPosition()));
}

void ExpandTick(LabWindow& w, DeviceContext& dc, int bottom) {
  Drive(w, Quantity::Volume, 5);
  w.WritePressure();
  ShowVolumeText(w);
  w.MovePiston(bottom);
  w.PushMoleculesDown();
  w.DrawTourFrame(dc);
}

void CoolTick(LabWindow& w, DeviceContext& dc, int bottom) {
  Drive(w, Quantity::Temperature, -5);
  w.WriteVolume();
  w.MovePiston(bottom);
  w.DrawTourFrame(dc);
  w.PushMoleculesDown();
  w.NewVelocities();
  ShowTemperature(w);
}

void HeatTick(LabWindow& w, DeviceContext& dc, int) {
  Drive(w, Quantity::Temperature, 5);
  w.WritePressure();
  w.NewVelocities();
  ShowTemperature(w);
  w.DrawTourFrame(dc);
}

void RemoveGasTick(LabWindow& w, DeviceContext& dc, int bottom) {
  Drive(w, Quantity::Moles, -5);
  w.WriteVolume();
  w.MovePiston(bottom);
  w.PushMoleculesDown();
  ShowMoles(w);
  w.DrawTourFrame(dc);
}

void AddGasTick(LabWindow& w, DeviceContext& dc, int) {
  Drive(w, Quantity::Moles, 5);
  w.WriteTemperature();
  w.NewVelocities();
  ShowMoles(w);
  w.DrawTourFrame(dc);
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
    [](const LabWindow& w) { return w.Volume < 2.0; }};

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
    [](const LabWindow& w) { return w.Temperature > 200; }};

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
    [](const LabWindow& w) { return w.Temperature < 400; }};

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
    [](const LabWindow& w) { return w.Moles > 0.1; }};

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
    [](const LabWindow& w) { return w.Moles < 0.2; }};

}  // namespace

void LabWindow::RunStepTwo() {
  RunTourStep(*this, kStepTwo);
}
void LabWindow::RunStepThree() {
  RunTourStep(*this, kStepThree);
}
void LabWindow::RunStepFour() {
  RunTourStep(*this, kStepFour);
}
void LabWindow::RunStepFive() {
  RunTourStep(*this, kStepFive);
}
void LabWindow::RunStepSix() {
  RunTourStep(*this, kStepSix);
}
