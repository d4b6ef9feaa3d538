// The standard message box and fatal-error box over Qt; the dialog is in TemplateDialog.cpp
// and help in HelpViewer.cpp.
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/MessageQueue.h"
#include "platform/Translation.h"
#include "platform/Types.h"
#include "platform/Window.h"
#include "platform/qt/FontSetUp.h"
#include "platform/qt/ModalFocus.h"
#include "platform/qt/NativeWindow.h"
#include "platform/qt/QtText.h"

namespace platform {
namespace {

bool HaveWidgets() {
  return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

QMessageBox::Icon IconFor(unsigned type) {
  switch (type & 0xF0) {
    case 0x10:
      return QMessageBox::Critical;
    case 0x20:
      return QMessageBox::Question;
    case 0x30:
      return QMessageBox::Warning;
    case 0x40:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

std::string ProgramName() {
  const Application* application = Application::Current();
  return application && !application->Name().empty() ? application->Name() : "Molvap";
}

}  // namespace

MessageBoxFunction StandardMessageBox() {
  return [](Window* owner, const std::string& text, const std::string& caption,
            unsigned type) -> int {
    if (!HaveWidgets()) return IDOK;
    QWidget* parent = owner ? owner->native()->Widget() : nullptr;
    const unsigned buttons = type & 0x0F;
    const bool yesNo = buttons == MB_YESNO;
    const bool saveFirst = buttons == MB_SAVEDONTSAVECANCEL;
    QMessageBox box(IconFor(type), QString::fromStdString(caption), QString::fromStdString(text),
                    yesNo       ? QMessageBox::Yes | QMessageBox::No
                    : saveFirst ? QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel
                                : QMessageBox::Ok,
                    parent);
    // The text may quote what came from outside (a link, the command line): a "<" in it
    // must not make Qt read it as markup.
    box.setTextFormat(Qt::PlainText);
    if (yesNo) {
      // TRANSLATORS: the buttons of a box that asks a question, such as the table window's
      // Clear; the "&" comes before the letter that, with Alt, presses the button, and the
      // two letters must differ.
      box.button(QMessageBox::Yes)->setText(QtText(Tr("button", "&Yes")));
      // TRANSLATORS: the answer that leaves things as they are; Escape presses it too.
      box.button(QMessageBox::No)->setText(QtText(Tr("button", "&No")));
      box.setDefaultButton(QMessageBox::Yes);
      // Escape and closing the box are a No, never a Yes.
      box.setEscapeButton(QMessageBox::No);
    } else if (saveFirst) {
      // TRANSLATORS: the buttons of the box that asks whether to save the data table before
      // the program ends; the "&" comes before the letter that, with Alt, presses the
      // button, and the letters must differ.
      box.button(QMessageBox::Save)->setText(QtText(Tr("button", "&Save")));
      // TRANSLATORS: ends the program without saving the data table.
      box.button(QMessageBox::Discard)->setText(QtText(Tr("button", "Do&n't Save")));
      // TRANSLATORS: goes back to the program; Escape presses it too.
      box.button(QMessageBox::Cancel)->setText(QtText(Tr("button", "Cancel")));
      box.setDefaultButton(QMessageBox::Save);
      // Escape and closing the box go back, never lose the table.
      box.setEscapeButton(QMessageBox::Cancel);
    } else {
      // TRANSLATORS: the button that closes a message box, or accepts a dialog.
      box.button(QMessageBox::Ok)->setText(QtText(Tr("button", "OK")));
    }
    box.setWindowModality(Qt::ApplicationModal);
    // The box's own loop paints the windows beneath and dispatches the program's messages.
    messages::ModalScope modal;
    box.exec();
    ReturnFocus(parent);
    QAbstractButton* clicked = box.clickedButton();
    if (saveFirst) {
      if (clicked == box.button(QMessageBox::Save)) return IDYES;
      if (clicked == box.button(QMessageBox::Discard)) return IDNO;
      return IDCANCEL;
    }
    if (!yesNo) return IDOK;
    return clicked == box.button(QMessageBox::Yes) ? IDYES : IDNO;
  };
}

void StandardFatalError(int errorNumber) {
  const std::string name = ProgramName();
  // TRANSLATORS: the box that ends the program when its settings file cannot be read or
  // written; %1 is the program's name, %2 the error's number.
  const std::string_view pattern = Tr("error box", "%1 cannot go on: error %2.");
  const std::string text = Format(pattern, {name, std::to_string(errorNumber)});
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  if (HaveWidgets()) {
    // At start-up the box can be the first window, and the first font with it.
    FinishFontSetUp();
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(name),
                    QString::fromStdString(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QtText(Tr("button", "OK")));
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
  }
  // The box is shown from inside the main window's constructor or a command handler, with
  // the application object and its windows alive further up the stack. std::exit would
  // destroy the statics beneath them (Qt's among them) while they still stand; the program
  // ends at once instead, as it always has, with nothing left to save.
  std::fflush(nullptr);
  // The process's exit status keeps only the low 8 bits; an error must never read as
  // success, so a number that would come out as 0 ends the program with 1 instead.
  std::_Exit((errorNumber & 0xFF) != 0 ? errorNumber : 1);
}

}  // namespace platform
