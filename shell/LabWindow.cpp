// Construction and set-up of the main window, and the dispatch of its commands,
// control notifications and messages.
#include "shell/LabWindow.h"

#include "gas/EquationOfState.h"
#include "gas/Rounding.h"
#include "gas/ThermalVelocity.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "resources/ResourceNames.h"
#include "settings/SettingsFile.h"
#include "shell/Commands.h"

using namespace platform;

LabWindow::LabWindow(bool& running) : Window(nullptr, "Molvap"), Running(running) {
  SetMenu(resources::kLabMenu);
  SetIcon(resources::kLabIcon);
  Randomize();

  EnableMenuItem(CM_PAUSE, MF_GRAYED);
  CheckMenuItem(CM_MANUAL, MF_CHECKED);
  CheckMenuItem(CM_AUTOMATIC, MF_UNCHECKED);
  EnableMenuItem(CM_MANUAL, MF_DISABLED);
  EnableMenuItem(CM_NEXT, MF_GRAYED);

  const SettingsRead settings = ReadSettings();
  if (settings.error != 0) FatalError(settings.error);
  Rate = settings.rate;

  RateWin = std::make_unique<RateWindow>(this, Rate);

  Volume = 0.5;
  VolumeText =
      std::make_unique<StaticText>(this, ID_VOLUME_TEXT, Fixed(Volume, 5, 2), 100, 70, 175, 15);
  VolumeBar = std::make_unique<ScrollBar>(this, ID_VOLUME_BAR, 10, 50, 200);

  Moles = 0;
  MoleculeCount = 0;
  MolesText =
      std::make_unique<StaticText>(this, ID_MOLES_TEXT, Fixed(Moles, 5, 3), 100, 120, 180, 15);
  MolesBar = std::make_unique<ScrollBar>(this, ID_MOLES_BAR, 10, 100, 200);
  MolesBar->SetPageMagnitude(2);

  Temperature = 298;
  TemperatureText = std::make_unique<StaticText>(
      this, ID_TEMPERATURE_TEXT, std::to_string(Temperature) + " K", 100, 170, 180, 15);
  TemperatureBar = std::make_unique<ScrollBar>(this, ID_TEMPERATURE_BAR, 10, 150, 200);

  Pressure = 0;
  PressureText = std::make_unique<StaticText>(this, ID_PRESSURE_TEXT,
                                              Fixed(Pressure, 6, 3) + " atm", 100, 220, 180, 15);
  PressureBar = std::make_unique<ScrollBar>(this, ID_PRESSURE_BAR, 10, 200, 200);

  MolesVariable = true;
  PressureVariable = true;
  VolumeVariable = false;
  TemperatureVariable = false;
  ManualMode = true;

  Running = false;

  // Screen readers announce the bars by these names and the values by the texts beside them.
  VolumeBar->SetAccessibleName("Volume in litres");
  VolumeText->SetAccessibleName("Volume value");
  MolesBar->SetAccessibleName("Amount of gas in moles");
  MolesText->SetAccessibleName("Amount value");
  TemperatureBar->SetAccessibleName("Temperature in kelvin");
  TemperatureText->SetAccessibleName("Temperature value");
  PressureBar->SetAccessibleName("Pressure in atmospheres");
  PressureText->SetAccessibleName("Pressure value");
}

LabWindow::~LabWindow() = default;

void LabWindow::SetupWindow() {
  Window::SetupWindow();
  ShowWindow(SW_SHOWMAXIMIZED);

  const Rect client = GetClientRect();
  const int half = (client.right - client.left) / 2;
  PistonHeight = static_cast<std::int16_t>(PistonHeightFor(Volume));
  PlaceMolecules(half, client.bottom);

  VolumeBar->SetRange(0, 150);
  VolumeBar->SetPageMagnitude(1);
  VolumeBar->SetPosition(0);

  TemperatureBar->SetRange(0, 200);
  TemperatureBar->SetPageMagnitude(1);
  TemperatureBar->DeltaPos(Temperature - 200);

  PressureBar->SetRange(0, 150);
  PressureBar->SetPageMagnitude(1);
  PressureBar->SetPosition(0);

  VesselLeft = static_cast<std::int16_t>(half);
  VesselRight = static_cast<std::int16_t>(half + 200);
  VesselTop = static_cast<std::int16_t>(client.bottom - 13 - PistonHeight);
  VesselBottom = static_cast<std::int16_t>(client.bottom - 10);
}

void LabWindow::PlaceMolecules(int half, int clientBottom) {
  for (int i = 1; i <= kMoleculeCapacity; ++i) {
    Molecule& molecule = Molecules[i];
    DrawStartingVelocity(molecule, Temperature);
    // Coordinates are unsigned 16-bit, as the molecule record has always stored them; a
    // window too low for the vessel wraps them out of sight rather than failing.
    molecule.X = static_cast<std::uint16_t>(Random(185) + half + 5);
    molecule.Y = static_cast<std::uint16_t>(Random(5) + clientBottom - 35);
  }
}

void LabWindow::OnCommand(int commandId) {
  switch (commandId) {
    case CM_EXIT:
      CloseWindow();
      break;
    case CM_START:
      Start();
      break;
    case CM_PAUSE:
      Pause();
      break;
    case CM_CHANGE_VARIABLES:
      ChangeVariables();
      break;
    case CM_CHANGE_RATE:
      ChangeRate();
      break;
    case CM_MANUAL:
      EnterManualMode();
      break;
    case CM_AUTOMATIC:
      Automatic();
      break;
    case CM_NEXT:
      Next();
      break;
    case CM_HELP_INDEX:
      HelpIndex();
      break;
    case CM_USING_HELP:
      UsingHelp();
      break;
    default:
      break;
  }
}

void LabWindow::OnChildNotify(int controlId) {
  switch (controlId) {
    case ID_VOLUME_BAR:
      VolumeBarChanged();
      break;
    case ID_MOLES_BAR:
      MolesBarChanged();
      break;
    case ID_TEMPERATURE_BAR:
      TemperatureBarChanged();
      break;
    case ID_PRESSURE_BAR:
      PressureBarChanged();
      break;
    default:
      break;
  }
}

void LabWindow::OnMessage(unsigned message) {
  if (message == WM_ANIMATE) AnimateFrame();
}
