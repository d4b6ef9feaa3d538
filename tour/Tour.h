#pragma once
// The guided tour: Automatic starts it from the start-up state, each Next runs the next
// of its six steps, and the end or Manual brings the lab back to its start. It changes the
// lab's value and shows it through its host.
#include "lab/Lab.h"
#include "platform/DeviceContext.h"
#include "tour/TourHost.h"

struct TourStepScript;

class Tour {
 public:
  Tour(Lab& lab, TourHost& host) : lab(lab), host(host) {}

  void Automatic();  // CM_AUTOMATIC
  void Next();       // CM_NEXT
  // CM_MANUAL, and the tour's end: the start-up state, the scene erased and repainted.
  void EnterManualMode();
  // The state graph's square made white before the next step draws its graph.
  void ClearGraphArea();

  // The frames of a step, drawn into `dc`, each shown and waited out and then recorded.
  void DrawFillingFrame(platform::DeviceContext& dc);
  void DrawTourFrame(platform::DeviceContext& dc);

  Lab& lab;
  TourHost& host;

 private:
  void RunStepOne();
  void RunStep(const TourStepScript& script);
};
