#pragma once
// The main window and the whole simulation state. Its methods live with the subsystem
// that owns them: shell/ (construction, set-up, commands, run control, help, and the
// quantities' bars and texts), scene/ (painting), animation/ (frames and the molecule
// step), tour/ (the guided tour) and settings/ (Change Rate). The rules of the gas itself
// are in gas/, which knows nothing of the window.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "animation/MoleculeStep.h"
#include "data/StateTable.h"
#include "data/TableWindow.h"
#include "gas/GasState.h"
#include "platform/Controls.h"
#include "platform/DeviceContext.h"
#include "platform/Window.h"
#include "settings/RateWindow.h"
#include "settings/SettingsStore.h"
#include "gas/Molecule.h"

struct SceneLayout;

class LabWindow : public platform::Window {
 public:
  // `running` is the program's one animation flag, shared with the idle hook; `settings`
  // keeps the animation rate, read here and written by the rate window.
  LabWindow(bool& running, SettingsStore& settings);
  ~LabWindow() override;

  // --- framework hooks (shell/, scene/, animation/) ------------------------------------
  void SetupWindow() override;
  void Paint(platform::DeviceContext& dc) override;
  void OnDestroy() override;
  void OnCommand(int commandId) override;
  void OnChildNotify(int controlId) override;
  void OnMessage(unsigned message) override;
  // A new client size: the gas space and every molecule move with the vessel (shell/).
  void OnSize() override;

  // --- run control and help (shell/) ---------------------------------------------------
  void Start();
  void Pause();
  void HelpIndex();
  void UsingHelp();
  // What screen readers give for the bars' values, from the texts under them and the roles
  // of the quantities; SpeakScene adds the description of the picture. Every change of a
  // value text speaks the quantities again; a change of the roles shows in the markers, so
  // the paint hook speaks the whole scene.
  void SpeakQuantities();
  void SpeakScene();
  // The description of the picture that SpeakScene gives (shell/SceneDescription.h).
  std::string DescribeScene() const;
  // The start-up state, set by the constructor and set-up and again by EnterManualMode:
  // the quantities, which of them vary and the animation stopped; then, once there is a
  // client area, the piston, the vessel bounds and the molecules placed.
  void SetStartQuantities();
  void SetStartScene(const SceneLayout& layout);
  // Gives all 50 molecules a starting place in the layout's start-up band near the vessel
  // floor, and velocities with the start-up bound Round(T / 50).
  void PlaceMolecules(const SceneLayout& layout);
  // Moves the gas space to where the layout puts the vessel, and every molecule by the
  // same offset, so that each keeps its place in the gas space, its velocity and the path
  // it would have taken; the random generator is not drawn from.
  void MoveGasSpace(const SceneLayout& layout);

  // --- the quantities' bars and texts (shell/, with the rules in gas/) -----------------
  // The four quantities and their variable pair as one value, and back.
  GasState Gas() const;
  void SetGas(const GasState& gas);
  platform::ScrollBar& BarOf(Quantity q);
  // A user's move of `moved`'s bar, worked out by the gas model.
  void BarMoved(Quantity moved);
  void ChangeVariables();
  // Writers: set a quantity's bar to the position of its value and its value text
  // (pressure in the three-decimal form).
  void WriteVolume();
  void WriteMoles();
  void WriteTemperature();
  void WritePressure();
  // MoleculeCount from Moles.
  void CountMolecules();
  // PistonHeight and VesselTop from Volume.
  void MovePiston(int clientBottom);
  // Every molecule above VesselTop goes down onto it.
  void PushMoleculesDown();
  // A volume written by a handler: bar and text, piston, and the molecules it pushes down.
  void WriteVolumeWithPiston(int clientBottom);
  // DrawThermalVelocity at the current Temperature for all 50 molecules.
  void NewVelocities();

  // --- scene (drawn by scene/) ---------------------------------------------------------
  // GlyphWidth and GlyphHeight from the context's font.
  void MeasureGlyph(platform::DeviceContext& dc);

  // --- animation (shell/, the frames' steps in animation/) ----------------------------
  void AnimateFrame();
  // The number of WM_ANIMATE messages from now up to and including the next one that
  // draws a frame, at the rate the next message will use.
  int MessagesUntilFrame() const;
  // What a frame's molecule steps share, drawing into `dc`.
  animation::MoleculeFrame Frame(platform::DeviceContext& dc) const;

  // --- guided tour (tour/) -------------------------------------------------------------
  void Automatic();  // CM_AUTOMATIC
  void Next();       // CM_NEXT
  void EnterManualMode();
  void ClearGraphArea();
  void RunStepOne();
  void RunStepTwo();
  void RunStepThree();
  void RunStepFour();
  void RunStepFive();
  void RunStepSix();
  void DrawFillingFrame(platform::DeviceContext& dc);
  void DrawTourFrame(platform::DeviceContext& dc);

  // --- speed setting (shell/, the window in settings/) ---------------------------------
  void ChangeRate();

  // --- data out (data/) ----------------------------------------------------------------
  void RecordState();  // CM_RECORD_STATE
  void ShowTable();    // CM_DATA_TABLE
  void SavePicture();  // CM_SAVE_PICTURE
  void CopyLink();     // CM_COPY_LINK
  // A row for the frame a tour tick has just drawn: the point its state graph shows.
  void RecordTourTick();
  // The state a link or the command line asks for, opened once the window shows.
  void OpenStateWhenShown(std::string link);
  // Sets the bars to the state as a user would, or says why it cannot; the lab is in its
  // start state either way first.
  void OpenState(std::string_view link);
  // The seconds since the lab started, as the table records them.
  double LabSeconds() const;
  // The box that says the table is full, if it still is.
  void TellTableFull();

  // --- state, in the order the program has always kept it ------------------------------
  bool MolesVariable = true;
  bool PressureVariable = true;
  bool VolumeVariable = false;
  bool TemperatureVariable = false;
  std::int16_t PistonHeight = 50;
  std::int16_t GlyphWidth = 0;
  std::int16_t GlyphHeight = 0;
  double Moles = 0;
  double Volume = 0.5;
  std::int16_t IdleCount = 0;
  std::int16_t Rate = 0;
  std::int16_t VesselRight = 0;
  std::int16_t VesselLeft = 0;
  std::int16_t VesselBottom = 0;
  std::int16_t VesselTop = 0;
  std::int16_t Temperature = 298;
  double Pressure = 0;
  bool ManualMode = true;
  std::uint8_t TourStep = 0;
  std::int16_t MoleculeCount = 0;
  MoleculeArray Molecules{};

  // The recorded states, and the window that shows them, made the first time it is asked
  // for: a lab that never shows its table pays nothing for it at start-up.
  StateTable Table;
  std::unique_ptr<TableWindow> TableWin;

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
  // False until set-up has first laid the gas space out: the window takes its size while it
  // is being shown, before there is a gas space to move.
  bool gasSpaceLaidOut_ = false;
  // Data out: the clock's reading when the lab started, the link to open once shown, and
  // whether the user has heard that the table is full since it last had room.
  double startSeconds_ = 0;
  std::string stateToOpen_;
  bool tableFullTold_ = false;
  // Records a row; says once, when the table is full, that it records nothing more.
  void Record(bool tellAtOnce);
};
