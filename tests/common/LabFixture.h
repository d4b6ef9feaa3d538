#pragma once
// A real LabWindow on the offscreen screen (1024x768), built in a fresh working folder
// that holds molvap.dat with the rate 50, with recorders bound for message boxes, the
// dialog and help, and the fake clock seeded.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "settings/SettingsFileStore.h"
#include "shell/LabWindow.h"

struct MessageBoxCall {
  std::string text;
  std::string caption;
  unsigned type = 0;
};

struct HelpCall {
  std::string file;
  unsigned command = 0;
  unsigned long data = 0;
};

// Answers one showing of a dialog: may change `words` and returns IDOK or IDCANCEL.
using DialogAnswer = std::function<int(std::span<std::uint16_t> words)>;

// A temporary working folder that is entered on construction and left and removed on
// destruction.
class ScopedWorkingFolder {
 public:
  ScopedWorkingFolder();
  ~ScopedWorkingFolder();
  const std::filesystem::path& path() const { return path_; }
  void WriteFile(const std::string& name, const std::string& content) const;
  std::string ReadFile(const std::string& name) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

class LabFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds and creates the window (done by SetUp unless `createInSetUp` is false).
  void CreateWindow(std::uint64_t seed = 7);

  // User actions on a bar: drag the thumb to `position` (one thumb step) and release.
  static void DragTo(platform::ScrollBar& bar, int position);
  // Drag through every position from the current one to `position`, then release.
  static void DragThrough(platform::ScrollBar& bar, int position);

  // The colour at client pixel (x, y) of the window's backing store.
  platform::ColorRef Pixel(int x, int y) const { return window->PixelAt(x, y); }
  // Runs the paint that an invalidation asked for.
  void Repaint() { window->UpdateWindow(); }

  bool createInSetUp = true;
  bool running = false;
  std::unique_ptr<ScopedWorkingFolder> folder;
  // Where CreateWindow's window keeps the rate: molvap.dat in the working folder, unless a
  // test points it elsewhere first.
  SettingsFileStore settingsFile;
  SettingsStore* settings = &settingsFile;
  std::unique_ptr<LabWindow> window;
  platform::FakeClock clock{7};
  std::vector<MessageBoxCall> messageBoxes;
  // The button a message box returns; without it, IDOK.
  std::function<int(const MessageBoxCall&)> answerMessageBox;
  // Runs on the window CreateWindow builds, before its native window exists.
  std::function<void(LabWindow&)> beforeCreate;
  std::vector<HelpCall> helpCalls;
  // Answers for successive dialog showings; when it runs out the dialog is cancelled.
  std::vector<DialogAnswer> dialogAnswers;
  std::vector<std::vector<std::uint16_t>> dialogOpenedWith;
};
