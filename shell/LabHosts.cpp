// The window as the host of the tour and of the Data commands: what each asks of it, in
// the window's own terms.
#include "gas/ValueTexts.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "resources/CommandIds.h"
#include "shell/LabWindow.h"

using namespace platform;

void LabWindow::ShowManualMenus() {
  EnableMenuItem(CM_MANUAL, MF_DISABLED);
  EnableMenuItem(CM_AUTOMATIC, MF_ENABLED);
  EnableMenuItem(CM_NEXT, MF_GRAYED);
  EnableMenuItem(CM_START, MF_ENABLED);
  CheckMenuItem(CM_MANUAL, MF_CHECKED);
  CheckMenuItem(CM_AUTOMATIC, MF_UNCHECKED);
}

void LabWindow::ShowTourMenus() {
  EnableMenuItem(CM_MANUAL, MF_ENABLED);
  EnableMenuItem(CM_AUTOMATIC, MF_DISABLED);
  EnableMenuItem(CM_NEXT, MF_ENABLED);
  CheckMenuItem(CM_MANUAL, MF_UNCHECKED);
  CheckMenuItem(CM_AUTOMATIC, MF_CHECKED);
}

void LabWindow::GrayStartAndPause() {
  EnableMenuItem(CM_START, MF_GRAYED);
  EnableMenuItem(CM_PAUSE, MF_GRAYED);
}

void LabWindow::RedrawMenuBar() {
  DrawMenuBar();
}

void LabWindow::Tell(std::string_view text, std::string_view caption) {
  MessageBox(this, text, caption, MB_OK);
}

Rect LabWindow::ClientRect() const {
  return GetClientRect();
}

DeviceContext LabWindow::BeginDrawing() {
  return GetDC();
}

void LabWindow::EndDrawing(DeviceContext& dc) {
  ReleaseDC(dc);
}

void LabWindow::RepaintLater(bool erase) {
  InvalidateRect(erase);
}

void LabWindow::ShowNow() {
  UpdateWindow();
}

int LabWindow::StepBar(Quantity q, int delta) {
  ScrollBar& bar = BarOf(q);
  bar.DeltaPos(delta);
  return bar.GetPosition();
}

void LabWindow::ShowValueText(Quantity q) {
  const GasState& gas = lab.gas;
  switch (q) {
    case Quantity::Volume:
      VolumeText->SetText(VolumeValueText(gas.volume));
      break;
    case Quantity::Moles:
      MolesText->SetText(MolesValueText(gas.moles));
      break;
    case Quantity::Temperature:
      TemperatureText->SetText(TemperatureValueText(gas.temperature, lab.units));
      break;
    case Quantity::Pressure:
      PressureText->SetText(PressureValueText(gas.pressure, lab.units));
      break;
  }
}

void LabWindow::RepaintBars() {
  MolesBar->Repaint();
  TemperatureBar->Repaint();
  PressureBar->Repaint();
}

void LabWindow::StartMotion() {
  Running = true;
}

void LabWindow::StopMotion() {
  Running = false;
}

void LabWindow::TickDrawn() {
  data.RecordTourTick();
}

int LabWindow::Tell(std::string_view text, std::string_view caption, unsigned flags) {
  return MessageBox(this, text, caption, flags);
}

void LabWindow::TellTableFullLater() {
  if (Application* application = Application::Current())
    application->PostMessage(*this, WM_TABLE_FULL);
}

void LabWindow::TellNotKeptLater() {
  if (Application* application = Application::Current())
    application->PostMessage(*this, WM_ROWS_NOT_KEPT);
}

void LabWindow::RowsRecorded() {
  if (TableWin) TableWin->RowsRecorded();
  if (GraphWin) GraphWin->RowsRecorded();
}

void LabWindow::ShowTableWindow() {
  if (!TableWin) {
    TableWin = std::make_unique<TableWindow>(this, lab.Table, lab.units, data);
    TableWin->Create();
    // The accelerators reach every window the lab owns; this one is new.
    if (Application* application = Application::Current())
      application->SetAccelerators(application->Accelerators());
  }
  TableWin->ShowOver(GetClientRect());
}

void LabWindow::ShowGraphWindow() {
  if (!GraphWin) {
    GraphWin = std::make_unique<GraphWindow>(this, lab);
    GraphWin->Create();
    if (Application* application = Application::Current())
      application->SetAccelerators(application->Accelerators());
  }
  GraphWin->ShowOver(GetClientRect());
}

SaveResult LabWindow::SavePicture(std::string_view suggestedName) {
  const Picture picture = CapturePicture(*this);
  return Save(this, {suggestedName, {}, &picture});
}

SaveResult LabWindow::SaveText(std::string_view suggestedName, std::string_view text) {
  return Save(this, {suggestedName, text, nullptr});
}

void LabWindow::MoveBarAsUser(Quantity q, int position) {
  BarOf(q).SetPosition(position);
  BarMoved(q);
}

void LabWindow::RepaintLater() {
  InvalidateRect(false);
}
