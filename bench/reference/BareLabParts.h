#pragma once
// The parts of the program's window in plain Qt, for the benchmarks' floors: a menu bar with
// the program's entries, and down the left of the canvas four scroll bars with their
// captions, modes and value texts. None of the program's code is used.
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollBar>

struct BareLabParts {
  QScrollBar* bars[4] = {};
  QLabel* values[4] = {};
};

inline BareLabParts AddBareLabParts(QMainWindow& window, QWidget& canvas) {
  for (const char* entry : {"&Molvap", "&Start", "&Pause", "&Change Variables/Constants",
                            "Change &Rate", "M&ode", "&Next", "&Help"}) {
    window.menuBar()->addAction(QString::fromLatin1(entry));
  }
  BareLabParts parts;
  const char* captions[] = {"Volume(liters):", "Moles:", "Temperature:", "Pressure:"};
  for (int k = 0; k < 4; ++k) {
    const int top = 10 + 50 * k;
    (new QLabel(QString::fromLatin1(captions[k]), &canvas))->setGeometry(10, top, 150, 16);
    parts.bars[k] = new QScrollBar(Qt::Horizontal, &canvas);
    parts.bars[k]->setGeometry(10, top + 18, 200, 14);
    (new QLabel(QStringLiteral("Constant"), &canvas))->setGeometry(220, top + 16, 80, 16);
    parts.values[k] = new QLabel(QStringLiteral("0.50"), &canvas);
    parts.values[k]->setGeometry(100, top + 36, 60, 16);
  }
  return parts;
}
