// The desktop's standard save and clipboard: Qt's save dialog, files written whole or not at
// all (QSaveFile), the application's clipboard.
#include "platform/DataOut.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstring>
#include <utility>

#include "platform/MessageQueue.h"
#include "platform/Translation.h"
#include "platform/Window.h"
#include "platform/qt/ModalFocus.h"
#include "platform/qt/NativeWindow.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SavePath.h"

namespace platform {
namespace {

// Dots per metre of a picture at one device pixel per logical pixel: 96 per inch.
constexpr double kDotsPerMetreAtScaleOne = 96.0 / 0.0254;

SavePathFunction& BoundSavePath() {
  static auto* function = new SavePathFunction;
  return *function;
}

QString AskForPath(const SavePathQuestion& question) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return {};
  // The dialog's loop paints the windows beneath and dispatches the program's messages.
  messages::ModalScope modal;
  const QString path = QFileDialog::getSaveFileName(question.parent, question.caption,
                                                    question.suggestedPath, question.filter);
  ReturnFocus(question.parent);
  return path;
}

SavePathQuestion QuestionFor(Window* owner, const SaveRequest& request) {
  SavePathQuestion question;
  question.parent = owner && owner->native() ? owner->native()->Widget() : nullptr;
  const QString name = QtText(request.suggestedName);
  if (request.picture) {
    // TRANSLATORS: the title of the file dialog of the Data menu's Save Picture.
    question.caption = QtText(Tr("save dialog", "Save Picture"));
    // TRANSLATORS: the file dialog's only file type; keep "(*.png)" as it is.
    question.filter = QtText(Tr("save dialog", "PNG pictures (*.png)"));
  } else if (name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
    // TRANSLATORS: the title of the file dialog of the table window's Save.
    question.caption = QtText(Tr("save dialog", "Save"));
    // TRANSLATORS: the file dialog's only file type, text a spreadsheet opens; keep
    // "(*.csv)" as it is.
    question.filter = QtText(Tr("save dialog", "CSV files (*.csv)"));
  } else {
    question.caption = QtText(Tr("save dialog", "Save"));
    // TRANSLATORS: the file dialog's file type when the file has no known ending; keep "(*)"
    // as it is.
    question.filter = QtText(Tr("save dialog", "All files (*)"));
  }
  // A Documents folder that was never made would leave the dialog in whatever folder the
  // program was started from.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  question.suggestedPath = QDir(folder).filePath(name);
  return question;
}

// The picture's pixels are already 0xFFRRGGBB words, which is what Format_ARGB32 holds:
// the image is a straight copy, row by row. The ratio and the resolution say how large the
// picture is meant to look, so that a viewer shows a ratio-2 capture at the window's size.
QImage ImageOf(const Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  if (image.isNull()) return image;
  const auto rowBytes = static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t);
  for (int y = 0; y < picture.height; ++y) {
    std::memcpy(image.scanLine(y),
                picture.pixels.data() + static_cast<std::size_t>(y) * picture.width, rowBytes);
  }
  image.setDevicePixelRatio(picture.scale);
  const int dots = qRound(kDotsPerMetreAtScaleOne * picture.scale);
  image.setDotsPerMeterX(dots);
  image.setDotsPerMeterY(dots);
  return image;
}

SaveResult Failed(const QString& reason) {
  return {SaveOutcome::Failed, reason.toStdString()};
}

// Writes the request to `path` whole, or leaves whatever stood there before as it was.
SaveResult WriteTo(const QString& path, const SaveRequest& request) {
  if (request.picture && !request.picture->IsWhole()) {
    // TRANSLATORS: why Save Picture failed, put after "The picture could not be saved: ".
    return Failed(QtText(Tr("save dialog", "There is no picture to save.")));
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return Failed(file.errorString());
  if (request.picture) {
    QImageWriter writer(&file, "png");
    if (!writer.write(ImageOf(*request.picture))) {
      file.cancelWriting();
      return Failed(writer.errorString());
    }
  } else {
    const auto size = static_cast<qint64>(request.text.size());
    if (file.write(request.text.data(), size) != size) {
      const QString reason = file.errorString();
      file.cancelWriting();
      return Failed(reason);
    }
  }
  if (!file.commit()) return Failed(file.errorString());
  return {SaveOutcome::Saved, {}};
}

}  // namespace

// The controls are widgets over the canvas, drawn by Qt after the store: each visible one
// is rendered over a copy of the store, bottom to top, as the window's own paint stacks
// them. The image carries the store's ratio, so they are drawn at the resolution the scene
// is, whatever the screen's. The canvas itself is not rendered: its paint would count the
// store's drawing as shown on the screen.
Picture CapturePicture(const Window& window) {
  Picture picture = StorePicture(window);
  const NativeWindow* native = window.native();
  QWidget* canvas = native ? native->Canvas() : nullptr;
  if (!canvas || picture.pixels.empty()) return picture;
  QImage image(reinterpret_cast<uchar*>(picture.pixels.data()), picture.width, picture.height,
               QImage::Format_RGB32);
  image.setDevicePixelRatio(picture.scale);
  {
    QPainter painter(&image);
    for (QWidget* child : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isWindow() || !child->isVisible()) continue;
      child->render(&painter, child->pos(), QRegion(),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
  }
  return picture;
}

void BindSavePath(SavePathFunction function) {
  BoundSavePath() = std::move(function);
}

SaveFunction StandardSave() {
  return [](Window* owner, const SaveRequest& request) -> SaveResult {
    const SavePathQuestion question = QuestionFor(owner, request);
    SavePathFunction choose = BoundSavePath();
    const QString path = choose ? choose(question) : AskForPath(question);
    if (path.isEmpty()) return {SaveOutcome::Cancelled, {}};
    return WriteTo(path, request);
  };
}

ClipboardFunction StandardClipboard() {
  return [](std::string_view text) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString copy = QtText(text);
    clipboard->setText(copy);
    // Qt reports no refusal; a clipboard that did not take the text reads back otherwise.
    return clipboard->text() == copy;
  };
}

}  // namespace platform
