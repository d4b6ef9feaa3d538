// Data leaving the program: the window's picture (its store, and the controls over it as the
// user sees them), the standard save (written through the path seam, so that no dialog is
// needed) and the clipboard.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/DataOut.h"
#include "platform/DeviceContext.h"
#include "platform/PixelImage.h"
#include "platform/qt/SavePath.h"
#include "tests/platform/WindowTestSupport.h"

using namespace platform;
using window_test::CanvasOf;
using window_test::FrameOf;
using window_test::RecordingWindow;

namespace {

// A ground in which every device pixel has a colour of its own, then lines, a dot and red
// text over it: a picture read with a wrong row length, scale or byte order cannot come
// out the same.
void DrawOn(const std::shared_ptr<BackingStore>& store) {
  PixelImage& pixels = store->Pixels();
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) {
      pixels.Row(y)[x] = 0xFF000000u | static_cast<Pixel>((x * 3) & 0xFF) << 16 |
                         static_cast<Pixel>(y * 2) << 8 | static_cast<Pixel>((x + y) & 0xFF);
    }
  }
  DeviceContext dc(store);
  dc.MoveTo(0, 0);
  dc.LineTo(79, 49);
  dc.Ellipse(50, 3, 66, 19);
  dc.FillRect(Rect{4, 30, 30, 44}, WHITE_BRUSH);
  dc.SetTextColor(RGB(200, 30, 40));
  dc.TextOut(6, 31, "PV=nRT");
}

class DataOut : public ::testing::Test {
 protected:
  DataOut() : main(nullptr, "main", log) {
    main.Create();
    main.MoveWindow(0, 0, 80, 50, false);
    main.ShowWindow(SW_SHOWNORMAL);
    main.UpdateWindow();
  }
  ~DataOut() override {
    BindSavePath(nullptr);
    BindSave(nullptr);
    BindClipboard(nullptr);
  }

  // The store at `ratio` with the shapes drawn on it, as a window shows after a paint at
  // that ratio; the offscreen screen itself is at ratio 1.
  void DrawAt(double ratio) {
    const auto& store = main.native()->Store();
    store->Resize(80, 50, ratio);
    DrawOn(store);
  }

  // Saves `request` with the standard save, answering the dialog with `path`; notes what
  // the dialog was asked.
  SaveResult SaveTo(const QString& path, const SaveRequest& request) {
    BindSavePath([this, path](const SavePathQuestion& question) {
      asked.push_back(question);
      return path;
    });
    BindSave(StandardSave());
    return Save(&main, request);
  }

  std::vector<std::string> log;
  RecordingWindow main;
  std::vector<SavePathQuestion> asked;
  QTemporaryDir folder;
};

// Where the dialog should offer `name`: in the user's Documents folder, or at home where
// there is none.
std::string OfferedPath(const QString& name) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(name).toStdString();
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll();
}

TEST_F(DataOut, StorePictureIsTheStoreAtEveryDevicePixelAndPixelAtAtEveryLogicalOne) {
  for (const int ratio : {1, 2}) {
    SCOPED_TRACE("ratio " + std::to_string(ratio));
    DrawAt(ratio);
    const Picture picture = StorePicture(main);
    ASSERT_EQ(picture.scale, ratio);
    ASSERT_EQ(picture.width, 80 * ratio);
    ASSERT_EQ(picture.height, 50 * ratio);
    ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(80 * 50 * ratio * ratio));
    const PixelImage& store = main.native()->Store()->Pixels();
    int mismatches = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        mismatches += picture.pixels[y * picture.width + x] != store.At(x, y);
      }
    }
    EXPECT_EQ(mismatches, 0);
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 80; ++x) {
        const std::uint32_t pixel = picture.pixels[(y * ratio) * picture.width + x * ratio];
        ASSERT_EQ(ColorOf(pixel), main.PixelAt(x, y)) << x << "," << y;
      }
    }
    // The drawing is really there: the ground, the line and the white box.
    EXPECT_EQ(main.PixelAt(70, 2), ColorOf(0xFF000000u | ((70u * ratio * 3) & 0xFF) << 16 |
                                           (2u * ratio * 2) << 8 | ((72u * ratio) & 0xFF)));
    EXPECT_EQ(main.PixelAt(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(main.PixelAt(5, 43), RGB(255, 255, 255));
  }
}

// A window as the lab is built: a white scene with a line across it, a scroll bar and a
// value text over it, and an owned window shown over its client area.
class LabPicture : public ::testing::Test {
 protected:
  LabPicture() {
    main.Create();
    main.MoveWindow(0, 0, 220, 90, false);
    main.ShowWindow(SW_SHOWNORMAL);
    main.UpdateWindow();
    owned.MoveWindow(20, 20, 100, 60, false);
    owned.ShowWindow(SW_SHOWNORMAL);
  }

  void DrawAt(double ratio) {
    const auto& store = main.native()->Store();
    store->Resize(220, 90, ratio);
    store->Pixels().Fill(0xFFFFFFFFu);
    DeviceContext dc(store);
    dc.MoveTo(0, 85);
    dc.LineTo(219, 85);
  }

  // Device pixels of `picture` inside the logical rectangle `box` that `test` holds for.
  template <typename Test>
  static int Count(const Picture& picture, const Rect& box, Test test) {
    int count = 0;
    for (int y = box.top * picture.scale; y < box.bottom * picture.scale; ++y) {
      for (int x = box.left * picture.scale; x < box.right * picture.scale; ++x) {
        count += test(picture.pixels[y * picture.width + x], x, y);
      }
    }
    return count;
  }

  std::vector<std::string> log;
  RecordingWindow main{nullptr, "main", log};
  ScrollBar bar{&main, 1, 10, 10, 150};
  StaticText value{&main, 2, "4.893 atm", 10, 50, 90, 15};
  RecordingWindow owned{&main, "owned", log};
};

bool Dark(std::uint32_t pixel) {
  return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF) < 3 * 128;
}

// The picture is the client area as Qt shows it: the same pixels a grab of it gives, with
// the bar and the value drawn over the scene and the owned window, a window of its own,
// left out.
TEST_F(LabPicture, IsTheClientAreaAsItsGrabShowsIt) {
  DrawAt(1);
  const Picture picture = CapturePicture(main);
  const QImage grabbed = CanvasOf(main)->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(grabbed.width(), picture.width);
  ASSERT_EQ(grabbed.height(), picture.height);
  ASSERT_EQ(picture.width, 220);
  int mismatches = 0;
  for (int y = 0; y < grabbed.height(); ++y) {
    for (int x = 0; x < grabbed.width(); ++x) {
      mismatches += grabbed.pixel(x, y) != picture.pixels[y * picture.width + x];
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// At every ratio: the value's words are in the picture where the store alone is white, the
// bar covers its box, and everywhere else the picture is the store, line included.
TEST_F(LabPicture, HoldsTheControlsOverTheStoreAndTheStoreElsewhere) {
  for (const int ratio : {1, 2}) {
    SCOPED_TRACE("ratio " + std::to_string(ratio));
    DrawAt(ratio);
    const Picture store = StorePicture(main);
    const Picture picture = CapturePicture(main);
    ASSERT_EQ(picture.scale, ratio);
    ASSERT_EQ(picture.width, store.width);
    ASSERT_EQ(picture.height, store.height);

    const Rect valueBox = value.Geometry();
    const Rect barBox = bar.Geometry();
    EXPECT_EQ(Count(store, valueBox, [](std::uint32_t pixel, int, int) { return Dark(pixel); }), 0);
    EXPECT_GT(Count(picture, valueBox, [](std::uint32_t pixel, int, int) { return Dark(pixel); }),
              10 * ratio * ratio);
    const int barArea = barBox.Width() * barBox.Height() * ratio * ratio;
    EXPECT_GT(
        Count(picture, barBox, [](std::uint32_t pixel, int, int) { return pixel != 0xFFFFFFFFu; }),
        barArea / 2);

    const Rect all{0, 0, 220, 90};
    const auto inside = [ratio](const Rect& box, int x, int y) {
      return x >= box.left * ratio && x < box.right * ratio && y >= box.top * ratio &&
             y < box.bottom * ratio;
    };
    EXPECT_EQ(Count(picture, all,
                    [&](std::uint32_t pixel, int x, int y) {
                      return !inside(valueBox, x, y) && !inside(barBox, x, y) &&
                             pixel != store.pixels[y * store.width + x];
                    }),
              0);
    EXPECT_TRUE(Dark(picture.pixels[85 * ratio * picture.width + 200 * ratio]));
  }
}

TEST_F(DataOut, TextIsWrittenByteForByteWhereTheDialogAnswers) {
  // CRLF rows, a non-ASCII unit, a tab and no newline at the end: nothing may be turned.
  const std::string text =
      "V (l),T (\xC2\xB0"
      "C)\r\n1.5,20\t\r\n\n2,-273.15";
  const QString path = folder.filePath("table.csv");
  const SaveResult result = SaveTo(path, {"molvap-data.csv", text, nullptr});
  EXPECT_EQ(result.outcome, SaveOutcome::Saved);
  EXPECT_EQ(result.reason, "");
  EXPECT_EQ(ReadAll(path).toStdString(), text);

  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].suggestedPath.toStdString(), OfferedPath("molvap-data.csv"));
  EXPECT_EQ(asked[0].parent, FrameOf(main));
  EXPECT_TRUE(asked[0].filter.contains("(*.csv)")) << asked[0].filter.toStdString();
}

TEST_F(DataOut, PictureIsAPngOfExactlyTheCapturedPixelsAtItsRatio) {
  for (const int ratio : {1, 2}) {
    SCOPED_TRACE("ratio " + std::to_string(ratio));
    DrawAt(ratio);
    const Picture picture = CapturePicture(main);
    const QString path = folder.filePath(QString("lab%1.png").arg(ratio));
    asked.clear();
    const SaveResult result = SaveTo(path, {"molvap.png", {}, &picture});
    ASSERT_EQ(result.outcome, SaveOutcome::Saved) << result.reason;
    ASSERT_EQ(ReadAll(path).left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));

    QImage decoded(path, "PNG");
    ASSERT_FALSE(decoded.isNull());
    decoded = decoded.convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(decoded.width(), picture.width);
    ASSERT_EQ(decoded.height(), picture.height);
    int mismatches = 0;
    for (int y = 0; y < decoded.height(); ++y) {
      for (int x = 0; x < decoded.width(); ++x) {
        mismatches += decoded.pixel(x, y) != picture.pixels[y * picture.width + x];
      }
    }
    EXPECT_EQ(mismatches, 0);
    // Twice the pixels in the same inches: a viewer shows it at the window's size.
    EXPECT_NEAR(decoded.dotsPerMeterX(), 3780 * ratio, ratio);
    EXPECT_NEAR(decoded.dotsPerMeterY(), 3780 * ratio, ratio);

    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].suggestedPath.toStdString(), OfferedPath("molvap.png"));
    EXPECT_TRUE(asked[0].filter.contains("(*.png)")) << asked[0].filter.toStdString();
  }
}

TEST_F(DataOut, CancelWritesNothing) {
  const SaveResult result = SaveTo(QString(), {"molvap-data.csv", "a,b\r\n", nullptr});
  EXPECT_EQ(result.outcome, SaveOutcome::Cancelled);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// Without a bound answer the user is asked: the dialog opens over the window in the
// Documents folder (or at home) with the suggested name, and closing it is a cancel.
TEST_F(DataOut, StandardDialogOffersTheSuggestedNameAndItsCancelIsACancel) {
  BindSave(StandardSave());
  QString shownName;
  bool overTheWindow = false;
  window_test::WhenModal([&](QWidget& modal) {
    if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) {
      const QStringList chosen = dialog->selectedFiles();
      shownName = chosen.isEmpty() ? QString() : chosen.first();
      overTheWindow = dialog->parentWidget() == FrameOf(main);
    }
    modal.close();
  });
  const SaveResult result = Save(&main, {"molvap-data.csv", "a,b\r\n", nullptr});
  EXPECT_EQ(result.outcome, SaveOutcome::Cancelled);
  EXPECT_EQ(shownName.toStdString(), OfferedPath("molvap-data.csv"));
  EXPECT_TRUE(overTheWindow);
}

// Each failure gives a reason and leaves the path as it was: no file, or the old one.
TEST_F(DataOut, PathThatCannotBeWrittenFailsWithAReasonAndLeavesNothingBehind) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("a folder"));
  QFile plain(folder.filePath("plain"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  struct Case {
    const char* name;
    QString path;
  };
  const std::vector<Case> cases = {
      {"folder that does not exist", folder.filePath("missing/molvap-data.csv")},
      {"folder that is a file", folder.filePath("plain/molvap-data.csv")},
      {"name of a folder", folder.filePath("a folder")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SaveResult result = SaveTo(c.path, {"molvap-data.csv", "a,b\r\n", nullptr});
    EXPECT_EQ(result.outcome, SaveOutcome::Failed);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_FALSE(QFileInfo(c.path).isFile());
  }
  // Nothing but what the test made: no temporary file left over.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList({"a folder", "plain"}));
  EXPECT_TRUE(QDir(folder.filePath("a folder")).isEmpty());
}

// Permissions do not stop the superuser: the save then runs in a child that has become
// "nobody", and tells its outcome by its exit code.
TEST_F(DataOut, FolderThatMayNotBeWrittenFailsAndKeepsTheFileThatWasThere) {
  constexpr int kCannotSetUp = 200;
  const QString shut = folder.filePath("shut");
  ASSERT_TRUE(QDir(folder.path()).mkdir("shut"));
  const QString path = QDir(shut).filePath("molvap-data.csv");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  ASSERT_EQ(::chmod(QFile::encodeName(shut).constData(), 0555), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);

  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(kCannotSetUp);
    BindSavePath([path](const SavePathQuestion&) { return path; });
    const SaveResult result = StandardSave()(nullptr, {"molvap-data.csv", "new", nullptr});
    ::_exit(result.outcome == SaveOutcome::Failed && !result.reason.empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::chmod(QFile::encodeName(shut).constData(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotSetUp) GTEST_SKIP() << "cannot give up the superuser's rights";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail with a reason";
  EXPECT_EQ(ReadAll(path), "old");
  EXPECT_EQ(QDir(shut).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
            QStringList({"molvap-data.csv"}));
}

TEST_F(DataOut, NoPictureToSaveFailsWithoutAsking) {
  const Picture empty;
  const SaveResult result = SaveTo(folder.filePath("x.png"), {"molvap.png", {}, &empty});
  EXPECT_EQ(result.outcome, SaveOutcome::Failed);
  EXPECT_FALSE(result.reason.empty());
  EXPECT_FALSE(QFileInfo::exists(folder.filePath("x.png")));
}

TEST_F(DataOut, StandardClipboardHoldsTheTextAfterwards) {
  BindClipboard(StandardClipboard());
  QApplication::clipboard()->setText("before");
  const std::string text = "molvap://state?V=1.5&T=20\xC2\xB0";
  EXPECT_TRUE(CopyToClipboard(text));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), text);
}

// The bound functions take the calls, owner and data as given, and their answers come back.
TEST_F(DataOut, BoundFunctionsTakeTheCallsInPlaceOfTheStandardOnes) {
  std::vector<std::string> copied;
  BindClipboard([&](std::string_view text) {
    copied.emplace_back(text);
    return false;
  });
  QApplication::clipboard()->setText("untouched");
  EXPECT_FALSE(CopyToClipboard("refused"));
  EXPECT_EQ(copied, std::vector<std::string>{"refused"});
  EXPECT_EQ(QApplication::clipboard()->text(), "untouched");

  Window* owner = nullptr;
  std::string name;
  BindSave([&](Window* w, const SaveRequest& request) {
    owner = w;
    name = request.suggestedName;
    return SaveResult{SaveOutcome::Failed, "full"};
  });
  const SaveResult result = Save(&main, {"molvap-data.csv", "x", nullptr});
  EXPECT_EQ(owner, &main);
  EXPECT_EQ(name, "molvap-data.csv");
  EXPECT_EQ(result.outcome, SaveOutcome::Failed);
  EXPECT_EQ(result.reason, "full");
}

}  // namespace
