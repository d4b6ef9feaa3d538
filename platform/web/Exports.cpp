// What the page calls: the pump, and the input it reports, each followed by a run of the
// pump so that the program's answer is painted before the page goes on.
#include <vector>

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Menu.h"
#include "platform/Window.h"
#include "platform/web/ApplicationPump.h"
#include "platform/web/NativeWindow.h"
#include "platform/web/PageImports.h"

#define MOLVAP_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

platform::Window* Main() {
  platform::Application* application = platform::Application::Current();
  return application ? application->MainWindow() : nullptr;
}

// Once the program has asked to quit (Exit, Alt+X), the page says it has ended.
double Pump() {
  platform::Application* application = platform::Application::Current();
  if (!application) return -1;
  const double wait = platform::RunPump(*application);
  static bool endReported = false;
  if (application->QuitPosted() && !endReported) {
    endReported = true;
    molvap_page_program_ended(application->ExitCode(), 0);
  }
  return wait;
}

}  // namespace

// Seconds until the page should call again; -1: only after the next input.
MOLVAP_EXPORT(molvap_pump) double molvap_pump() {
  return Pump();
}

// The page's size or device pixel ratio changed: the main window takes the size, erased and
// painted whole. An owned window keeps its size; a new ratio redraws it at the new scale.
MOLVAP_EXPORT(molvap_resize) double molvap_resize() {
  if (platform::Window* window = Main(); window && window->IsVisible()) {
    window->ShowWindow(platform::SW_SHOWMAXIMIZED);
  }
  for (platform::NativeWindow* native : std::vector(platform::NativeWindow::All())) {
    const platform::BackingStore& store = *native->store;
    if (!native->IsMain() && store.Width() > 0) native->Resize(store.Width(), store.Height());
  }
  return Pump();
}

// A menu item chosen on the page, in the menu bar of window `pageWindow`.
MOLVAP_EXPORT(molvap_choose) double molvap_choose(int pageWindow, int commandId) {
  for (platform::NativeWindow* native : platform::NativeWindow::All()) {
    if (native->pageId != pageWindow) continue;
    // An item the page shows grayed does nothing when clicked, whatever its state, as a
    // disabled action's click on the desktop.
    platform::Menu* menu = native->window.GetMenu();
    if (menu && menu->DrawnEnableState(commandId) != static_cast<int>(platform::MF_GRAYED)) {
      menu->Choose(commandId);
    }
    break;
  }
  return Pump();
}

// A scroll bar's user action on the page (ScrollBar::Action's order) and, for the thumb,
// its position.
MOLVAP_EXPORT(molvap_scroll) double molvap_scroll(int controlId, int action, int thumb) {
  for (platform::NativeWindow* native : platform::NativeWindow::All()) {
    for (platform::Control* control : native->controls) {
      if (control->Id() != controlId) continue;
      if (auto* bar = dynamic_cast<platform::ScrollBar*>(control)) {
        bar->UserAction(static_cast<platform::ScrollBar::Action>(action), thumb);
      }
      return Pump();
    }
  }
  return Pump();
}

// A key the page did not use itself; returns 1 when it was an accelerator. The page runs
// the pump afterwards.
MOLVAP_EXPORT(molvap_key) int molvap_key(int key, int alt) {
  platform::Application* application = platform::Application::Current();
  const bool used =
      application && platform::RunAccelerator(*application, static_cast<char>(key), alt != 0);
  return used ? 1 : 0;
}

// Where the page's suspension (web/suspend.js) keeps the call stack of a handler that waits
// for a box or dialog: two words that say where its data starts and ends, then the data.
// The deepest handler here is a few frames of menu, dialog and message box.
constexpr int kSuspendAreaSize = 64 * 1024;

MOLVAP_EXPORT(molvap_suspend_area) void* molvap_suspend_area() {
  alignas(16) static unsigned char area[kSuspendAreaSize];
  return area;
}

MOLVAP_EXPORT(molvap_suspend_area_size) int molvap_suspend_area_size() {
  return kSuspendAreaSize;
}

// For the equal-pixels check: `frames` frames of the animation, each pass counted rather
// than timed, as the desktop's check runs them (tests/web/StoreDigest.cpp).
MOLVAP_EXPORT(molvap_run_frames) void molvap_run_frames(int frames) {
  platform::Application* application = platform::Application::Current();
  if (!application) return;
  for (int frame = 0; frame < frames; ++frame) {
    const long passes = application->IdlePassesUntilVisible();
    application->RunPasses(passes > 1 ? passes : 1);
    application->ProcessPending();
  }
}

// For the checks against the desktop: the idle passes run so far, so that the desktop can run
// as many at the same points (tests/web/UnderBoxDigest.cpp).
MOLVAP_EXPORT(molvap_idle_passes) double molvap_idle_passes() {
  platform::Application* application = platform::Application::Current();
  return application ? static_cast<double>(application->IdlePassesRun()) : 0;
}
