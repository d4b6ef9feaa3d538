#pragma once
#include <string>

#include "platform/Application.h"
#include "settings/SettingsStore.h"

// True while the molecule animation runs: the idle hook posts a frame message on every
// empty-queue pass while it is set.
extern bool Running;

class LabApplication : public platform::Application {
 public:
  // `settings` keeps the animation rate between runs; it must outlive the application.
  // `stateLink`, when not empty, is a state to open once the lab shows (data/StateLink.h).
  // `units`, when not empty, are the units a link or the command line asks for ("kPa,C"),
  // and `look` the look ("contrast").
  LabApplication(int& argc, char** argv, SettingsStore& settings, std::string stateLink = {},
                 std::string units = {}, std::string look = {});
  void InitMainWindow() override;
  void InitInstance() override;
  bool IdleAction() override;
  // The idle hook has work only while the animation runs, and only the passes whose
  // messages draw a frame can be seen.
  bool IdleHasWork() override;
  long IdlePassesUntilVisible() override;

 protected:
  SettingsStore& Settings() { return settings_; }

 private:
  SettingsStore& settings_;
  std::string stateLink_;
  std::string units_;
  std::string look_;
};
