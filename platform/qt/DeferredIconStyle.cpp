#include "platform/qt/DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <optional>

namespace platform {
namespace {

// Stands for the icon the base style would give, and asks for it at the first question
// that needs its pictures.
class DeferredIconEngine : public QIconEngine {
 public:
  // The icon may be read long after the widget that asked is gone, so the widget is not
  // kept: the base style takes nothing from it for an icon but passes it on. The option's
  // side is kept; without one, the style goes by the application's side, as it would.
  DeferredIconEngine(const QStyle* base, QStyle::StandardPixmap which, const QStyleOption* option)
      : base_(base), which_(which) {
    if (option) option_.emplace(*option);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  // QIcon has already scaled the size for the screen; a ratio of 1 keeps it from doing so
  // a second time.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, 1.0, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  bool isNull() override { return Icon().isNull(); }
  QString iconName() override { return Icon().name(); }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  const QIcon& Icon() {
    if (!read_) {
      read_ = true;
      if (base_) icon_ = base_->standardIcon(which_, option_ ? &*option_ : nullptr, nullptr);
    }
    return icon_;
  }

  QPointer<const QStyle> base_;
  QStyle::StandardPixmap which_;
  std::optional<QStyleOption> option_;
  bool read_ = false;
  QIcon icon_;
};

}  // namespace

DeferredIconStyle::DeferredIconStyle(QStyle* base)
    : QProxyStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget*) const {
  return QIcon(new DeferredIconEngine(baseStyle(), which, option));
}

}  // namespace platform
