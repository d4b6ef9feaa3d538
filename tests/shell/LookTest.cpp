// The Data menu's High Contrast on the real window: every part of the lab and of its
// controls reaches the guidelines' ratios, measured from the drawn pixels (the scene's
// backing store, the bars' and the menu bar's own pictures); the choice is checked in the
// menu, kept beside the units, and a link's look is used without being kept, or refused in
// a box that names it. The plain look's figures are measured too: they are the ones the
// look with more contrast exists for, and show that the measure sees a faint colour.
#include <gtest/gtest.h>

#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Look.h"
#include "platform/Menu.h"
#include "platform/qt/WindowMenu.h"
#include "resources/CommandIds.h"
#include "scene/SceneLayout.h"
#include "tests/common/ContrastRatio.h"
#include "tests/common/LabFixture.h"
#include "tests/common/QueueOnly.h"
#include "tests/keyboard/KeyboardSupport.h"

using namespace platform;

namespace {

double StoreRatio(ColorRef a, ColorRef b) {
  return ContrastRatio(GetRValue(a), GetGValue(a), GetBValue(a), GetRValue(b), GetGValue(b),
                       GetBValue(b));
}

double QtRatio(QRgb a, QRgb b) {
  return ContrastRatio(qRed(a), qGreen(a), qBlue(a), qRed(b), qGreen(b), qBlue(b));
}

constexpr ColorRef kWhite = RGB(255, 255, 255);

class HighContrast : public LabFixture {
 protected:
  void Choose(int command) { window->OnCommand(command); }
  bool Checked(int command) { return window->GetMenu()->IsChecked(command); }

  // The weakest edge of what is drawn in `area` of the store: of every pixel that is not
  // white and has a white neighbour, the lowest ratio against that white. Nothing drawn
  // there gives infinity.
  double WeakestEdge(const Rect& area) const {
    double weakest = std::numeric_limits<double>::infinity();
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const ColorRef ink = Pixel(x, y);
        if (ink == kWhite) continue;
        const bool edge = Pixel(x - 1, y) == kWhite || Pixel(x + 1, y) == kWhite ||
                          Pixel(x, y - 1) == kWhite || Pixel(x, y + 1) == kWhite;
        if (edge) weakest = std::min(weakest, StoreRatio(ink, kWhite));
      }
    }
    return weakest;
  }

  struct Part {
    const char* name;
    Rect area;
    double least;  // the guidelines' least ratio: 4.5 for text, 3 for graphics
  };

  // The scene's parts, where they stand in the window as it is now: the markers of a
  // variable (moles) and a constant (volume) quantity, the energy curve, the vessel's rim
  // and the molecules under the piston.
  std::vector<Part> Parts() const {
    const Rect client = window->GetClientRect();
    const SceneLayout layout(client);
    const int gx = (client.Width() + 120) / 2;
    const int gy = client.top + 150;
    const int half = layout.half;
    const int vtop = layout.vesselPictureTop;
    return {
        {"the Constant marker", {220, 50, 330, 65}, 4.5},
        {"the Variable marker", {220, 100, 330, 115}, 4.5},
        {"the energy curve", {gx + 3, gy - 118, gx + 199, gy - 3}, 3.0},
        {"the vessel's rim", {half, vtop, half + 200, vtop + 30}, 3.0},
        {"the molecules", {half + 2, client.bottom - 58, half + 197, client.bottom - 12}, 3.0},
    };
  }

  QueueOnly queue;
};

TEST_F(HighContrast, EveryPartOfTheSceneReachesItsRatioWithMoreContrastWhereThePlainLookDoesNot) {
  // Some gas, so that molecules are drawn: moles variable, volume constant.
  DragTo(*window->MolesBar, 50);
  Repaint();
  ASSERT_FALSE(window->lab.gas.volumeVariable);
  ASSERT_TRUE(window->lab.gas.molesVariable);

  std::map<std::string, double> plain;
  for (const Part& part : Parts()) plain[part.name] = WeakestEdge(part.area);
  // The plain look's markers are what the look with more contrast is for: the measure sees
  // them fail.
  EXPECT_LT(plain["the Variable marker"], 1.5);
  EXPECT_LT(plain["the Constant marker"], 4.5);

  Choose(CM_HIGH_CONTRAST);
  Repaint();
  ASSERT_EQ(ActiveLook(), platform::Look::Contrast);
  for (const Part& part : Parts()) {
    const double ratio = WeakestEdge(part.area);
    std::printf("%-20s plain %5.2f:1, more contrast %5.2f:1\n", part.name, plain[part.name], ratio);
    EXPECT_GE(ratio, part.least) << part.name;
    EXPECT_LT(ratio, std::numeric_limits<double>::infinity()) << part.name << " drawn";
  }
}

// A bar's parts as the style places them, and the grabbed bar's colour at a point.
struct BarPicture {
  explicit BarPicture(QScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = option.sliderValue = bar.value();
    option.pageStep = bar.pageStep();
    option.singleStep = bar.singleStep();
    option.subControls = QStyle::SC_All;
    if (option.orientation == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    const auto part = [&](QStyle::SubControl control) {
      return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, control, &bar);
    };
    thumb = part(QStyle::SC_ScrollBarSlider);
    addLine = part(QStyle::SC_ScrollBarAddLine);
    image = bar.grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  QRgb At(int x, int y) const { return image.pixel(x, y); }
  QRect thumb, addLine;
  QImage image;
};

// The thumb against its track, and the thumb's border, of the temperature bar (its thumb in
// the middle, track on either side); the grayed Pause on the menu bar against the bar.
struct ControlRatios {
  double thumbFill = 0, thumbBorder = 0, grayed = 0;
};

ControlRatios MeasureControls(LabWindow& window) {
  ControlRatios ratios;
  auto* bar = qobject_cast<QScrollBar*>(WidgetOf(*window.TemperatureBar));
  const BarPicture picture(*bar);
  const int middle = picture.thumb.center().y();
  // The track halfway between the thumb and the right arrow.
  const QRgb track = picture.At((picture.thumb.right() + picture.addLine.left()) / 2, middle);
  ratios.thumbFill = QtRatio(picture.At(picture.thumb.center().x(), middle), track);
  // The border: the strongest of the thumb's outer column of pixels against the track.
  for (int x : {picture.thumb.left(), picture.thumb.right()}) {
    ratios.thumbBorder = std::max(ratios.thumbBorder, QtRatio(picture.At(x, middle), track));
  }

  auto& menu = static_cast<WindowMenu&>(*window.GetMenu());
  QMenuBar* menuBar = window.native()->Widget()->menuBar();
  const QRect item = menuBar->actionGeometry(menu.ActionFor(CM_PAUSE));
  const QImage image = menuBar->grab(item).toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb background = image.pixel(1, 1);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      ratios.grayed = std::max(ratios.grayed, QtRatio(image.pixel(x, y), background));
    }
  }
  return ratios;
}

TEST_F(HighContrast, TheBarsThumbAndTheGrayedItemsStandOutWithMoreContrast) {
  ASSERT_EQ(window->GetMenu()->EnableState(CM_PAUSE), static_cast<int>(MF_GRAYED));
  const ControlRatios plain = MeasureControls(*window);
  Choose(CM_HIGH_CONTRAST);
  Repaint();
  const ControlRatios contrast = MeasureControls(*window);
  std::printf("thumb against track: plain %.2f:1, more contrast %.2f:1\n", plain.thumbFill,
              contrast.thumbFill);
  std::printf("thumb border against track: plain %.2f:1, more contrast %.2f:1\n", plain.thumbBorder,
              contrast.thumbBorder);
  std::printf("grayed Pause on the menu bar: plain %.2f:1, more contrast %.2f:1\n", plain.grayed,
              contrast.grayed);
  EXPECT_GE(contrast.thumbFill, 3.0);
  EXPECT_GE(contrast.thumbBorder, 3.0);
  EXPECT_GE(contrast.grayed, 4.5);
  // The plain look's grayed text is the faint one the look with more contrast replaces.
  EXPECT_LT(plain.grayed, 4.5);

  // Back to the plain look: the controls are drawn as before, pixel for pixel.
  Choose(CM_HIGH_CONTRAST);
  const ControlRatios again = MeasureControls(*window);
  EXPECT_EQ(again.thumbFill, plain.thumbFill);
  EXPECT_EQ(again.grayed, plain.grayed);
}

TEST_F(HighContrast, TheFocusFrameStandsOutFromTheWindowWithMoreContrast) {
  ASSERT_TRUE(Activate(*window));
  Choose(CM_HIGH_CONTRAST);
  QWidget* bar = WidgetOf(*window->VolumeBar);
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), bar);
  const QImage image = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
  double weakest = std::numeric_limits<double>::infinity();
  for (int x = 0; x < image.width(); ++x) {
    for (int y : {0, 1, image.height() - 2, image.height() - 1}) {
      weakest = std::min(weakest, QtRatio(image.pixel(x, y), qRgb(255, 255, 255)));
    }
  }
  std::printf("focus frame against the window: %.2f:1\n", weakest);
  EXPECT_GE(weakest, 3.0);
}

TEST_F(HighContrast, TheChoiceIsCheckedAndKeptBesideTheUnitsAndAnOldFileKeepsThePlainLook) {
  EXPECT_FALSE(Checked(CM_HIGH_CONTRAST));
  Choose(CM_PRESSURE_KPA);
  Choose(CM_HIGH_CONTRAST);
  EXPECT_TRUE(Checked(CM_HIGH_CONTRAST));
  EXPECT_EQ(folder->ReadFile("molvap-view.txt"), "units=kPa,K\nlook=contrast\n");

  window.reset();
  CreateWindow();
  EXPECT_TRUE(Checked(CM_HIGH_CONTRAST));
  EXPECT_EQ(ActiveLook(), platform::Look::Contrast);
  EXPECT_EQ(window->PressureText->GetText(), "   0.0 kPa");

  // Turned off, the choice is kept as such, and the units stay.
  Choose(CM_HIGH_CONTRAST);
  EXPECT_EQ(folder->ReadFile("molvap-view.txt"), "units=kPa,K\nlook=plain\n");

  // A file from before the look, or one with a look this program does not know.
  for (const char* kept : {"units=bar,C\n", "units=bar,C\nlook=neon\n", "look=\n"}) {
    SCOPED_TRACE(kept);
    folder->WriteFile("molvap-view.txt", kept);
    window.reset();
    CreateWindow();
    EXPECT_EQ(ActiveLook(), platform::Look::Plain);
    EXPECT_FALSE(Checked(CM_HIGH_CONTRAST));
    // The units beside it are taken all the same.
    if (std::string_view(kept).starts_with("units")) {
      EXPECT_EQ(window->PressureText->GetText(), " 0.000 bar");
    }
  }
}

TEST_F(HighContrast, ALinksLookIsUsedWithoutBeingKeptAndAnUnknownOneIsNamedInABox) {
  window.reset();
  beforeCreate = [](LabWindow& w) { w.TakeLookFromLink("Contrast"); };
  CreateWindow();
  queue.ProcessPending();
  EXPECT_EQ(ActiveLook(), platform::Look::Contrast);
  EXPECT_TRUE(Checked(CM_HIGH_CONTRAST));
  // Taken before the window's controls exist, the look reaches them all the same.
  const ControlRatios ratios = MeasureControls(*window);
  EXPECT_GE(ratios.thumbFill, 3.0);
  EXPECT_GE(ratios.grayed, 4.5);
  EXPECT_TRUE(messageBoxes.empty());
  EXPECT_FALSE(std::filesystem::exists(folder->path() / "molvap-view.txt"));

  // A link's plain look wins over a kept one, for the visit.
  folder->WriteFile("molvap-view.txt", "look=contrast\n");
  window.reset();
  beforeCreate = [](LabWindow& w) { w.TakeLookFromLink("plain"); };
  CreateWindow();
  EXPECT_EQ(ActiveLook(), platform::Look::Plain);
  EXPECT_EQ(folder->ReadFile("molvap-view.txt"), "look=contrast\n");

  window.reset();
  beforeCreate = [](LabWindow& w) { w.TakeLookFromLink("neon"); };
  CreateWindow();
  queue.ProcessPending();
  ASSERT_EQ(messageBoxes.size(), 1u);
  EXPECT_EQ(messageBoxes[0].caption, "Look Not Known");
  EXPECT_NE(messageBoxes[0].text.find("\"neon\""), std::string::npos) << messageBoxes[0].text;
  // The lab keeps the look it had: the kept one.
  EXPECT_EQ(ActiveLook(), platform::Look::Contrast);
}

}  // namespace
