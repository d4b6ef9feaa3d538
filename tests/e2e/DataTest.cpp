// The Data menu and the --state option of the real program on a private X server, driven
// by keys as a user drives it: a good state link opens the lab in that state, a bad one
// says why in a box and leaves the lab as it starts, R and Table… show the recorded rows,
// and Save Picture… through Qt's own save dialog writes exactly what the screen shows.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/common/LabFixture.h"
#include "tests/e2e/XSession.h"

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr double kWindowWait = 15;

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string FirstWindow(const XSession& session, const std::string& title) {
  std::istringstream lines(
      session.Output("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null"));
  std::string id;
  std::getline(lines, id);
  return id;
}

void Focus(const XSession& session, const std::string& window) {
  session.Shell("xdotool windowfocus --sync " + window + " >/dev/null 2>&1");
}

// The piston is the only red thing in the vessel: its top edge is the first reddish row
// down the vessel's middle column. -1 when there is none.
int PistonTop(const QImage& shot) {
  const int x = kScreenWidth / 2 + 100;
  for (int y = kScreenHeight - 260; y < kScreenHeight; ++y) {
    const QRgb p = shot.pixel(x, y);
    if (qRed(p) > 150 && qGreen(p) < 120 && qBlue(p) < 120) return y;
  }
  return -1;
}

// The blue molecules inside the vessel's walls.
int Molecules(const QImage& shot) {
  return CountPixels(shot, QRect(kScreenWidth / 2 + 2, kScreenHeight - 250, 196, 235),
                     qRgb(0, 0, 255));
}

class DataMenu : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (HaveTools()) session_ = std::make_unique<XSession>(kScreenWidth, kScreenHeight);
  }
  static void TearDownTestSuite() { session_.reset(); }

  void SetUp() override {
    if (!HaveTools()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is missing";
    ASSERT_TRUE(session_->Ok());
    folder_.WriteFile("molvap.dat", "50\r\n");
  }

  const XSession& Session() const { return *session_; }

  // The program started with `arguments` and the scratch folder as its home, its lab window
  // shown and focused; null when the lab window did not come.
  std::unique_ptr<RunningProgram> Start(std::vector<std::string> arguments = {}) {
    auto program = std::make_unique<RunningProgram>(
        Session(), folder_.path(), MOLVAP_BINARY,
        LaunchOptions{std::move(arguments), {"HOME=" + folder_.path().string()}});
    if (!program->WaitForWindow("Molvap", kWindowWait)) return nullptr;
    lab_ = FirstWindow(Session(), "Molvap");
    Focus(Session(), lab_);
    Settled();
    return program;
  }

  // The screen once the lab has painted: the piston drawn, and two shots in a row alike.
  // Bounded: a sanitized build on a busy machine paints late, but not this late.
  QImage Settled() const {
    QImage last = Session().Screenshot();
    for (int tries = 0; tries < 40; ++tries) {
      Sleep(0.2);
      const QImage shot = Session().Screenshot();
      if (shot == last && PistonTop(shot) > 0) return shot;
      last = shot;
    }
    return last;
  }

  // Alt+D opens the Data menu; `item` is the mnemonic of one of its items.
  void DataMenuItem(const std::string& item) {
    Focus(Session(), lab_);
    Session().Shell("xdotool key alt+d");
    Sleep(0.3);
    Session().Shell("xdotool key " + item);
  }

  // Save Picture… answered in Qt's own save dialog: `typed` replaces the offered name when
  // given, else Enter takes the offer as it stands. True when the dialog came and went.
  bool SavePicture(RunningProgram& program, const std::string& typed) {
    DataMenuItem("p");
    if (!program.WaitForWindow("Save Picture", kWindowWait)) return false;
    Focus(Session(), FirstWindow(Session(), "Save Picture"));
    // The dialog puts the keyboard in its file name field once it has laid itself out.
    Sleep(0.5);
    if (!typed.empty()) {
      Session().Shell("xdotool key ctrl+a BackSpace");
      Session().Shell("xdotool type --delay 5 '" + typed + "'");
    }
    Session().Shell("xdotool key Return");
    for (int wait = 0; wait < 50 && !FirstWindow(Session(), "Save Picture").empty(); ++wait) {
      Sleep(0.1);
    }
    return FirstWindow(Session(), "Save Picture").empty();
  }

  // Where the piston stands in the start state, from a run without --state.
  int StartPistonTop() {
    if (!startPistonTop_) {
      const auto program = Start();
      if (!program) return -1;
      startPistonTop_ = PistonTop(Settled());
    }
    return *startPistonTop_;
  }

  ScopedWorkingFolder folder_;
  std::string lab_;
  static inline std::unique_ptr<XSession> session_;
  static inline std::optional<int> startPistonTop_;
};

struct GoodState {
  std::vector<std::string> arguments;
  int rise;  // pixels the piston stands above its start place: 100 to the litre
};

TEST_F(DataMenu, AGoodStateLinkOpensTheLabInThatState) {
  const int start = StartPistonTop();
  ASSERT_GT(start, 0) << "no piston found in the start state";
  const GoodState cases[] = {
      {{"--state", "V=1.25&n=0.046&T=350&vars=nP"}, 75},
      {{"--state=V=2.00&n=0.100&T=298&vars=VT"}, 150},
      // The start volume: the piston stays, but the gas is there.
      {{"--state=V=0.50&n=0.100&T=400&vars=nT"}, 0},
  };
  for (const GoodState& good : cases) {
    SCOPED_TRACE(good.arguments.back());
    const auto program = Start(good.arguments);
    ASSERT_TRUE(program) << "no lab window";
    const QImage shot = Settled();
    EXPECT_TRUE(FirstWindow(Session(), "State Not Opened").empty());
    EXPECT_EQ(start - PistonTop(shot), good.rise);
    EXPECT_GT(Molecules(shot), 20) << "no molecules shown";
  }
}

TEST_F(DataMenu, ABadStateLinkIsRefusedInABoxAndTheLabStaysAtItsStart) {
  const int start = StartPistonTop();
  ASSERT_GT(start, 0) << "no piston found in the start state";
  std::string huge;
  while (huge.size() < 10240) huge += "V=1.25&";
  const std::vector<std::vector<std::string>> cases = {
      {"--state", "V=9.00&n=0.100&T=298&vars=VT"},
      {"--state=hello"},
      {"--state", huge},
      {"--state=<b>x</b>"},
  };
  for (const std::vector<std::string>& arguments : cases) {
    SCOPED_TRACE(arguments.back().substr(0, 40));
    const auto program = Start(arguments);
    ASSERT_TRUE(program) << "no lab window";
    ASSERT_TRUE(program->WaitForWindow("State Not Opened", kWindowWait));
    EXPECT_FALSE(program->WaitForExit(0.3).has_value()) << "the program ended";
    // Return answers the box's only button; the lab is seen again as it starts.
    const std::string box = FirstWindow(Session(), "State Not Opened");
    Focus(Session(), box);
    Session().Shell("xdotool key Return");
    for (int wait = 0; wait < 50 && !FirstWindow(Session(), "State Not Opened").empty(); ++wait) {
      Sleep(0.1);
    }
    EXPECT_TRUE(FirstWindow(Session(), "State Not Opened").empty()) << "the box stayed";
    const QImage shot = Settled();
    EXPECT_EQ(PistonTop(shot), start);
    EXPECT_EQ(Molecules(shot), 0);
    EXPECT_FALSE(program->WaitForExit(0.1).has_value()) << "the program ended";
  }
}

// The table window's part of the screen.
QImage WindowArea(const XSession& session, const std::string& window) {
  std::istringstream geometry(
      session.Output("xdotool getwindowgeometry --shell " + window + " 2>/dev/null"));
  int x = 0, y = 0, width = 0, height = 0;
  for (std::string line; std::getline(geometry, line);) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals);
    const int value = std::stoi(line.substr(equals + 1));
    if (name == "X") x = value;
    if (name == "Y") y = value;
    if (name == "WIDTH") width = value;
    if (name == "HEIGHT") height = value;
  }
  if (width <= 0 || height <= 0) return {};
  return session.Screenshot().copy(x, y, width, height);
}

TEST_F(DataMenu, RecordStateThenTableShowsTheDataTable) {
  const auto program = Start();
  ASSERT_TRUE(program) << "no lab window";
  Session().Shell("xdotool key r");
  DataMenuItem("t");
  ASSERT_TRUE(program->WaitForWindow("Data Table", kWindowWait));
  const std::string table = FirstWindow(Session(), "Data Table");
  // The table as painted: two looks in a row alike.
  QImage oneRow = WindowArea(Session(), table);
  for (int tries = 0; tries < 25; ++tries) {
    Sleep(0.2);
    const QImage again = WindowArea(Session(), table);
    if (!again.isNull() && again == oneRow) break;
    oneRow = again;
  }
  ASSERT_FALSE(oneRow.isNull());
  // The open table takes each further row as it is recorded.
  Focus(Session(), lab_);
  Session().Shell("xdotool key r");
  bool changed = false;
  for (int tries = 0; tries < 25 && !changed; ++tries) {
    Sleep(0.2);
    changed = WindowArea(Session(), table) != oneRow;
  }
  EXPECT_TRUE(changed) << "a second R left the table as it was";
}

bool WaitForFile(const std::filesystem::path& file) {
  for (int wait = 0; wait < 100 && !std::filesystem::exists(file); ++wait) Sleep(0.1);
  return std::filesystem::exists(file);
}

// Pixel by pixel: QImage's own == also asks for the same colour space, which a PNG written
// by Qt and one written by the screenshot tool need not say alike.
bool SameAt(const QImage& shot, const QImage& picture, QPoint at) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (shot.pixel(x + at.x(), y + at.y()) != picture.pixel(x, y)) return false;
    }
  }
  return true;
}

// Where `picture` stands in `shot`, searched near the top left corner where the client area
// of a maximised window starts.
std::optional<QPoint> FindIn(const QImage& shot, const QImage& picture) {
  for (int y = 0; y <= 60 && y + picture.height() <= shot.height(); ++y) {
    for (int x = 0; x <= 10 && x + picture.width() <= shot.width(); ++x) {
      if (SameAt(shot, picture, QPoint(x, y))) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

// For a failure message: how `picture` differs from `shot` at the client area's place.
std::string Differences(const QImage& shot, const QImage& picture, QPoint at) {
  int count = 0;
  QRect box;
  std::ostringstream first;
  for (int y = 0; y < picture.height() && y + at.y() < shot.height(); ++y) {
    for (int x = 0; x < picture.width() && x + at.x() < shot.width(); ++x) {
      const QRgb want = shot.pixel(x + at.x(), y + at.y());
      const QRgb got = picture.pixel(x, y);
      if (want == got) continue;
      box |= QRect(x, y, 1, 1);
      if (count++ < 8) {
        first << " (" << x << "," << y << ") picture " << std::hex << got << " screen " << want
              << std::dec;
      }
    }
  }
  std::ostringstream out;
  out << "picture " << picture.width() << "x" << picture.height() << " against the screen at ("
      << at.x() << "," << at.y() << "): " << count << " pixels differ, within (" << box.x() << ","
      << box.y() << " " << box.width() << "x" << box.height() << ");" << first.str();
  return out.str();
}

TEST_F(DataMenu, SavePictureWritesTheLabAsTheScreenShowsIt) {
  const auto program = Start();
  ASSERT_TRUE(program) << "no lab window";
  // Enter takes the offered name, in the home folder since it has no Documents folder.
  ASSERT_TRUE(SavePicture(*program, {})) << "the save dialog did not come, or stayed";
  const std::filesystem::path offered = folder_.path() / "molvap.png";
  ASSERT_TRUE(WaitForFile(offered)) << "no picture at " << offered;
  const std::filesystem::path file = folder_.path() / "lab picture.png";
  ASSERT_TRUE(SavePicture(*program, file.string())) << "the save dialog did not come, or stayed";
  ASSERT_TRUE(WaitForFile(file)) << "no picture at " << file;

  QImage picture(QString::fromStdString(file.string()));
  ASSERT_FALSE(picture.isNull()) << "the file is no PNG";
  picture = picture.convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(picture.width(), kScreenWidth);
  const QImage first =
      QImage(QString::fromStdString(offered.string())).convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(first.size() == picture.size() && SameAt(first, picture, {}))
      << "the lab, unchanged, saved two different pictures";

  // The lab repaints where the dialog stood: look until the screen holds the picture.
  QImage shot;
  std::optional<QPoint> at;
  for (int tries = 0; tries < 20 && !at; ++tries) {
    Sleep(0.25);
    shot = Session().Screenshot();
    at = FindIn(shot, picture);
  }
  int top = 0;
  while (top < shot.height() && shot.pixel(kScreenWidth - 3, top) != qRgb(255, 255, 255)) ++top;
  EXPECT_TRUE(at.has_value()) << Differences(shot, picture, QPoint(0, top));
  if (at) {
    EXPECT_EQ(at->y() + picture.height(), kScreenHeight) << "not the whole client area";
  }
}

}  // namespace
