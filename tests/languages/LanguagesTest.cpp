// Every compiled language, the pseudo-locales with them, measured on the offscreen screen:
// the lab's painted labels against its controls, the variables dialog, the tour's boxes and
// the rate window. Boxes are measured, not looked at.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/DeviceContext.h"
#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "platform/Translation.h"
#include "resources/Catalogues.h"
#include "resources/PaintedTexts.h"
#include "resources/Resources.h"
#include "scene/KineticEnergyPanel.h"
#include "resources/CommandIds.h"
#include "tests/common/PaintedText.h"
#include "tests/platform/WindowTestSupport.h"
#include "tests/tour/TourFixture.h"

namespace {

using window_test::WhenModal;
using window_test::WidgetOf;

std::vector<std::string> Codes() {
  std::vector<std::string> codes;
  for (const resources::CompiledCatalogue& catalogue : resources::CompiledCatalogues()) {
    codes.emplace_back(catalogue.code);
  }
  return codes;
}

void UseLanguage(const std::string& code) {
  ASSERT_TRUE(resources::UseCompiledLanguage(code)) << code;
  RegisterResources();
}

QRect BoxOf(const platform::Control& control) {
  return WidgetOf(control)->geometry();
}

// The smallest rectangle around the inked pixels of `text` painted at (x, y).
QRect InkBox(std::string_view text, int x, int y) {
  QRect box;
  for (const InkPixel& ink : TextInk(text)) box |= QRect(x + ink.dx, y + ink.dy, 1, 1);
  return box;
}

bool InkInside(std::string_view text, int x, int y, const QRect& area) {
  for (const InkPixel& ink : TextInk(text)) {
    if (area.contains(x + ink.dx, y + ink.dy)) return true;
  }
  return false;
}

// Every top-left corner inside `area`, row by row, at which `text` stands painted in black:
// every pixel of its strokes is black in the window.
std::vector<QPoint> FindTexts(const platform::Window& window, std::string_view text,
                              const QRect& area) {
  const std::vector<InkPixel> ink = TextInk(text);
  std::vector<QPoint> found;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (std::ranges::all_of(ink, [&](const InkPixel& p) {
            return window.PixelAt(x + p.dx, y + p.dy) == kBlack;
          })) {
        found.emplace_back(x, y);
      }
    }
  }
  return found;
}

std::optional<QPoint> FindText(const platform::Window& window, std::string_view text,
                               const QRect& area) {
  const std::vector<QPoint> found = FindTexts(window, text, area);
  if (found.empty()) return std::nullopt;
  return found.front();
}

// The quantities' painted labels, row by row.
constexpr std::array<const platform::MarkedText*, 4> kLabels = {
    &resources::kVolumeLabel, &resources::kMolesLabel, &resources::kTemperatureLabel,
    &resources::kPressureLabel};

class Languages : public TourFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    UseLanguage(GetParam());
    TourFixture::SetUp();
  }
  void TearDown() override {
    TourFixture::TearDown();
    UseLanguage("en");
  }

  // The lab's value texts and bars, row by row.
  std::array<platform::Control*, 8> Controls() const {
    return {window->VolumeText.get(),   window->VolumeBar.get(),       window->MolesText.get(),
            window->MolesBar.get(),     window->TemperatureText.get(), window->TemperatureBar.get(),
            window->PressureText.get(), window->PressureBar.get()};
  }
};

// The painted labels keep every inked pixel out of the bars, value texts and markers, at the
// full screen and at the smallest window; the value texts show their whole text.
TEST_P(Languages, LabelsStayClearOfTheControlsAndValueTextsFit) {
  const auto labels = kLabels;
  const std::array<platform::Control*, 8> controls = Controls();
  const platform::DeviceContext measure(nullptr);
  const platform::Size variable = measure.GetTextExtent(platform::Tr(resources::kVariableMarker));
  const platform::Size constant = measure.GetTextExtent(platform::Tr(resources::kConstantMarker));
  for (int row = 0; row < 4; ++row) {
    const std::string_view label = platform::Tr(*labels[row]);
    const int y = 30 + 50 * row;
    for (platform::Control* control : controls) {
      EXPECT_FALSE(InkInside(label, 10, y, BoxOf(*control)))
          << label << " under the control at " << BoxOf(*control).x() << "," << BoxOf(*control).y();
    }
    const QRect marker(220, y + 20, std::max(variable.cx, constant.cx),
                       std::max(variable.cy, constant.cy));
    EXPECT_FALSE(InkInside(label, 10, y, marker)) << label;
    for (platform::Control* control : controls) {
      EXPECT_FALSE(marker.intersects(BoxOf(*control))) << "marker of row " << row;
    }
  }
  for (platform::StaticText* text : {window->VolumeText.get(), window->MolesText.get(),
                                     window->TemperatureText.get(), window->PressureText.get()}) {
    auto* label = qobject_cast<QLabel*>(WidgetOf(*text));
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
  }
  // The kinetic-energy panel stands right of the rows at every window size the program
  // allows; the smallest is 648 x 439.
  window->MoveWindow(0, 0, 648, 439, true);
  const int panelLeft = (window->GetClientRect().Width() + 120) / 2 - 90;
  for (platform::Control* control : controls) EXPECT_LT(BoxOf(*control).right(), panelLeft);
}

// The two markers stand in one place; whichever is written last leaves nothing of the other.
TEST_P(Languages, EachMarkerCoversTheOther) {
  Repaint();
  const platform::DeviceContext measure(nullptr);
  const std::string_view constant = platform::Tr(resources::kConstantMarker);
  // Volume's row shows Constant at start-up; make it vary and back.
  window->lab.gas.volumeVariable = true;
  window->lab.gas.pressureVariable = false;
  window->InvalidateRect(false);
  Repaint();
  window->lab.gas.volumeVariable = false;
  window->lab.gas.pressureVariable = true;
  window->InvalidateRect(false);
  Repaint();
  const platform::Size extent = measure.GetTextExtent(constant);
  const QRect wide(220, 50, 200, extent.cy);
  for (int y = wide.top(); y <= wide.bottom(); ++y) {
    for (int x = wide.left(); x <= wide.right(); ++x) {
      EXPECT_NE(Pixel(x, y), kGreen) << "green left at " << x << "," << y;
    }
  }
}

// Every check box, static text and button of the variables dialog shows its whole text,
// none meets another and all stand inside the dialog.
TEST_P(Languages, TheVariablesDialogFitsItsTexts) {
  const platform::DialogTemplate* parameters = platform::LoadDialog("parameters");
  ASSERT_NE(parameters, nullptr);
  std::array<std::uint16_t, 4> words{0, 1, 0, 1};
  const std::array<int, 4> ids{101, 102, 103, 104};
  bool seen = false;
  WhenModal([&](QWidget& dialog) {
    seen = true;
    std::vector<QWidget*> parts;
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
      EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
      parts.push_back(box);
    }
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      const int text = button->fontMetrics().horizontalAdvance(button->text().remove('&'));
      EXPECT_GE(button->width(), text + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin))
          << button->text().toStdString();
      parts.push_back(button);
    }
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
      EXPECT_GE(label->height(), label->heightForWidth(label->width()))
          << label->text().toStdString();
      parts.push_back(label);
    }
    EXPECT_EQ(parts.size(), 8u);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_TRUE(dialog.rect().contains(parts[i]->geometry()));
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()));
      }
    }
    qobject_cast<QDialog*>(&dialog)->reject();
  });
  platform::BindDialog(platform::StandardDialog());
  platform::DialogBox(*window, *parameters, ids, words);
  EXPECT_TRUE(seen);
}

// The dialog's uniform scale answers the font, not the language: every check box and button
// is as high as in English, and only the controls whose texts need it are wider.
TEST_P(Languages, TheVariablesDialogKeepsEnglishsScale) {
  std::array<std::uint16_t, 4> words{0, 1, 0, 1};
  const std::array<int, 4> ids{101, 102, 103, 104};
  struct Heights {
    std::vector<int> boxes, buttons;
    QSize dialog;
  };
  const auto measure = [&] {
    Heights heights;
    WhenModal([&](QWidget& dialog) {
      for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        heights.boxes.push_back(box->height());
      }
      for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        heights.buttons.push_back(button->height());
      }
      heights.dialog = dialog.size();
      qobject_cast<QDialog*>(&dialog)->reject();
    });
    platform::BindDialog(platform::StandardDialog());
    const platform::DialogTemplate* parameters = platform::LoadDialog("parameters");
    if (parameters) platform::DialogBox(*window, *parameters, ids, words);
    return heights;
  };
  UseLanguage("en");
  const Heights english = measure();
  UseLanguage(GetParam());
  const Heights translated = measure();
  ASSERT_EQ(english.boxes.size(), 4u);
  EXPECT_EQ(translated.boxes, english.boxes);
  EXPECT_EQ(translated.buttons, english.buttons);
  // Growing the controls may widen and lengthen it, but not by the 1.6 / 1.2 of a
  // uniform scale taken from the longest translation.
  EXPECT_LT(translated.dialog.width(), english.dialog.width() * 4 / 3);
}

// The eight boxes of the tour (six steps, the warning for Next without the tour, the end)
// show their whole text on the screen.
TEST_P(Languages, EveryTourBoxShowsItsText) {
  window->OnCommand(CM_AUTOMATIC);
  for (int k = 2; k <= 7; ++k) window->OnCommand(CM_NEXT);
  ASSERT_GE(messageBoxes.size(), 7u);
  const std::vector<MessageBoxCall> boxes = messageBoxes;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const MessageBoxCall& call : boxes) {
    bool seen = false;
    WhenModal([&](QWidget& modal) {
      seen = true;
      auto* label = modal.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      ASSERT_NE(label, nullptr);
      EXPECT_GE(label->width(), std::min(label->sizeHint().width(), label->maximumWidth()));
      EXPECT_GE(label->height(), label->heightForWidth(label->width())) << call.caption;
      EXPECT_TRUE(screen.contains(modal.frameGeometry().size().width() <= screen.width()
                                      ? QRect(screen.topLeft(), modal.size())
                                      : modal.geometry()));
      qobject_cast<QMessageBox*>(&modal)->accept();
    });
    platform::StandardMessageBox()(window.get(), call.text, call.caption, call.type);
    EXPECT_TRUE(seen) << call.caption;
  }
}

// The rate window's painted texts meet neither each other nor its bar and number.
TEST_P(Languages, TheRateWindowsTextsFit) {
  window->OnCommand(CM_CHANGE_RATE);
  RateWindow& rate = *window->RateWin;
  rate.UpdateWindow();
  const int width = rate.GetClientRect().Width();
  const QRect slowest = InkBox(platform::Tr(resources::kRateSlowest), 5, 35);
  QRect fastest;
  for (int x = 0; x < width && fastest.isNull(); ++x) {
    // Where the window painted it: the first place its ink is found.
    fastest = InkBox(platform::Tr(resources::kRateFastest), x, 35);
    bool shown = true;
    for (const InkPixel& ink : TextInk(platform::Tr(resources::kRateFastest))) {
      if (rate.PixelAt(x + ink.dx, 35 + ink.dy) != kBlack) shown = false;
      if (!shown) break;
    }
    if (!shown) fastest = QRect();
  }
  ASSERT_FALSE(fastest.isNull()) << "fastest not found";
  EXPECT_LT(slowest.right(), fastest.left());
  EXPECT_LT(fastest.right(), width);
  const QRect label = InkBox(platform::Tr(resources::kRateLabel), 10, 70);
  EXPECT_FALSE(label.intersects(BoxOf(*rate.RateText)));
  EXPECT_FALSE(slowest.intersects(BoxOf(*rate.RateBar)));
  EXPECT_FALSE(fastest.intersects(BoxOf(*rate.RateBar)));
}

// The energy panel's captions, at the full screen and at the narrowest window: the upright
// axis's caption ends at least 3 pixels short of the axis, the title ends inside the window,
// and neither meets the rows' labels, bars and value texts or the markers, which are written
// opaque over whatever stood in their boxes. Below 440 pixels of client height the vessel covers
// the title in every language, English too, so the title is looked for in a taller window of the
// same width.
TEST_P(Languages, EnergyPanelCaptionsStayClearOfTheAxisLabelsAndMarkers) {
  const std::string_view axisCaption = platform::Tr(resources::kPanelAxis);
  const std::string_view title = platform::Tr(resources::kPanelTitle);
  const platform::DeviceContext measure(nullptr);
  const platform::Size variable = measure.GetTextExtent(platform::Tr(resources::kVariableMarker));
  const platform::Size constant = measure.GetTextExtent(platform::Tr(resources::kConstantMarker));
  const auto labels = kLabels;
  const std::array<platform::Control*, 8> controls = Controls();
  struct Size {
    int width = 0, height = 0;
    bool titleShown = false;
  };
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const Size size :
       {Size{screen.width(), screen.height(), true}, Size{648, 439, false}, Size{648, 600, true}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    window->MoveWindow(0, 0, size.width, size.height, true);
    window->InvalidateRect(true);
    Repaint();
    const platform::Rect client = window->GetClientRect();
    const auto [gx, gy] = KineticEnergyPanelOrigin(client);
    std::vector<std::pair<std::string_view, QRect>> texts;
    for (int row = 0; row < 4; ++row) {
      const std::string_view label = platform::Tr(*labels[row]);
      texts.emplace_back(label, InkBox(label, 10, 30 + 50 * row));
    }
    const std::optional<QPoint> axis = FindText(*window, axisCaption, QRect(0, gy - 120, gx, 120));
    ASSERT_TRUE(axis.has_value()) << axisCaption << " is not shown whole left of the axis";
    const QRect axisBox = InkBox(axisCaption, axis->x(), axis->y());
    EXPECT_LE(axisBox.right(), gx - 3) << axisCaption;
    texts.emplace_back(axisCaption, axisBox);
    if (size.titleShown) {
      const std::optional<QPoint> at =
          FindText(*window, title, QRect(0, gy + 15, client.Width(), 1));
      ASSERT_TRUE(at.has_value()) << title << " is not shown whole";
      const QRect box = InkBox(title, at->x(), at->y());
      EXPECT_LT(box.right(), client.Width()) << title;
      texts.emplace_back(title, box);
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      for (platform::Control* control : controls) {
        EXPECT_FALSE(texts[i].second.intersects(BoxOf(*control)))
            << texts[i].first << " / the control at " << BoxOf(*control).x() << ","
            << BoxOf(*control).y();
      }
      for (int y = 50; y <= 200; y += 50) {
        const QRect marker(220, y, std::max(variable.cx, constant.cx),
                           std::max(variable.cy, constant.cy));
        EXPECT_FALSE(texts[i].second.intersects(marker)) << texts[i].first << " / marker " << y;
      }
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(texts[i].second.intersects(texts[j].second))
            << texts[i].first << " / " << texts[j].first;
      }
    }
  }
}

// The tour's first step writes the captions itself, where the panel's paint puts them.
TEST_P(Languages, StepOneWritesTheAxisCaptionWhereThePanelDoes) {
  window->MoveWindow(0, 0, 648, 439, true);
  window->InvalidateRect(true);
  Repaint();
  const auto [gx, gy] = KineticEnergyPanelOrigin(window->GetClientRect());
  const std::string_view caption = platform::Tr(resources::kPanelAxis);
  const QRect area(0, gy - 120, gx, 120);
  const std::optional<QPoint> painted = FindText(*window, caption, area);
  ASSERT_TRUE(painted.has_value());
  // At the step's first frame the caption stands once, where the paint had it: written
  // anywhere else, it would stand twice or have lost letters to the other's white ground.
  std::vector<QPoint> written;
  bool looked = false;
  recorder.onWait = [&] {
    if (looked) return;
    looked = true;
    written = FindTexts(*window, caption, area);
  };
  window->OnCommand(CM_AUTOMATIC);
  ASSERT_TRUE(looked);
  EXPECT_EQ(written, std::vector<QPoint>{*painted});
}

INSTANTIATE_TEST_SUITE_P(EveryCatalogue, Languages, ::testing::ValuesIn(Codes()),
                         [](const auto& info) { return info.param; });

// The application object alone: the window comes from the fixture.
class BareApplication final : public platform::Application {
 public:
  using Application::Application;
  void InitMainWindow() override {}
};

// Right to left, Qt's layout runs that way once the application is made, while the lab's
// bars keep their smallest value on the left.
class Direction : public LabFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    UseLanguage(GetParam());
    int argc = 1;
    static char name[] = "molvap";
    static char* argv[] = {name, nullptr};
    application = std::make_unique<BareApplication>("Molvap", argc, argv);
    LabFixture::SetUp();
  }
  void TearDown() override {
    LabFixture::TearDown();
    application.reset();
    UseLanguage("en");
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  }
  std::unique_ptr<platform::Application> application;
};

TEST_P(Direction, MenusRunTheLanguagesWayAndTheBarsDoNot) {
  const bool rtl = GetParam().starts_with("ar");
  EXPECT_EQ(QGuiApplication::layoutDirection() == Qt::RightToLeft, rtl);
  EXPECT_EQ(window_test::FrameOf(*window)->menuBar()->layoutDirection() == Qt::RightToLeft, rtl);
  for (platform::ScrollBar* bar : {window->VolumeBar.get(), window->PressureBar.get()}) {
    QScrollBar* widget = WidgetOf(*bar);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->layoutDirection(), Qt::LeftToRight);
    EXPECT_FALSE(widget->invertedAppearance());
  }
  EXPECT_EQ(window_test::CanvasOf(*window)->layoutDirection(), Qt::LeftToRight);
}

INSTANTIATE_TEST_SUITE_P(SomeLanguages, Direction, ::testing::Values("en", "de", "ar", "ar_XB"),
                         [](const auto& info) { return info.param; });

}  // namespace
