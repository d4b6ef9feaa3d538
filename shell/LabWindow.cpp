// Construction and set-up of the main window, and the dispatch of its commands,
// control notifications and messages.
#include "shell/LabWindow.h"

#include <utility>

#include "platform/Translation.h"

#include "gas/EquationOfState.h"
#include "gas/ValueTexts.h"
#include "lab/LabRules.h"
#include "platform/Application.h"
#include "platform/Check.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "resources/CommandIds.h"
#include "resources/PaintedTexts.h"
#include "resources/ResourceNames.h"
#include "scene/KineticEnergyPanel.h"
#include "scene/SceneLayout.h"
#include "scene/ScenePicture.h"
#include "shell/LookChoice.h"
#include "shell/ValueTextPlaces.h"

using namespace platform;

namespace {

// A value text at its place over the label of the next row (shell/ValueTextPlaces.h).
std::unique_ptr<StaticText> MakeValueText(Window* parent, int id, const std::string& text, int top,
                                          int width, const MarkedText& labelBelow) {
  const Rect box = ValueTextBox(top, width, labelBelow);
  return std::make_unique<StaticText>(parent, id, text, box.left, box.top, box.Width(),
                                      box.Height());
}

// The bars' ranges are the program's own choice: one set backwards is a bug here.
void SetBarRange(ScrollBar& bar, int min, int max) {
  MOLVAP_CHECK(min < max);
  bar.SetRange(min, max);
}

}  // namespace

LabWindow::LabWindow(bool& running, SettingsStore& settings)
    : Window(nullptr, "Molvap"), Running(running) {
  SetMenu(resources::kLabMenu);
  SetIcon(resources::kLabIcon);
  Randomize();

  EnableMenuItem(CM_PAUSE, MF_GRAYED);
  CheckMenuItem(CM_MANUAL, MF_CHECKED);
  CheckMenuItem(CM_AUTOMATIC, MF_UNCHECKED);
  EnableMenuItem(CM_MANUAL, MF_DISABLED);
  EnableMenuItem(CM_NEXT, MF_GRAYED);

  const SettingsRead saved = settings.Read();
  if (saved.error != 0) FatalError(saved.error);
  lab.Rate = saved.rate;

  RateWin = std::make_unique<RateWindow>(this, lab.Rate, settings);
  lab.StartSeconds = CurrentClock().Now();
  // Before any row is recorded: a reload or a new state link finds the tab's rows again.
  data.RestoreKeptRows();

  SetStartQuantities();
  VolumeText = MakeValueText(this, ID_VOLUME_TEXT, VolumeValueText(lab.gas.volume), 70, 175,
                             resources::kMolesLabel);
  VolumeBar = std::make_unique<ScrollBar>(this, ID_VOLUME_BAR, 10, 50, 200);

  MolesText = MakeValueText(this, ID_MOLES_TEXT, MolesValueText(lab.gas.moles), 120, 180,
                            resources::kTemperatureLabel);
  MolesBar = std::make_unique<ScrollBar>(this, ID_MOLES_BAR, 10, 100, 200);
  MolesBar->SetPageMagnitude(2);

  TemperatureText =
      MakeValueText(this, ID_TEMPERATURE_TEXT, TemperatureValueText(lab.gas.temperature), 170, 180,
                    resources::kPressureLabel);
  TemperatureBar = std::make_unique<ScrollBar>(this, ID_TEMPERATURE_BAR, 10, 150, 200);

  // Nothing is painted below the last row.
  PressureText = std::make_unique<StaticText>(
      this, ID_PRESSURE_TEXT, PressureValueText(lab.gas.pressure), 100, 220, 180, 15);
  PressureBar = std::make_unique<ScrollBar>(this, ID_PRESSURE_BAR, 10, 200, 200);

  lab.ManualMode = true;

  // In the units kept from the last start. Screen readers announce the bars by names that
  // say the units, and their values in words, which follow the texts under them; the texts
  // are read as they stand.
  TakeStoredUnits();
  UseUnits(lab.units, false);
  ShowLook(*this, StoredLook(), false);
  for (StaticText* text :
       {VolumeText.get(), MolesText.get(), TemperatureText.get(), PressureText.get()}) {
    text->OnTextChanged([this] { SpeakQuantities(); });
  }
  SpeakQuantities();
}

LabWindow::~LabWindow() = default;

void LabWindow::SetupWindow() {
  Window::SetupWindow();
  ShowWindow(SW_SHOWMAXIMIZED);

  SetStartScene(lab, SceneLayout(GetClientRect()));

  SetBarRange(*VolumeBar, 0, 150);
  VolumeBar->SetPageMagnitude(1);
  VolumeBar->SetPosition(0);

  SetBarRange(*TemperatureBar, 0, 200);
  TemperatureBar->SetPageMagnitude(1);
  TemperatureBar->DeltaPos(TemperaturePosition(lab.gas.temperature));

  SetBarRange(*PressureBar, 0, 150);
  PressureBar->SetPageMagnitude(1);
  PressureBar->SetPosition(0);

  // A state from a link is opened once the lab shows, so that a box about it has a window
  // to stand over, and in the order a user would set it.
  if (Application* application = Application::Current()) {
    if (!unitsRefused_.empty()) application->PostMessage(*this, WM_UNITS_REFUSED);
    if (!lookRefused_.empty()) application->PostMessage(*this, WM_LOOK_REFUSED);
    if (!stateToOpen_.empty()) application->PostMessage(*this, WM_OPEN_STATE);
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
      tour.EnterManualMode();
      break;
    case CM_AUTOMATIC:
      data.ForgetTableFullTold();
      tour.Automatic();
      break;
    case CM_NEXT:
      tour.Next();
      break;
    case CM_HELP_INDEX:
      HelpIndex();
      break;
    case CM_USING_HELP:
      UsingHelp();
      break;
    case CM_RECORD_STATE:
      data.RecordState();
      break;
    case CM_DATA_TABLE:
      data.ShowTable();
      break;
    case CM_DATA_GRAPH:
      data.ShowGraph();
      break;
    case CM_GRAPH_INVERSE:
      // The key I comes here wherever the focus is; it serves the graph while it shows.
      if (GraphWin && GraphWin->IsVisible()) GraphWin->InverseAcross();
      break;
    case CM_SAVE_PICTURE:
      data.SavePicture();
      break;
    case CM_COPY_LINK:
      data.CopyLink();
      break;
    case CM_PRESSURE_ATM:
    case CM_PRESSURE_KPA:
    case CM_PRESSURE_BAR:
    case CM_PRESSURE_MMHG:
    case CM_CELSIUS:
      ChooseUnits(commandId);
      break;
    case CM_HIGH_CONTRAST:
      // The other look, kept; the markers are drawn over what they replace.
      ShowLook(*this, ActiveLook() == Look::Contrast ? Look::Plain : Look::Contrast, true);
      InvalidateRect(false);
      if (GraphWin) GraphWin->LookChanged();
      break;
    default:
      break;
  }
}

void LabWindow::OnChildNotify(int controlId) {
  switch (controlId) {
    case ID_VOLUME_BAR:
      BarMoved(Quantity::Volume);
      break;
    case ID_MOLES_BAR:
      BarMoved(Quantity::Moles);
      break;
    case ID_TEMPERATURE_BAR:
      BarMoved(Quantity::Temperature);
      break;
    case ID_PRESSURE_BAR:
      BarMoved(Quantity::Pressure);
      break;
    default:
      break;
  }
}

// The paint hook: the whole scene, drawn from the state every time, whatever part of the
// window asked for it.
void LabWindow::Paint(DeviceContext& dc) {
  const Rect client = GetClientRect();
  dc.SetBkMode(TRANSPARENT);
  MeasureGlyph(dc);
  DrawKineticEnergyPanel(dc, client, lab.gas.temperature);
  DrawVessel(dc, client, lab.PistonHeight);
  DrawMolecules(dc, lab.Molecules, lab.MoleculeCount);
  DrawWalls(dc, client);
  DrawLabels(dc);
  DrawMarkers(dc, lab.gas);
  // Every change of state ends in a paint, so the spoken picture follows it from here.
  SpeakScene();
}

void LabWindow::MeasureGlyph(DeviceContext& dc) {
  const Size extent = ::MeasureGlyph(dc);
  lab.GlyphWidth = static_cast<std::int16_t>(extent.cx);
  lab.GlyphHeight = static_cast<std::int16_t>(extent.cy);
}

void LabWindow::OnMessage(unsigned message) {
  switch (message) {
    case WM_ANIMATE:
      AnimateFrame();
      break;
    case WM_UNITS_REFUSED:
      TellUnitsRefused();
      break;
    case WM_LOOK_REFUSED:
      TellLookRefused();
      break;
    case WM_OPEN_STATE:
      data.OpenState(std::exchange(stateToOpen_, {}));
      break;
    case WM_TABLE_FULL:
      data.TellTableFull();
      break;
    case WM_ROWS_NOT_KEPT:
      data.TellNotKept();
      break;
    default:
      break;
  }
}

void LabWindow::OpenStateWhenShown(std::string link) {
  stateToOpen_ = std::move(link);
}

bool LabWindow::CanClose() {
  return data.MayLeave();
}
