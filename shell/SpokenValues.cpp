#include "shell/SpokenValues.h"

#include "platform/Translation.h"
#include "shell/LabWindow.h"
#include "shell/SceneDescription.h"

using platform::Tr;

std::string SpokenValue(std::string_view shownText, std::string_view unit, bool variable) {
  const std::size_t first = shownText.find_first_not_of(' ');
  std::string words(first == std::string_view::npos ? std::string_view() : shownText.substr(first));
  if (!unit.empty()) {
    if (!words.empty()) words += ' ';
    words += unit;
  }
  // TRANSLATORS: read out after a scroll bar's value: the quantity may vary, or is held
  // constant. %1 is the value with its unit.
  const std::string_view variablePattern = Tr("screen reader", "%1, variable");
  const std::string_view constantPattern = Tr("screen reader", "%1, constant");
  return platform::Format(variable ? variablePattern : constantPattern, {words});
}

void LabWindow::SpeakQuantities() {
  // The volume and moles texts show bare numbers; temperature and pressure carry their
  // units.
  // TRANSLATORS: units read out after the volume and the amount of gas; they are not shown.
  const std::string_view litres = Tr("screen reader", "litres");
  const std::string_view mol = Tr("screen reader", "mol");
  VolumeBar->SetAccessibleValue(SpokenValue(VolumeText->GetText(), litres, lab.gas.volumeVariable));
  MolesBar->SetAccessibleValue(SpokenValue(MolesText->GetText(), mol, lab.gas.molesVariable));
  TemperatureBar->SetAccessibleValue(
      SpokenValue(TemperatureText->GetText(), "", lab.gas.temperatureVariable));
  PressureBar->SetAccessibleValue(
      SpokenValue(PressureText->GetText(), "", lab.gas.pressureVariable));
}

void LabWindow::SpeakScene() {
  SpeakQuantities();
  SetAccessibleDescription(DescribeScene());
}

std::string LabWindow::DescribeScene() const {
  return ::DescribeScene(lab.gas, lab.MoleculeCount, Running, lab.ManualMode, lab.TourStep,
                         lab.units);
}
