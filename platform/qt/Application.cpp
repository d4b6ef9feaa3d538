#include "platform/Application.h"

#include <QApplication>
#include <cctype>

#include "platform/Menu.h"
#include "platform/MessageQueue.h"
#include "platform/Translation.h"
#include "platform/Window.h"
#include "platform/qt/ApplicationPump.h"
#include "platform/qt/DeferredIconStyle.h"
#include "platform/qt/FontSetUp.h"
#include "platform/qt/NativeWindow.h"

namespace platform {
namespace {

// The window and the windows it owns, at any depth: an accelerator works in all of them.
void CollectFrames(Window& window, std::vector<QWidget*>& frames) {
  NativeWindow* native = window.native();
  if (!native || !native->Widget()) return;
  frames.push_back(native->Widget());
  for (Window* owned : native->OwnedWindows()) CollectFrames(*owned, frames);
}

}  // namespace

Application::Application(std::string name, int& argc, char** argv)
    : name_(std::move(name)), pump_(std::make_unique<Pump>()) {
  if (!QCoreApplication::instance()) {
    StartFontSetUp();
    // Over X, Qt shows a window from shared memory and then, before the next paint may
    // write into that memory, asks the server for a reply: a wait for the server and two
    // threads woken on every animation frame. Sending the few changed pixels instead costs
    // a copy and no wait. Whoever sets the variable decides.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    pump_->ownApplication = std::make_unique<QApplication>(argc, argv);
    // Before anything asks for the style, so that Qt never makes its default one.
    QApplication::setStyle(new DeferredIconStyle);
    QCoreApplication::setApplicationName(QString::fromStdString(name_));
  }
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    // One look on every desktop, whoever made the application object.
    if (!dynamic_cast<DeferredIconStyle*>(QApplication::style())) {
      QApplication::setStyle(new DeferredIconStyle);
    }
    // The program ends when it posts its quit message, not when Qt sees no window.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Before the first window: the menus, dialogs, boxes and help follow the language's
    // direction. The scene keeps its own (NativeWindow.cpp's canvas).
    QGuiApplication::setLayoutDirection(RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  }
  current_ = this;
}

Application::~Application() {
  FinishFontSetUp();
  for (const QPointer<QShortcut>& shortcut : pump_->shortcuts) delete shortcut.data();
  pump_->shortcuts.clear();
  mainWindow_.reset();
  Pump::DeleteDestroyedWidgets();
  if (current_ == this) current_ = nullptr;
  pump_.reset();
}

void Application::SetAccelerators(const AcceleratorTable* table) {
  accelerators_ = table;
  for (const QPointer<QShortcut>& shortcut : pump_->shortcuts) delete shortcut.data();
  pump_->shortcuts.clear();
  if (!accelerators_ || !mainWindow_) return;
  std::vector<QWidget*> frames;
  CollectFrames(*mainWindow_, frames);
  for (QWidget* frame : frames) {
    for (const Accelerator& accelerator : *accelerators_) {
      const int key = std::toupper(static_cast<unsigned char>(accelerator.key));
      const Qt::KeyboardModifiers alt = accelerator.alt ? Qt::AltModifier : Qt::NoModifier;
      // A typed character: the letter counts in either case.
      std::vector<QKeySequence> keys = {QKeySequence(alt | static_cast<Qt::Key>(key))};
      if (std::isalpha(key)) keys.emplace_back(alt | Qt::ShiftModifier | static_cast<Qt::Key>(key));
      for (const QKeySequence& sequence : keys) {
        auto* shortcut = new QShortcut(sequence, frame);
        shortcut->setContext(Qt::WindowShortcut);
        // A plain key held down gives its command once, not once per repeat: a letter is
        // easily held too long, and the command (Record State) should not run a dozen times.
        shortcut->setAutoRepeat(accelerator.alt);
        const int command = accelerator.command;
        QObject::connect(shortcut, &QShortcut::activated, shortcut, [this, command] {
          Window* window = MainWindow();
          if (!window) return;
          // As for a menu choice, a command whose item is grayed or disabled is not sent.
          if (Menu* menu = window->GetMenu(); menu && menu->EnableState(command) > 0) return;
          window->OnCommand(command);
        });
        pump_->shortcuts.emplace_back(shortcut);
      }
    }
  }
}

}  // namespace platform
