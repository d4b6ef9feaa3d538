#pragma once
// Message boxes, the modal dialog, the help engine and the fatal error box. The first
// three are bound functions: the program binds the standard ones at start-up and tests
// bind their own.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/DialogTemplate.h"

namespace platform {

class Window;

// --- message box ------------------------------------------------------------------------
// Modal: returns when the user has closed the box; the windows beneath keep repainting.
using MessageBoxFunction = std::function<int(Window* owner, const std::string& text,
                                             const std::string& caption, unsigned type)>;
void BindMessageBox(MessageBoxFunction function);
MessageBoxFunction StandardMessageBox();
// The texts are views, so that a translation (Tr) is passed as it is.
int MessageBox(Window* owner, std::string_view text, std::string_view caption, unsigned type);

// --- modal dialog -----------------------------------------------------------------------
// Runs a dialog built from `dialog`. The check boxes whose ids are in `checkIds` are set
// from `words` (1 checked, 0 not) when it opens and read back into them on OK. Returns
// IDOK (1) for OK, IDCANCEL (2) for Cancel or closing, or 2 when it cannot be created.
using DialogFunction =
    std::function<int(Window& parent, const DialogTemplate& dialog, std::span<const int> checkIds,
                      std::span<std::uint16_t> words)>;
void BindDialog(DialogFunction function);
DialogFunction StandardDialog();
int DialogBox(Window& parent, const DialogTemplate& dialog, std::span<const int> checkIds,
              std::span<std::uint16_t> words);

// --- help engine ------------------------------------------------------------------------
// HELP_INDEX opens the named book's contents; HELP_QUIT closes that book's window.
using HelpFunction = std::function<bool(Window* window, const std::string& file, unsigned command,
                                        unsigned long data)>;
void BindHelp(HelpFunction function);
HelpFunction StandardHelp();
bool WinHelp(Window* window, const std::string& file, unsigned command, unsigned long data);
// Whether the standard help engine has a window open for `file` (tests).
bool HelpWindowOpen(const std::string& file);

// --- fatal error ------------------------------------------------------------------------
// A system-modal error box that gives `errorNumber`, then the process ends with that code.
// Tests bind a function that records the number and throws instead of ending the process;
// the caller never continues after FatalError returns normally (it calls std::abort).
using FatalErrorFunction = std::function<void(int errorNumber)>;
void BindFatalError(FatalErrorFunction function);
[[noreturn]] void StandardFatalError(int errorNumber);
[[noreturn]] void FatalError(int errorNumber);

}  // namespace platform
