#pragma once
// What an implementation of the platform layer defines: the whole contract between the
// portable layer and a window system, in one place. Today there are two, platform/qt/
// (the desktop) and platform/web/ (the page); a third would define every line below,
// and what it needs inside is its own business.
//
// Most of the contract is members of the public classes, declared in their headers and
// listed here with a line on each; the hooks that only the portable layer calls are
// declared below, in namespace backend.
//
// --- application (Application.h) -------------------------------------------------------
//   Application(name, argc, argv), ~Application   the window system's own application object
//   Run()                                         the pump, over PassPacing, until the quit message
//   RunPasses(n), ProcessPending()                the pump's test seams, run on the spot
//   SetAccelerators(table)                        keys that run commands in every window
//   (Application::Pump, RunDuePasses)             what the pump keeps, and its batch where it loops
//
// --- windows (Window.h) ----------------------------------------------------------------
//   Window(parent, title), ~Window                the native side comes and goes with the object
//   Create(), IsCreated()                         the window proper and its children, in order
//   AddChild(control), AddOwnedWindow(window)     children in construction order
//   SetMenu is portable; InstallMenu, MenuOf below give it a look
//   SetIcon(name), SetAccessibleDescription(text), SetCaptionOnlyStyle()
//   ShowWindow(command), IsVisible(), MoveWindow(x, y, w, h, repaint)
//   SetFocus(), HasFocus()
//   GetClientRect()                               the client area's present size
//   GetDC()                                       a context over the store at its present size
//   InvalidateRect, UpdateWindow, ReleaseDC are portable over Invalidate, PaintPending, Show
//
// --- controls (Controls.h) -------------------------------------------------------------
//   Control::SetAccessibleName(name), Control::Repaint()
//   ScrollBar::CreateNative(), ScrollBar::ShowState(), ScrollBar::SetAccessibleValue(words)
//   StaticText::CreateNative()
//   GetSystemMetrics(index)                       a horizontal bar's height
//
// --- drawing (TextStamps.h, EllipseStamps.h, Bitmap.h) ---------------------------------
//   TextStampFor(text, scale), MeasureText(text)  the default font's stamps and widths
//   MakeEllipseStamp(w, h, scale), DrawLargeEllipse(store, ...)
//   DecodeBitmap(xpm)                             a registered picture as pixels
//
// --- dialogs (Dialogs.h) ---------------------------------------------------------------
//   StandardMessageBox(), StandardDialog(), StandardHelp(), StandardFatalError(number)
//   HelpWindowOpen(file)                          whether the standard help shows that book
//
// --- time and the queue (SystemClock.h, WindowSystemQueue.h) ---------------------------
//   SystemClock()                                 Now, SeedValue, WaitUntil on the machine's clock
//   HandToWindowSystem(window, message)           a posted message during a modal loop
//
// --- menus (MenuState.h) ---------------------------------------------------------------
//   a MenuState subclass with ShowItem(index) (and BarRedrawn() where a bar must be told)
#include <vector>

#include "platform/BackingStore.h"
#include "platform/Resources.h"

namespace platform {

class Control;
class MenuState;
class NativeControl;
class StaticText;
class Window;

namespace backend {

// --- windows ---------------------------------------------------------------------------
// Makes `menu`'s look for this window system and gives it to the window (drawn at once if
// the window exists).
void InstallMenu(Window& window, const MenuTemplate& menu);
// The window's menu; null when it has none.
MenuState* MenuOf(const Window& window);
// The backing store the window shows.
const BackingStore& StoreOf(const Window& window);
// Destruction, around the portable order (owned windows, OnDestroy, the window's messages
// dropped): false when the window does not exist or is being destroyed already.
bool StartDestroying(Window& window);
std::vector<Window*> OwnedWindows(const Window& window);
void FinishDestroying(Window& window);

// Marks the whole client area for painting; with `erase` the background comes first.
void Invalidate(Window& window, bool erase);
// Runs the paint an invalidation asked for, into the backing store.
void PaintPending(Window& window);
// Shows what was drawn into the store: `now` before a long wait, else coalesced with the
// rest of the present batch of work.
void Show(Window& window, bool now);

// --- controls --------------------------------------------------------------------------
// The parent forgets a control that is going away.
void ForgetControl(Window& parent, const Control& control);
// The control's window goes; the object may be gone before the window system lets go.
void DisposeNative(NativeControl& native);
// The text has changed: the control shows it (called only while it has a window).
void ShowText(const StaticText& text);

}  // namespace backend
}  // namespace platform
