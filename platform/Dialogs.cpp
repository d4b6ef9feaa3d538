// The bound message box, dialog, help and fatal-error functions: tests and other callers
// may put their own in place of the window system's standard ones (Standard*), which each
// implementation of the platform layer defines.
#include <cstdlib>
#include <utility>

#include "platform/Dialogs.h"

namespace platform {
namespace {

// Never destroyed: a box may still be asked for while the program exits.
MessageBoxFunction& BoundMessageBox() {
  static auto* function = new MessageBoxFunction;
  return *function;
}
DialogFunction& BoundDialog() {
  static auto* function = new DialogFunction;
  return *function;
}
HelpFunction& BoundHelp() {
  static auto* function = new HelpFunction;
  return *function;
}
FatalErrorFunction& BoundFatalError() {
  static auto* function = new FatalErrorFunction;
  return *function;
}

}  // namespace

void BindMessageBox(MessageBoxFunction function) {
  BoundMessageBox() = std::move(function);
}

int MessageBox(Window* owner, std::string_view text, std::string_view caption, unsigned type) {
  // A copy: the function may bind another while it runs.
  MessageBoxFunction function = BoundMessageBox();
  if (!function) function = StandardMessageBox();
  return function(owner, std::string(text), std::string(caption), type);
}

void BindDialog(DialogFunction function) {
  BoundDialog() = std::move(function);
}

int DialogBox(Window& parent, const DialogTemplate& dialog, std::span<const int> checkIds,
              std::span<std::uint16_t> words) {
  DialogFunction function = BoundDialog();
  if (!function) function = StandardDialog();
  return function(parent, dialog, checkIds, words);
}

void BindHelp(HelpFunction function) {
  BoundHelp() = std::move(function);
}

bool WinHelp(Window* window, const std::string& file, unsigned command, unsigned long data) {
  HelpFunction function = BoundHelp();
  if (!function) function = StandardHelp();
  return function(window, file, command, data);
}

void BindFatalError(FatalErrorFunction function) {
  BoundFatalError() = std::move(function);
}

void FatalError(int errorNumber) {
  FatalErrorFunction function = BoundFatalError();
  if (function) {
    function(errorNumber);
  } else {
    StandardFatalError(errorNumber);
  }
  // The caller cannot go on.
  std::abort();
}

}  // namespace platform
