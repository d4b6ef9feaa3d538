// The floor for the program's start-up figures: a plain Qt window with the parts the
// program's window has (its menu bar, four scroll bars with their captions and value
// texts, a white canvas with a red disc where the piston stands), and nothing else. The
// benchmark starts it beside the program on the same X server, so that the start-up and
// memory goals can be read against what the toolkit itself costs on the machine of the
// day. None of the program's code is linked in.
#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>

#include "BareLabParts.h"

namespace {

class Canvas : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Where the program's vessel stands: the middle of the width, on the floor.
    const int left = width() / 2;
    painter.setPen(Qt::black);
    painter.drawRect(left, height() - 250, 200, 248);
    painter.setBrush(QColor(240, 60, 40));
    painter.drawEllipse(QRect(left, height() - 100, 200, 36));
    painter.drawText(left + 70, height() - 330, QStringLiteral("Molecular Kinetic Energy"));
  }
};

}  // namespace

int main(int argc, char** argv) {
  // As the program does: window pixels are sent to the server rather than shared with it.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  auto* canvas = new Canvas(&window);
  window.setCentralWidget(canvas);
  AddBareLabParts(window, *canvas);
  window.setGeometry(window.screen()->availableGeometry());
  window.showMaximized();
  return QApplication::exec();
}
