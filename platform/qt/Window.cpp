#include "platform/Window.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

#include "platform/Backend.h"
#include "platform/MessageQueue.h"
#include "platform/qt/FontSetUp.h"
#include "platform/qt/NativeWindow.h"
#include "platform/qt/WindowMenu.h"

namespace platform {
namespace {

// The window that was last given the focus (SetFocus, or activated by being shown). Qt
// activates windows asynchronously on some platforms; until the window system reports
// the next real focus change, this is where the focus is going.
const Window* focusRequested = nullptr;

void WatchFocusChanges() {
  static bool watching = false;
  if (watching || !qApp) return;
  watching = true;
  QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
    if (now) focusRequested = nullptr;
  });
}

void RequestFocus(const Window* window, QWidget* canvas) {
  WatchFocusChanges();
  focusRequested = window;
  canvas->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace

Window::Window(Window* parent, std::string title)
    : parent_(parent), title_(std::move(title)), native_(std::make_unique<NativeWindow>(*this)) {
  if (parent_) parent_->AddOwnedWindow(this);
}

Window::~Window() {
  if (parent_) parent_->native_->RemoveOwnedWindow(this);
  if (focusRequested == this) focusRequested = nullptr;
  messages::DiscardFor(*this);
  native_.reset();
}

void Window::Create() {
  if (native_->IsCreated()) return;
  native_->CreateFrame();
  native_->CreateChildren();
  SetupWindow();
}

bool Window::IsCreated() const {
  return native_->IsCreated();
}

void Window::SetIcon(std::string_view iconName) {
  native_->SetIcon(std::string(iconName));
}

void Window::SetAccessibleDescription(std::string_view description) {
  native_->SetAccessibleDescription(
      QString::fromUtf8(description.data(), static_cast<qsizetype>(description.size())));
}

void Window::SetCaptionOnlyStyle() {
  native_->SetCaptionOnly();
}

void Window::ShowWindow(int command) {
  QMainWindow* frame = native_->Widget();
  if (!frame) return;
  // Showing lays the window out, and with that Qt looks up its first font.
  FinishFontSetUp();
  if (command == SW_HIDE) {
    frame->hide();
    if (focusRequested == this) focusRequested = nullptr;
    return;
  }
  if (command == SW_SHOWMAXIMIZED) {
    // Maximising is asynchronous on some platforms and needs a window manager on others:
    // take the maximised size first, so that the client rectangle is right on return.
    QScreen* screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
    if (screen) frame->setGeometry(screen->availableGeometry());
    frame->showMaximized();
  } else if (frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) {
    frame->showNormal();
  } else {
    // A window with only a title bar has no sizing border either.
    if (native_->captionOnly_ && frame->minimumSize() != frame->maximumSize()) {
      frame->setFixedSize(frame->size());
    }
    frame->show();
  }
  // Showing activates the window, and with it the window itself takes the focus, not its
  // first control.
  frame->activateWindow();
  if (!frame->focusWidget())
    RequestFocus(this, native_->Canvas());
  else
    focusRequested = this;
  native_->SettleLayout();
}

bool Window::IsVisible() const {
  const QMainWindow* frame = native_->Widget();
  return frame && frame->isVisible();
}

void Window::MoveWindow(int x, int y, int width, int height, bool repaint) {
  QMainWindow* frame = native_->Widget();
  if (!frame) return;
  const Qt::WindowStates sized = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (frame->windowState() & sized) frame->setWindowState(frame->windowState() & ~sized);
  // The size given is the whole window's; Qt sizes the inside of the frame.
  const QRect outer = frame->frameGeometry();
  const QRect inner = frame->geometry();
  const QSize size(std::max(0, width - (outer.width() - inner.width())),
                   std::max(0, height - (outer.height() - inner.height())));
  frame->move(x, y);
  if (native_->captionOnly_) {
    frame->setFixedSize(size);
  } else {
    frame->resize(size);
  }
  native_->SettleLayout();
  if (repaint) native_->Invalidate(false);
}

void Window::SetFocus() {
  QMainWindow* frame = native_->Widget();
  if (!frame) return;
  frame->activateWindow();
  RequestFocus(this, native_->Canvas());
}

bool Window::HasFocus() const {
  QWidget* canvas = native_->Canvas();
  if (!canvas || !IsVisible()) return false;
  if (QApplication::focusWidget() == canvas) return true;
  return focusRequested == this && native_->Widget()->focusWidget() == canvas;
}

Rect Window::GetClientRect() const {
  const QWidget* canvas = native_->Canvas();
  if (!canvas) return {};
  return {0, 0, canvas->width(), canvas->height()};
}

DeviceContext Window::GetDC() {
  native_->SyncStore();
  return DeviceContext(native_->Store());
}

void Window::AddChild(Control* child) {
  native_->AddChild(child);
}

void Window::AddOwnedWindow(Window* window) {
  native_->AddOwnedWindow(window);
}

// --- the portable window's hooks ----------------------------------------------------------

namespace backend {

void InstallMenu(Window& window, const MenuTemplate& menu) {
  window.native()->SetMenu(std::make_unique<WindowMenu>(window, menu));
}

MenuState* MenuOf(const Window& window) {
  return window.native()->GetMenu();
}

const BackingStore& StoreOf(const Window& window) {
  return *window.native()->Store();
}

bool StartDestroying(Window& window) {
  return window.native()->StartDestroying();
}

std::vector<Window*> OwnedWindows(const Window& window) {
  return window.native()->OwnedWindows();
}

void Invalidate(Window& window, bool erase) {
  window.native()->Invalidate(erase);
}

void PaintPending(Window& window) {
  window.native()->RunPendingPaint();
}

void Show(Window& window, bool now) {
  if (now) {
    window.native()->Present();
  } else {
    window.native()->ScheduleShow();
  }
}

void FinishDestroying(Window& window) {
  if (focusRequested == &window) focusRequested = nullptr;
  // Destroy may run inside a handler of the window's own widgets (a menu command).
  window.native()->DestroyFrame(true);
}

}  // namespace backend
}  // namespace platform
