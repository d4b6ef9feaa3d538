// The standard help engine: an in-process viewer of the help books the program ships, one
// window per help file name.
#include <QApplication>
#include <QDesktopServices>
#include <QKeySequence>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <map>

#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "platform/Translation.h"
#include "platform/Types.h"
#include "platform/qt/QtText.h"

namespace platform {
namespace {

// The book is the only document a viewer shows; its links are anchors within it.
const QUrl kContents(QStringLiteral("help:contents"));

QString NotAvailablePage(const std::string& file) {
  return QStringLiteral(
             "<html><head><title>Help</title></head><body><h1>Help</h1>"
             "<p>The help file %1 is not available.</p></body></html>")
      .arg(QString::fromStdString(file).toHtmlEscaped());
}

class BookBrowser : public QTextBrowser {
 public:
  BookBrowser(QString html, QWidget* parent) : QTextBrowser(parent), html_(std::move(html)) {}

 protected:
  QVariant loadResource(int type, const QUrl& name) override {
    if (type == QTextDocument::HtmlResource && name.scheme() == kContents.scheme()) return html_;
    return QTextBrowser::loadResource(type, name);
  }

 private:
  QString html_;
};

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(const std::string& file) : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    const std::string* book = LoadHelpBook(file);
    browser_ = new BookBrowser(book ? QString::fromStdString(*book) : NotAvailablePage(file), this);
    // Links within the book move in it; others open outside. The browser's own handling
    // would take the book's links, whose scheme is not a file's, for outside ones and hand
    // them to the desktop, which knows nothing of them.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
      if (url.scheme() == kContents.scheme()) {
        browser_->setSource(url);
      } else {
        QDesktopServices::openUrl(url);
      }
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] { ShowTitle(); });
    AddKey(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { browser_->backward(); });
    AddKey(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { browser_->forward(); });
    AddKey(QKeySequence(Qt::Key_Escape), [this] { close(); });
    browser_->setSource(kContents);
    ShowTitle();
    resize(640, 560);
  }

  void ShowContents() {
    if (browser_->source() != kContents) browser_->setSource(kContents);
    browser_->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
  }

  QTextBrowser* Browser() const { return browser_; }

 private:
  template <typename F>
  void AddKey(const QKeySequence& key, F action) {
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, this, action);
  }

  void ShowTitle() {
    const QString title = browser_->documentTitle();
    // TRANSLATORS: the help window's title when the book has none of its own.
    setWindowTitle(title.isEmpty() ? QtText(Tr("help", "Help")) : title);
  }

  BookBrowser* browser_;
};

// Help file names ignore case, as the program's file names always have.
std::string Key(const std::string& file) {
  return QString::fromStdString(file).toLower().toStdString();
}

std::map<std::string, QPointer<HelpWindow>>& Windows() {
  static std::map<std::string, QPointer<HelpWindow>> windows;
  return windows;
}

}  // namespace

HelpFunction StandardHelp() {
  return [](Window*, const std::string& file, unsigned command, unsigned long) -> bool {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return false;
    QPointer<HelpWindow>& window = Windows()[Key(file)];
    switch (command) {
      case HELP_INDEX:
        if (!window) window = new HelpWindow(file);
        window->ShowContents();
        return true;
      case HELP_QUIT:
        if (window) {
          window->hide();
          window->deleteLater();
        }
        Windows().erase(Key(file));
        return true;
      default:
        return false;
    }
  };
}

bool HelpWindowOpen(const std::string& file) {
  const auto found = Windows().find(Key(file));
  return found != Windows().end() && found->second && found->second->isVisible();
}

}  // namespace platform
