// The standard help engine in the page: each help file name has a book view of its own
// beside the lab (web/help.js), showing the book the program registered under that name.
#include <cctype>
#include <string>

#include "platform/Dialogs.h"
#include "platform/Resources.h"
#include "platform/Types.h"
#include "platform/web/PageImports.h"

namespace platform {
namespace {

// Help file names ignore case, as the program's file names always have.
std::string Key(const std::string& file) {
  std::string key = file;
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// The same page as the desktop's for a name no book was registered under. The name is
// the program's own, but it is escaped all the same: the page shows this as HTML.
std::string NotAvailablePage(const std::string& file) {
  std::string name;
  for (char c : file) {
    switch (c) {
      case '&':
        name += "&amp;";
        break;
      case '<':
        name += "&lt;";
        break;
      case '>':
        name += "&gt;";
        break;
      case '"':
        name += "&quot;";
        break;
      default:
        name += c;
    }
  }
  return "<html><head><title>Help</title></head><body><h1>Help</h1><p>The help file " + name +
         " is not available.</p></body></html>";
}

}  // namespace

HelpFunction StandardHelp() {
  return [](Window*, const std::string& file, unsigned command, unsigned long) -> bool {
    const std::string key = Key(file);
    switch (command) {
      case HELP_INDEX: {
        const std::string* book = LoadHelpBook(file);
        const std::string html = book ? *book : NotAvailablePage(file);
        molvap_page_help_show(key.data(), static_cast<int>(key.size()), html.data(),
                              static_cast<int>(html.size()));
        return true;
      }
      case HELP_QUIT:
        molvap_page_help_close(key.data(), static_cast<int>(key.size()));
        return true;
      default:
        return false;
    }
  };
}

bool HelpWindowOpen(const std::string& file) {
  const std::string key = Key(file);
  return molvap_page_help_shown(key.data(), static_cast<int>(key.size())) != 0;
}

}  // namespace platform
