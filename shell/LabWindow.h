#pragma once
// The main window: it owns the lab's value (lab/Lab.h) and the controls, turns the user's
// commands, bar moves and messages into calls on the lab's rules, the tour (tour/Tour.h)
// and the Data commands (data/DataCommands.h), and shows what the lab says: the scene
// (painted by scene/), the bars and their texts, the animation's frames (stepped by
// animation/). It is the host both the tour and the Data commands run in. Its members live
// in shell/: construction and dispatch (LabWindow.cpp), the bars (QuantityBars.cpp), run
// control and help (RunControl.cpp), the hosts (LabHosts.cpp), the start-up state
// (StartState.cpp), speech (SpokenValues.cpp) and the resize (WindowSize.cpp).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "animation/MoleculeStep.h"
#include "data/DataCommands.h"
#include "data/DataHost.h"
#include "data/GraphWindow.h"
#include "data/TableWindow.h"
#include "gas/GasState.h"
#include "lab/Lab.h"
#include "platform/Controls.h"
#include "platform/DeviceContext.h"
#include "platform/Window.h"
#include "settings/RateWindow.h"
#include "settings/SettingsStore.h"
#include "tour/Tour.h"
#include "tour/TourHost.h"

class LabWindow : public platform::Window, private TourHost, private DataHost {
 public:
  // `running` is the program's one animation flag, shared with the idle hook; `settings`
  // keeps the animation rate, read here and written by the rate window.
  LabWindow(bool& running, SettingsStore& settings);
  ~LabWindow() override;

  // --- framework hooks ----------------------------------------------------------------
  void SetupWindow() override;
  void Paint(platform::DeviceContext& dc) override;
  void OnDestroy() override;
  void OnCommand(int commandId) override;
  void OnChildNotify(int controlId) override;
  void OnMessage(unsigned message) override;
  // A new client size: the gas space and every molecule move with the vessel.
  void OnSize() override;
  // Exit, Alt+X and closing the window: at once, or after asking about unsaved rows.
  bool CanClose() override;

  // --- run control and help -----------------------------------------------------------
  void Start();
  void Pause();
  void HelpIndex();
  void UsingHelp();
  void ChangeRate();
  // What screen readers give for the bars' values, from the texts under them and the roles
  // of the quantities; SpeakScene adds the description of the picture. Every change of a
  // value text speaks the quantities again; a change of the roles shows in the markers, so
  // the paint hook speaks the whole scene.
  void SpeakQuantities();
  void SpeakScene();
  // The description of the picture that SpeakScene gives (shell/SceneDescription.h).
  std::string DescribeScene() const;
  // The start-up quantities with the animation stopped, as the constructor sets them.
  void SetStartQuantities();

  // --- the quantities' bars and texts (the rules in gas/ and lab/) --------------------
  const GasState& Gas() const { return lab.gas; }
  platform::ScrollBar& BarOf(Quantity q);
  // A user's move of `moved`'s bar, worked out by the gas model.
  void BarMoved(Quantity moved);
  void ChangeVariables();
  // A quantity's bar set to the position of its value, and its value text (pressure in the
  // three-decimal form).
  void WriteQuantity(Quantity q) override;
  // A volume written by a handler: bar and text, piston, and the molecules it pushes down.
  void WriteVolumeWithPiston(int clientBottom);

  // --- scene and animation --------------------------------------------------------------
  // GlyphWidth and GlyphHeight from the context's font.
  void MeasureGlyph(platform::DeviceContext& dc);
  void AnimateFrame();
  // The number of WM_ANIMATE messages from now up to and including the next one that
  // draws a frame, at the rate the next message will use.
  int MessagesUntilFrame() const;
  // What a frame's molecule steps share, drawing into `dc`.
  animation::MoleculeFrame Frame(platform::DeviceContext& dc) const;

  // --- the state a link or the command line asks for, opened once the window shows ----
  void OpenStateWhenShown(std::string link);

  // --- the Data menu's units (shell/UnitChoices.cpp) ----------------------------------
  // The units kept from an earlier start, if any; then a link's or the command line's
  // (kPa,C), which are used without being kept, or refused in a box once the lab shows.
  void TakeStoredUnits();
  void TakeUnitsFromLink(std::string_view text);
  void TellUnitsRefused();
  // Writes every number the lab shows in `units`; `keep` keeps them for the next start.
  void UseUnits(const Units& units, bool keep);
  void ChooseUnits(int command);
  // The bars' names for screen readers, which say the unit.
  void NameBars();

  // --- the Data menu's look (shell/LookChoice.*) --------------------------------------
  // A link's or the command line's look (contrast, plain), used without being kept, or
  // refused in a box once the lab shows.
  void TakeLookFromLink(std::string_view text);
  void TellLookRefused();

  // The lab's value, and the tour and the Data commands that work on it.
  Lab lab;
  Tour tour{lab, *this};
  DataCommands data{lab, *this};

  // The window that shows the recorded states, made the first time it is asked for: a lab
  // that never shows its table pays nothing for it at start-up.
  std::unique_ptr<TableWindow> TableWin;
  // The graph of the recorded states, made the first time it is asked for, as the table is.
  std::unique_ptr<GraphWindow> GraphWin;

  // The controls; constructed by the constructor in the order their windows are made.
  std::unique_ptr<RateWindow> RateWin;
  std::unique_ptr<platform::StaticText> VolumeText;
  std::unique_ptr<platform::ScrollBar> VolumeBar;
  std::unique_ptr<platform::StaticText> MolesText;
  std::unique_ptr<platform::ScrollBar> MolesBar;
  std::unique_ptr<platform::StaticText> TemperatureText;
  std::unique_ptr<platform::ScrollBar> TemperatureBar;
  std::unique_ptr<platform::StaticText> PressureText;
  std::unique_ptr<platform::ScrollBar> PressureBar;

  bool& Running;

 private:
  // The tour's host (shell/LabHosts.cpp).
  void ShowManualMenus() override;
  void ShowTourMenus() override;
  void GrayStartAndPause() override;
  void RedrawMenuBar() override;
  void Tell(std::string_view text, std::string_view caption) override;
  platform::Rect ClientRect() const override;
  platform::DeviceContext BeginDrawing() override;
  void EndDrawing(platform::DeviceContext& dc) override;
  void RepaintLater(bool erase) override;
  void ShowNow() override;
  int StepBar(Quantity q, int delta) override;
  void ShowValueText(Quantity q) override;
  void RepaintBars() override;
  void StartMotion() override;
  void StopMotion() override;
  void TickDrawn() override;
  // The Data commands' host (shell/LabHosts.cpp).
  int Tell(std::string_view text, std::string_view caption, unsigned flags) override;
  void TellTableFullLater() override;
  void TellNotKeptLater() override;
  void RowsRecorded() override;
  void ShowTableWindow() override;
  void ShowGraphWindow() override;
  platform::SaveResult SavePicture(std::string_view suggestedName) override;
  platform::SaveResult SaveText(std::string_view suggestedName, std::string_view text) override;
  void MoveBarAsUser(Quantity q, int position) override;
  void RepaintLater() override;

  // The link to open once shown, and units and a look a link named that were not known.
  std::string stateToOpen_;
  std::string unitsRefused_;
  std::string lookRefused_;
};
