#include "platform/Dialogs.h"

#include <cstdlib>
#include <string>

#include "platform/Application.h"
#include "platform/Types.h"
#include "platform/web/DialogDescription.h"
#include "platform/web/PageImports.h"

namespace platform {
namespace {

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

// The page shows the box and answers once it is closed; the handler that asked goes on
// from there, as on the desktop.
MessageBoxFunction StandardMessageBox() {
  return [](Window*, const std::string& text, const std::string& caption, unsigned type) {
    return molvap_page_message_box(text.data(), static_cast<int>(text.size()), caption.data(),
                                   static_cast<int>(caption.size()), type);
  };
}

int MessageBox(Window* owner, const std::string& text, const std::string& caption, unsigned type) {
  MessageBoxFunction function = BoundMessageBox();
  if (!function) function = StandardMessageBox();
  return function(owner, text, caption, type);
}

void BindDialog(DialogFunction function) {
  BoundDialog() = std::move(function);
}

// The page builds the dialog from the template and answers once it is closed; the handler
// that asked goes on from there, as on the desktop.
DialogFunction StandardDialog() {
  return [](Window&, const DialogTemplate& dialog, std::span<const int> checkIds,
            std::span<std::uint16_t> words) {
    if (checkIds.size() != words.size()) return IDCANCEL;
    const std::string description = DescribeDialog(dialog);
    return molvap_page_dialog(description.data(), static_cast<int>(description.size()),
                              checkIds.data(), words.data(), static_cast<int>(words.size()));
  };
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

// The page shows no help book yet: no book opens.
HelpFunction StandardHelp() {
  return [](Window*, const std::string&, unsigned, unsigned long) { return false; };
}

bool WinHelp(Window* window, const std::string& file, unsigned command, unsigned long data) {
  HelpFunction function = BoundHelp();
  if (!function) function = StandardHelp();
  return function(window, file, command, data);
}

bool HelpWindowOpen(const std::string&) {
  return false;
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
  std::abort();
}

void StandardFatalError(int errorNumber) {
  const std::string name = Application::Current() ? Application::Current()->Name() : "molvap";
  const std::string text = name + " cannot go on: error " + std::to_string(errorNumber) + ".";
  molvap_page_message_box(text.data(), static_cast<int>(text.size()), name.data(),
                          static_cast<int>(name.size()), MB_OK | MB_ICONEXCLAMATION);
  molvap_page_program_ended(errorNumber, 1);
  // Nothing of the program may run after this: the page has ended it.
  __builtin_trap();
}

}  // namespace platform
