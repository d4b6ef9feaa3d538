#pragma once
#include "platform/Application.h"

// True while the molecule animation runs: the idle hook posts a frame message on every
// empty-queue pass while it is set.
extern bool Running;

class LabApplication : public platform::Application {
 public:
  LabApplication(int& argc, char** argv);
  void InitMainWindow() override;
  void InitInstance() override;
  bool IdleAction() override;
};
