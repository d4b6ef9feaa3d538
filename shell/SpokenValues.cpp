#include "shell/SpokenValues.h"

#include "shell/LabWindow.h"
#include "shell/SceneDescription.h"

std::string SpokenValue(std::string_view shownText, std::string_view unit, bool variable) {
  const std::size_t first = shownText.find_first_not_of(' ');
  std::string words(first == std::string_view::npos ? std::string_view() : shownText.substr(first));
  if (!unit.empty()) {
    if (!words.empty()) words += ' ';
    words += unit;
  }
  words += variable ? ", variable" : ", constant";
  return words;
}

void LabWindow::SpeakQuantities() {
  // The volume and moles texts show bare numbers; temperature and pressure carry " K" and
  // " atm".
  VolumeBar->SetAccessibleValue(SpokenValue(VolumeText->GetText(), "litres", VolumeVariable));
  MolesBar->SetAccessibleValue(SpokenValue(MolesText->GetText(), "mol", MolesVariable));
  TemperatureBar->SetAccessibleValue(
      SpokenValue(TemperatureText->GetText(), "", TemperatureVariable));
  PressureBar->SetAccessibleValue(SpokenValue(PressureText->GetText(), "", PressureVariable));
}

void LabWindow::SpeakScene() {
  SpeakQuantities();
  SetAccessibleDescription(DescribeScene());
}

std::string LabWindow::DescribeScene() const {
  return ::DescribeScene(Gas(), MoleculeCount, Running, ManualMode, TourStep);
}
