#include "data/GraphWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/Application.h"
#include "platform/DataOut.h"
#include "platform/Dialogs.h"
#include "platform/Translation.h"
#include "resources/CommandIds.h"
#include "resources/ResourceNames.h"

using namespace platform;

namespace {

constexpr Quantity kQuantities[] = {Quantity::Volume, Quantity::Moles, Quantity::Temperature,
                                    Quantity::Pressure};

constexpr const char* kPictureFileName = "molvap-graph.png";

// Below the quantities' rows, as the table window stands, but at the lab's right.
constexpr int kTop = 262;

}  // namespace

GraphWindow::GraphWindow(Window* parent, const Lab& lab)
    : Window(parent,
             // TRANSLATORS: the title of the window with the graph of the recorded states.
             std::string(Tr("graph window", "Data Graph"))),
      lab_(lab) {
  SetCaptionOnlyStyle();
  SetMenu(resources::kGraphMenu);
  const int width = GraphLayout::kWidth - 2 * 8;
  int top = layout_.firstLineTop;
  for (auto [text, id] :
       {std::pair{&PointsText, ID_GRAPH_POINTS}, std::pair{&OriginText, ID_GRAPH_ORIGIN},
        std::pair{&InterceptText, ID_GRAPH_INTERCEPT},
        std::pair{&PredictionText, ID_GRAPH_PREDICTION}}) {
    *text = std::make_unique<StaticText>(this, id, "", 8, top, width, layout_.lineHeight - 2);
    top += layout_.lineHeight;
  }
}

GraphWindow::~GraphWindow() = default;

void GraphWindow::Paint(DeviceContext& dc) {
  DrawGraph(dc, layout_, view_, points_, fit_);
}

void GraphWindow::OnCommand(int commandId) {
  for (int i = 0; i < 4; ++i) {
    if (commandId == CM_GRAPH_ACROSS_VOLUME + i) return ChooseAcross(kQuantities[i]);
    if (commandId == CM_GRAPH_UP_VOLUME + i) return ChooseUp(kQuantities[i]);
  }
  if (commandId == CM_GRAPH_ROWS_ALL) return ChooseRows(kAllRows);
  if (commandId >= CM_GRAPH_ROWS_MANUAL && commandId <= CM_GRAPH_ROWS_MANUAL + 6)
    return ChooseRows(commandId - CM_GRAPH_ROWS_MANUAL);
  switch (commandId) {
    case CM_GRAPH_INVERSE:
    case CM_GRAPH_ACROSS_RECIPROCAL:
      InverseAcross();
      break;
    case CM_GRAPH_UP_RECIPROCAL:
      InverseUp();
      break;
    case CM_GRAPH_COPY:
      Copy();
      break;
    case CM_GRAPH_SAVE_PICTURE:
      SavePicture();
      break;
    case CM_GRAPH_RETURN:
      Return();
      break;
    default:
      Window::OnCommand(commandId);
      break;
  }
}

void GraphWindow::OnMessage(unsigned message) {
  if (message == WM_GRAPH_CHANGED) {
    refreshPosted_ = false;
    Refresh();
  }
}

void GraphWindow::RowsRecorded() {
  if (refreshPosted_ || !IsVisible()) return;
  if (Application* application = Application::Current()) {
    refreshPosted_ = true;
    application->PostMessage(*this, WM_GRAPH_CHANGED);
  }
}

void GraphWindow::Refresh() {
  const auto rows = lab_.Table.Rows();
  // With no row yet, the lab as it stands is what the first row will be.
  const StateRow last = rows.empty() ? StateRow{0, 0, lab_.RecordedStep(), lab_.gas} : rows.back();
  const GraphView called = DefaultView(last, lab_.LastMoved);
  if (!hasFollowed_ || called != followed_) {
    view_ = called;
    followed_ = called;
    hasFollowed_ = true;
  }
  Show();
}

void GraphWindow::Show() {
  view_.pressure = lab_.units.pressure;
  const auto rows = lab_.Table.Rows();
  CollectPoints(rows, view_, points_);
  fit_ = FitLines(points_.points);
  prediction_ = Predict(rows, view_);
  texts_ = GraphSentences(view_, points_, fit_, prediction_);
  PointsText->SetText(texts_.points);
  OriginText->SetText(texts_.origin);
  InterceptText->SetText(texts_.intercept);
  PredictionText->SetText(texts_.prediction);
  SetAccessibleDescription(texts_.Joined(" "));

  const auto check = [this](int id, bool on) { CheckMenuItem(id, on ? MF_CHECKED : MF_UNCHECKED); };
  for (int i = 0; i < 4; ++i) {
    check(CM_GRAPH_ACROSS_VOLUME + i, view_.across.quantity == kQuantities[i]);
    check(CM_GRAPH_UP_VOLUME + i, view_.up.quantity == kQuantities[i]);
  }
  check(CM_GRAPH_ACROSS_RECIPROCAL, view_.across.reciprocal);
  check(CM_GRAPH_UP_RECIPROCAL, view_.up.reciprocal);
  check(CM_GRAPH_ROWS_ALL, view_.rows == kAllRows);
  for (int step = 0; step <= 6; ++step) check(CM_GRAPH_ROWS_MANUAL + step, view_.rows == step);
  InvalidateRect(false);
}

void GraphWindow::ChooseAcross(Quantity q) {
  // One quantity on both axes says nothing: the up axis takes the one across gave up.
  if (view_.up.quantity == q) view_.up.quantity = view_.across.quantity;
  view_.across.quantity = q;
  Show();
}

void GraphWindow::ChooseUp(Quantity q) {
  if (view_.across.quantity == q) view_.across.quantity = view_.up.quantity;
  view_.up.quantity = q;
  Show();
}

void GraphWindow::ChooseRows(int rows) {
  view_.rows = rows;
  Show();
}

void GraphWindow::InverseAcross() {
  view_.across.reciprocal = !view_.across.reciprocal;
  Show();
}

void GraphWindow::InverseUp() {
  view_.up.reciprocal = !view_.up.reciprocal;
  Show();
}

void GraphWindow::ShowOver(const Rect& ownerClient) {
  Refresh();
  if (!IsVisible()) {
    const int left = std::max(0, ownerClient.right - GraphLayout::kWidth);
    const int top = std::max(0, std::min(kTop, ownerClient.bottom - GraphLayout::kHeight - 60));
    // As the table window does: the size given is the whole window's, and once shown it grows
    // by what the frame and the menu bar took from the client area.
    MoveWindow(left, top, GraphLayout::kWidth, GraphLayout::kHeight, false);
    ShowWindow(SW_SHOWNORMAL);
    const Rect client = GetClientRect();
    MoveWindow(left, top, 2 * GraphLayout::kWidth - client.Width(),
               2 * GraphLayout::kHeight - client.Height(), true);
  }
  SetFocus();
}

void GraphWindow::Copy() {
  if (CopyToClipboard(texts_.Joined("\n"))) return;
  MessageBox(this,
             // TRANSLATORS: after the graph window's Copy, when the clipboard refused the lines.
             Tr("graph window", "The clipboard did not take the graph's lines."),
             // TRANSLATORS: the caption of a box about the graph window's Copy.
             Tr("graph window", "Copy"), MB_OK | MB_ICONEXCLAMATION);
}

void GraphWindow::SavePicture() {
  const Picture picture = CapturePicture(*this);
  const SaveResult result = platform::Save(this, {kPictureFileName, {}, &picture});
  if (result.outcome != SaveOutcome::Failed) return;
  MessageBox(this,
             // TRANSLATORS: after Save Picture failed, the lab's or the graph's; %1 is the
             // reason, as the system or the save dialog gives it.
             Format(Tr("data table", "The picture could not be saved: %1"), {result.reason}),
             // TRANSLATORS: the caption of a box about Save Picture, the lab's or the graph's.
             Tr("data table", "Save Picture"), MB_OK | MB_ICONEXCLAMATION);
}

void GraphWindow::Return() {
  ShowWindow(SW_HIDE);
  if (Parent() != nullptr) Parent()->SetFocus();
}
