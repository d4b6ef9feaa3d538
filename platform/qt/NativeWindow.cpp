#include "platform/qt/NativeWindow.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include "platform/Controls.h"
#include "platform/ResourceRegistry.h"
#include "platform/XpmDecode.h"
#include "platform/qt/NativeControl.h"
#include "platform/qt/QtPixels.h"
#include "platform/qt/RegionColumns.h"
#include "platform/qt/WindowMenu.h"

namespace platform {

QEvent::Type PostedMessageEvent::Kind() {
  static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
  return kind;
}

// --- the frame -------------------------------------------------------------------------------

FrameWidget::FrameWidget(NativeWindow* owner, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags), owner_(owner) {}

bool FrameWidget::event(QEvent* event) {
  if (event->type() == PostedMessageEvent::Kind()) {
    if (owner_) owner_->OnPostedMessage(static_cast<PostedMessageEvent*>(event)->Message());
    return true;
  }
  return QMainWindow::event(event);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
  // The window object decides; if it agrees, it destroys this widget itself.
  event->ignore();
  if (owner_) owner_->OnCloseRequest();
}

// --- the canvas ------------------------------------------------------------------------------

CanvasWidget::CanvasWidget(NativeWindow* owner, QWidget* parent) : QWidget(parent), owner_(owner) {
  // Every pixel comes from the backing store, so Qt need not clear anything first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::ClickFocus);
  // The scene is a picture, not a form: in a right-to-left language it is not mirrored, and
  // its bars (which inherit this) keep their smallest value on the left, where the
  // picture's piston and graph put it.
  setLayoutDirection(Qt::LeftToRight);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  if (owner_) owner_->PaintCanvas(*this, event->region());
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (owner_) owner_->SyncStore();
}

// Qt repaints a widget whole when it gains or loses the focus, for styles that show it.
// The canvas shows nothing of its focus, and a repaint of all of it costs a copy of the
// window's pixels to the screen (and, over X without shared memory, a buffer as large as
// the area that stays allocated): the window gets the focus just after its first paint.
void CanvasWidget::focusInEvent(QFocusEvent* event) {
  event->accept();
}

void CanvasWidget::focusOutEvent(QFocusEvent* event) {
  event->accept();
}

// --- the native window -----------------------------------------------------------------------

NativeWindow::NativeWindow(Window& window)
    : window_(window), store_(std::make_shared<BackingStore>()) {
  store_->SetOnDrawn([this] { ScheduleShow(); });
}

NativeWindow::~NativeWindow() {
  // The child objects may outlive this window; they must not call into it afterwards.
  for (const Child& child : children_) {
    if (child.control) {
      child.control->DestroyNative();
      child.control->parent_ = nullptr;
    } else if (child.window) {
      child.window->native_->DestroyFrame(false);
      child.window->parent_ = nullptr;
    }
  }
  children_.clear();
  DestroyFrame(false);
  store_->SetOnDrawn(nullptr);
}

void NativeWindow::AddChild(Control* control) {
  children_.push_back({control, nullptr});
}

void NativeWindow::AddOwnedWindow(Window* window) {
  children_.push_back({nullptr, window});
}

void NativeWindow::RemoveChild(const Control* control) {
  std::erase_if(children_, [&](const Child& child) { return child.control == control; });
}

void NativeWindow::RemoveOwnedWindow(const Window* window) {
  std::erase_if(children_, [&](const Child& child) { return child.window == window; });
}

std::vector<Window*> NativeWindow::OwnedWindows() const {
  std::vector<Window*> owned;
  for (const Child& child : children_) {
    if (child.window) owned.push_back(child.window);
  }
  return owned;
}

void NativeWindow::CreateChildren() {
  // A copy: creating a child runs its set-up, which may construct further children.
  const std::vector<Child> children = children_;
  for (const Child& child : children) {
    if (child.control && !child.control->native_) {
      child.control->native_ = child.control->CreateNative();
    } else if (child.window) {
      child.window->Create();
    }
  }
}

void NativeWindow::CreateFrame() {
  if (frame_) return;
  QWidget* parent = nullptr;
  if (Window* owner = window_.Parent(); owner && owner->native()) {
    parent = owner->native()->Widget();
  }
  frame_ = new FrameWidget(this, parent, Qt::Window);
  const QString title = QString::fromStdString(window_.Title());
  frame_->setWindowTitle(title);
  frame_->setAccessibleName(title);
  canvas_ = new CanvasWidget(this, frame_);
  canvas_->setAccessibleName(title);
  canvas_->setAccessibleDescription(description_);
  frame_->setCentralWidget(canvas_);
  // The window's size is the program's and the user's to choose; the menu bar folds what
  // does not fit rather than holding the window open.
  frame_->layout()->setSizeConstraint(QLayout::SetNoConstraint);
  destroyed_ = false;
  showScheduled_ = false;
  ApplyFrameAttributes();
  if (menu_) menu_->Build(*frame_->menuBar());
}

void NativeWindow::ApplyFrameAttributes() {
  if (!frame_) return;
  if (captionOnly_) {
    const bool visible = frame_->isVisible();
    frame_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    if (visible) frame_->show();
  }
  if (!iconName_.empty()) {
    if (const char* const* xpm = FindIconXpm(iconName_)) {
      // Decoded by the platform's own reader, with its transparent pixels kept.
      PixelImage pixels = DecodeXpm(xpm, 0);
      const QImage icon =
          pixels.IsNull()
              ? QImage(xpm)
              : QImage(reinterpret_cast<const uchar*>(pixels.Row(0)), pixels.Width(),
                       pixels.Height(), static_cast<qsizetype>(pixels.RowPixels() * sizeof(Pixel)),
                       QImage::Format_ARGB32)
                    .copy();
      frame_->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }
  }
}

void NativeWindow::DestroyFrame(bool deferred) {
  for (const Child& child : children_) {
    if (child.control) child.control->DestroyNative();
    // Owned windows' widgets are Qt children of this frame and would go with it, behind
    // the backs of their window objects.
    if (child.window) child.window->native_->DestroyFrame(deferred);
  }
  if (!frame_) return;
  FrameWidget* frame = frame_;
  frame->Detach();
  if (canvas_) canvas_->Detach();
  frame_ = nullptr;
  canvas_ = nullptr;
  frame->hide();
  if (deferred) {
    frame->deleteLater();
  } else {
    delete frame;
  }
}

void NativeWindow::SetMenu(std::unique_ptr<WindowMenu> menu) {
  menu_ = std::move(menu);
  if (frame_) menu_->Build(*frame_->menuBar());
}

void NativeWindow::SetIcon(std::string iconName) {
  iconName_ = std::move(iconName);
  ApplyFrameAttributes();
}

void NativeWindow::SetAccessibleDescription(const QString& description) {
  // Set only on a change: each setting tells screen readers that the text changed.
  if (description == description_) return;
  description_ = description;
  if (canvas_) canvas_->setAccessibleDescription(description_);
}

void NativeWindow::SetCaptionOnly() {
  captionOnly_ = true;
  ApplyFrameAttributes();
}

void NativeWindow::SettleLayout() {
  if (!frame_) return;
  if (QLayout* layout = frame_->layout()) layout->activate();
  SyncStore();
}

// --- painting --------------------------------------------------------------------------------

void NativeWindow::SyncStore() {
  if (!canvas_) return;
  const QSize size = canvas_->size();
  const double ratio = canvas_->devicePixelRatioF();
  if (size.width() == store_->Width() && size.height() == store_->Height() &&
      ratio == storeRatio_) {
    return;
  }
  const bool resized = size.width() != store_->Width() || size.height() != store_->Height();
  store_->Resize(size.width(), size.height(), ratio);
  storeRatio_ = ratio;
  // As a window class that redraws on every resize: all of it, background first.
  Invalidate(true);
  if (resized) window_.OnSize();
}

void NativeWindow::Invalidate(bool erase) {
  paintPending_ = true;
  erasePending_ = erasePending_ || erase;
  if (canvas_) canvas_->update();
}

void NativeWindow::RunPendingPaint() {
  SyncStore();
  if (!paintPending_) return;
  const bool erase = erasePending_;
  // Cleared first: the paint may invalidate again, which asks for another paint.
  paintPending_ = false;
  erasePending_ = false;
  if (erase) store_->Erase();
  DeviceContext dc(store_);
  window_.Paint(dc);
}

void NativeWindow::Present() {
  if (!canvas_ || !canvas_->isVisible()) return;
  // Only what was drawn since the last show goes to the screen: a tour frame leaves most
  // of the window as it was.
  const QRegion drawn = UncoveredPart(ToQRegion(store_->TakeDirty()));
  if (!drawn.isEmpty()) canvas_->repaint(drawn);
}

QRegion NativeWindow::UncoveredPart(QRegion drawn) const {
  // Under an opaque control the drawing cannot be seen, and showing it there would make Qt
  // repaint the control over it: the scroll bars alone cost more than a tour frame's
  // drawing. A control that leaves pixels see-through keeps the drawing under it shown.
  for (const Child& child : children_) {
    if (!child.control || !child.control->native_) continue;
    const QWidget* widget = child.control->native_->Widget();
    if (!widget || widget->parentWidget() != canvas_ || !widget->isVisible()) continue;
    const bool opaque = widget->testAttribute(Qt::WA_OpaquePaintEvent) ||
                        (widget->autoFillBackground() &&
                         widget->palette().brush(widget->backgroundRole()).isOpaque());
    // Subtracting reshapes the whole region, which costs even when nothing is taken away.
    if (opaque && drawn.intersects(widget->geometry())) drawn -= widget->geometry();
  }
  return drawn;
}

void NativeWindow::ScheduleShow() {
  if (showScheduled_ || !canvas_) return;
  showScheduled_ = true;
  // Once the current batch of work is done, ask for a paint of what it drew, in one piece.
  QMetaObject::invokeMethod(
      &showContext_,
      [this] {
        showScheduled_ = false;
        // One rectangle: an animation frame draws all over the vessel anyway, and Qt
        // hands the flush of a region of several rectangles to worker threads, whose
        // wake-ups would come with every frame.
        const QRect drawn = ToQRect(store_->TakeDirty().Bounds());
        if (canvas_ && !drawn.isEmpty()) canvas_->update(drawn);
      },
      Qt::QueuedConnection);
}

void NativeWindow::PaintCanvas(QWidget& canvas, const QRegion& region) {
  RunPendingPaint();
  const QImage image = ViewOf(*store_);
  if (image.isNull()) return;
  ForgetShown(region);
  QPainter painter(&canvas);
  // One copy per rectangle. Under a clip of several rectangles Qt blends the image span by
  // span and hands tall areas to worker threads, whose wake-ups cost more than the copy
  // itself; inside a single rectangle it copies rows. The image carries its pixel ratio,
  // so each of its pixels lands on one device pixel.
  for (const QRect& rect : RegionColumns(region)) {
    painter.setClipRect(rect);
    painter.drawImage(QPointF(0, 0), image);
  }
}

void NativeWindow::ForgetShown(const QRegion& shown) {
  // Drawing that a paint ran and showed at once would otherwise be shown a second time by
  // the show it scheduled. What lies outside this paint, and is not hidden under a
  // control, is still to be shown.
  const DrawnAreas drawn = store_->TakeDirty();
  for (const Rect& area : drawn) {
    const QRect left = (UncoveredPart(QRegion(ToQRect(area))) - shown).boundingRect();
    if (!left.isEmpty()) {
      store_->NotifyDrawn(left.left(), left.top(), left.right() + 1, left.bottom() + 1);
    }
  }
}

// --- from the frame --------------------------------------------------------------------------

void NativeWindow::OnCloseRequest() {
  // A window with only a title bar offers no way to close it; its owner puts it away.
  if (captionOnly_) return;
  window_.CloseWindow();
}

void NativeWindow::OnPostedMessage(unsigned message) {
  window_.OnMessage(message);
}

}  // namespace platform
