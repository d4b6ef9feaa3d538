#pragma once
// The program's look (Fusion on every desktop), with one difference that shows nowhere:
// a standard icon is read when something first draws or measures it, not when a widget
// asks for it. A menu bar asks for its overflow button's icon as it is built, and reading
// that picture makes Qt load every image-format plugin it has (or, on a desktop with an
// icon theme, look the icon up in the theme) on the way to the first paint, for a button
// that shows only when the menu does not fit. Inside the platform layer only.
#include <QProxyStyle>

namespace platform {

class DeferredIconStyle : public QProxyStyle {
 public:
  // Over the given style (taking it), or over Fusion when none is given.
  explicit DeferredIconStyle(QStyle* base = nullptr);

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace platform
