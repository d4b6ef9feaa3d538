// The standard modal dialog: a QDialog built from a dialog template.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/MessageQueue.h"
#include "platform/Translation.h"
#include "platform/Types.h"
#include "platform/Window.h"
#include "platform/qt/DialogGrowth.h"
#include "platform/qt/ModalFocus.h"
#include "platform/qt/NativeWindow.h"
#include "platform/qt/QtText.h"

namespace platform {
namespace {

QString WithoutMnemonic(const std::string& text) {
  QString plain = QString::fromStdString(text);
  plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return plain;
}

// Dialog units of the dialog's font: a quarter of the average character width across,
// an eighth of the character height down.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    charWidth_ = (alphabet / 26 + 1) / 2;
    charHeight_ = metrics.height();
  }
  void SetScale(double scale) { scale_ = scale; }
  double Width(int units) const { return units * charWidth_ / 4.0; }
  double Height(int units) const { return units * charHeight_ / 8.0; }
  QRect Rect(const DialogControl& control) const {
    return {Scaled(Width(control.x)), Scaled(Height(control.y)), Scaled(Width(control.cx)),
            Scaled(Height(control.cy))};
  }
  int Scaled(double pixels) const { return static_cast<int>(std::lround(pixels * scale_)); }

 private:
  int charWidth_ = 1;
  int charHeight_ = 1;
  double scale_ = 1.0;
};

// Whether the template's texts fit their boxes at `scale` in the font in use.
bool TextsFit(const DialogTemplate& dialog, const DialogUnits& units, double scale,
              const QFontMetrics& metrics, int checkIndicator) {
  for (const DialogControl& control : dialog.controls) {
    const double width = units.Width(control.cx) * scale;
    const double height = units.Height(control.cy) * scale;
    if (control.className == "BorCheck") {
      if (checkIndicator + metrics.horizontalAdvance(WithoutMnemonic(control.text)) > width) {
        return false;
      }
    } else if (control.className == "BorStatic") {
      const QRect wrapped =
          metrics.boundingRect(QRect(0, 0, static_cast<int>(width), 100000), Qt::TextWordWrap,
                               QString::fromStdString(control.text));
      if (wrapped.height() > height) return false;
    }
  }
  return true;
}

// How far the font alone leaves the template short: its check boxes keep a square as high as
// a line of text for the indicator, and whatever this style's indicator and its gap take
// beyond that comes out of the narrowest box's text. Nothing here depends on the texts, so
// the answer is the same in every language.
double FontScale(const DialogTemplate& dialog, const DialogUnits& units,
                 const QFontMetrics& metrics, int checkIndicator) {
  double narrowest = 0;
  for (const DialogControl& control : dialog.controls) {
    if (control.className != "BorCheck") continue;
    const double width = units.Width(control.cx);
    if (narrowest == 0 || width < narrowest) narrowest = width;
  }
  if (narrowest <= 0) return 1.0;
  return 1.0 + std::max(0, checkIndicator - metrics.height()) / narrowest;
}

// How much the whole template must grow, uniformly, for its texts to fit: its units were
// chosen for a smaller system font than today's. The growth stops at the first step that
// covers what the font explains, so a translation's longer texts do not blow the whole
// dialog up: those controls alone grow to their texts afterwards. Past a limit the
// arrangement would look blown up, and the texts wrap or are cut instead.
double ScaleToFit(const DialogTemplate& dialog, const DialogUnits& units, const QFont& font,
                  const QStyle& style) {
  const QFontMetrics metrics(font);
  const int indicator = style.pixelMetric(QStyle::PM_IndicatorWidth) +
                        style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + 4;
  constexpr double kLargest = 1.6;
  const double bound = std::min(kLargest, FontScale(dialog, units, metrics, indicator));
  double scale = 1.0;
  for (; scale < bound; scale += 0.05) {
    if (TextsFit(dialog, units, scale, metrics, indicator)) return scale;
  }
  return bound >= kLargest ? kLargest : scale;
}

class TemplateDialog : public QDialog {
 public:
  // `client` is the owner's client area, where the template's position counts from.
  TemplateDialog(QWidget* owner, QWidget* client, const DialogTemplate& dialog) : QDialog(owner) {
    setWindowTitle(QString::fromStdString(dialog.caption));
    DialogUnits units(font());
    units.SetScale(ScaleToFit(dialog, units, font(), *style()));
    // The panel goes behind everything else, whatever its place in the template.
    for (const DialogControl& control : dialog.controls) {
      if (control.className == "BorShade") {
        auto* shade = new QFrame(this);
        shade->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        shade->setGeometry(units.Rect(control));
        shades_.push_back(shade);
      }
    }
    QWidget* previous = nullptr;
    std::vector<PlacedControl> placed;
    std::size_t shadeIndex = 0;
    for (const DialogControl& control : dialog.controls) {
      if (control.className == "BorShade") {
        placed.push_back({shades_[shadeIndex++], units.Rect(control), true});
        continue;
      }
      QWidget* widget = Make(control);
      if (!widget) continue;
      widget->setGeometry(units.Rect(control));
      placed.push_back({widget, units.Rect(control), false});
      if (widget->focusPolicy() & Qt::TabFocus) {
        // Tab order is template order.
        if (previous) {
          QWidget::setTabOrder(previous, widget);
        } else {
          first_ = widget;
        }
        previous = widget;
      }
    }
    const QSize grown = GrowToTexts(
        placed, QSize(units.Scaled(units.Width(dialog.cx)), units.Scaled(units.Height(dialog.cy))));
    if (layoutDirection() == Qt::RightToLeft) MirrorPlaces(placed, grown.width());
    setFixedSize(grown);
    if (client)
      Place(*client, units.Scaled(units.Width(dialog.x)), units.Scaled(units.Height(dialog.y)));
  }

  QCheckBox* CheckBox(int id) const {
    const auto found = checkBoxes_.find(id);
    return found == checkBoxes_.end() ? nullptr : found->second;
  }

  int Run() {
    if (first_) first_->setFocus(Qt::TabFocusReason);
    // The dialog's loop paints the windows beneath and dispatches the program's messages.
    messages::ModalScope modal;
    const int result = exec() == QDialog::Accepted ? IDOK : IDCANCEL;
    ReturnFocus(parentWidget());
    return result;
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    // The focus frame shows from the start, as after a Tab: a dialog opened from the
    // keyboard would otherwise hide where Space will act until the focus moves. Showing
    // clears the flag, so it is set here.
    setAttribute(Qt::WA_KeyboardFocusChange);
  }

 private:
  QWidget* Make(const DialogControl& control) {
    if (control.className == "BorCheck") {
      auto* box = new QCheckBox(QString::fromStdString(control.text), this);
      checkBoxes_[control.id] = box;
      return box;
    }
    if (control.className == "BorBtn") {
      // The faces are the control library's: the template's text is only a placeholder.
      QString face = QString::fromStdString(control.text);
      if (control.id == IDOK) face = QtText(Tr("button", "OK"));
      if (control.id == IDCANCEL) face = QtText(Tr("button", "Cancel"));
      auto* button = new QPushButton(face, this);
      button->setDefault(control.id == IDOK);
      button->setAutoDefault(false);
      const int id = control.id;
      connect(button, &QPushButton::clicked, this, [this, id] {
        if (id == IDOK) {
          accept();
        } else if (id == IDCANCEL) {
          reject();
        } else {
          done(id);
        }
      });
      return button;
    }
    if (control.className == "BorStatic") {
      auto* label = new QLabel(QString::fromStdString(control.text), this);
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    return nullptr;  // the panel is made first; other classes are not ours to show
  }

  // Template positions are from the owner's client area; the dialog stays on its screen.
  void Place(QWidget& client, int x, int y) {
    QPoint at = client.mapToGlobal(QPoint(x, y));
    if (QScreen* screen = client.screen()) {
      const QRect area = screen->availableGeometry();
      at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
      at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height())));
    }
    move(at);
  }

  std::map<int, QCheckBox*> checkBoxes_;
  std::vector<QFrame*> shades_;
  QWidget* first_ = nullptr;
};

}  // namespace

DialogFunction StandardDialog() {
  return [](Window& parent, const DialogTemplate& dialog, std::span<const int> checkIds,
            std::span<std::uint16_t> words) -> int {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return IDCANCEL;
    if (checkIds.size() != words.size()) return IDCANCEL;
    TemplateDialog box(parent.native()->Widget(), parent.native()->Canvas(), dialog);
    // A transfer word without its check box is a template that does not fit the program.
    for (int id : checkIds) {
      if (!box.CheckBox(id)) return IDCANCEL;
    }
    for (std::size_t i = 0; i < checkIds.size(); ++i) {
      box.CheckBox(checkIds[i])->setChecked(words[i] != 0);
    }
    const int result = box.Run();
    if (result == IDOK) {
      for (std::size_t i = 0; i < checkIds.size(); ++i) {
        words[i] = box.CheckBox(checkIds[i])->isChecked() ? 1 : 0;
      }
    }
    return result;
  };
}

}  // namespace platform
