#pragma once
// Where the desktop's standard save writes. It asks the user with the save dialog; tests
// bind their own answer instead, and see what the dialog would have been asked.
#include <QString>
#include <functional>

class QWidget;

namespace platform {

struct SavePathQuestion {
  QWidget* parent = nullptr;  // the owner window's widget, or none
  QString caption;
  QString suggestedPath;  // the suggested name in the user's Documents folder
  QString filter;         // one filter for the file's type, as QFileDialog takes it
};

// Returns the chosen path, or an empty one when the user cancelled.
using SavePathFunction = std::function<QString(const SavePathQuestion& question)>;
// Null puts the save dialog back.
void BindSavePath(SavePathFunction function);

}  // namespace platform
