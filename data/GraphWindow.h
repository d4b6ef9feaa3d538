#pragma once
// The graph window: the recorded rows as points, one quantity against another, with the
// lines fitted through them and the slope PV = nRT predicts in lines of text below; Across,
// Up and Rows choose what it shows, Inverse turns the across axis over, Copy takes the lines,
// Save Picture the picture, Return puts it away. Owned by the lab, like the table window, and
// it only reads the lab.
#include <memory>

#include "data/GraphFit.h"
#include "data/GraphPicture.h"
#include "data/GraphText.h"
#include "lab/Lab.h"
#include "platform/Controls.h"
#include "platform/Window.h"

class GraphWindow : public platform::Window {
 public:
  GraphWindow(platform::Window* parent, const Lab& lab);
  ~GraphWindow() override;

  void Paint(platform::DeviceContext& dc) override;
  void OnCommand(int commandId) override;
  void OnMessage(unsigned message) override;

  // Graph…: brought up to date and shown at the right of its owner's client area
  // `ownerClient`, or raised when it shows already.
  void ShowOver(const platform::Rect& ownerClient);
  // Rows were recorded or the table cleared: a window that shows asks to look once the
  // program is idle, one message for however many rows come before then.
  void RowsRecorded();
  // The Data menu chose another pressure unit: the axes, points and sentences follow it.
  void UnitsChanged() { Show(); }
  // The look changed: the markers are drawn in its colours.
  void LookChanged() { Show(); }
  // The view follows the last row when that calls for another than it last did (a new tour
  // step, other variables), and the points, lines and texts are worked out again and drawn.
  void Refresh();

  // What the user may choose; each is drawn at once.
  void ChooseAcross(Quantity q);
  void ChooseUp(Quantity q);
  void ChooseRows(int rows);
  void InverseAcross();
  void InverseUp();
  void Copy();
  void SavePicture();
  void Return();

  const GraphView& View() const { return view_; }
  const GraphPoints& Points() const { return points_; }
  const GraphFit& Fit() const { return fit_; }
  const GraphTexts& Texts() const { return texts_; }

  std::unique_ptr<platform::StaticText> PointsText;
  std::unique_ptr<platform::StaticText> OriginText;
  std::unique_ptr<platform::StaticText> InterceptText;
  std::unique_ptr<platform::StaticText> PredictionText;

 private:
  // The points, the lines and the texts for the present view, the menu's checks, and a paint.
  void Show();

  const Lab& lab_;
  GraphLayout layout_;
  GraphView view_;
  // The view the last row called for when the window last followed it.
  GraphView followed_;
  bool hasFollowed_ = false;
  bool refreshPosted_ = false;
  GraphPoints points_;
  GraphFit fit_;
  Prediction prediction_;
  GraphTexts texts_;
};
