#pragma once
// What the guided tour needs from the window it runs in, and nothing more: its menus,
// boxes, bars and texts, a context to draw its frames with, and a frame shown. The tour
// names no window class, so a test runs it on a lab with a host of its own.
#include <string_view>

#include "gas/GasState.h"
#include "platform/DeviceContext.h"
#include "platform/Types.h"

class TourHost {
 public:
  virtual ~TourHost() = default;

  // The Mode menu and Start as they stand in manual mode, or through the tour.
  virtual void ShowManualMenus() = 0;
  virtual void ShowTourMenus() = 0;
  // Start and Pause grayed for the whole tour: nothing may stop the motion it starts.
  virtual void GrayStartAndPause() = 0;
  virtual void RedrawMenuBar() = 0;
  // A box with an OK button over the lab; returns once the user has closed it.
  virtual void Tell(std::string_view text, std::string_view caption) = 0;

  virtual platform::Rect ClientRect() const = 0;
  virtual platform::DeviceContext BeginDrawing() = 0;
  virtual void EndDrawing(platform::DeviceContext& dc) = 0;
  // The whole picture drawn again once the program is idle, erased first or not.
  virtual void RepaintLater(bool erase) = 0;
  // What was drawn or asked to be painted goes to the screen now.
  virtual void ShowNow() = 0;

  // A quantity's bar moved by `delta` positions, held within its range; gives the new
  // position.
  virtual int StepBar(Quantity q, int delta) = 0;
  // A quantity's bar set to its value in the lab, and the text under it.
  virtual void WriteQuantity(Quantity q) = 0;
  // The text under a quantity's bar only, for a bar that has moved already.
  virtual void ShowValueText(Quantity q) = 0;
  // The moles, temperature and pressure bars drawn again, as the step's first frame shows
  // them.
  virtual void RepaintBars() = 0;
  // The molecules are set moving, or stopped.
  virtual void StartMotion() = 0;
  virtual void StopMotion() = 0;
  // A tick's frame has been drawn and shown: the lab records it.
  virtual void TickDrawn() = 0;
};
